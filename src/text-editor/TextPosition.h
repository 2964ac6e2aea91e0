#pragma once

#include "foundation/Counter.h"

/// A place in a text editor. Both numbers count from 0.
class TextPosition : private Counter
{
public:
    TextPosition(int paragraph, int index) : Counter("TextPosition"), paragraph_(paragraph), index_(index) {}

    int paragraph() const { return paragraph_; }
    /// The column within the line as it is shown, which for a wrapped paragraph is not the whole paragraph.
    int index() const { return index_; }

private:
    int paragraph_;
    int index_;
};
