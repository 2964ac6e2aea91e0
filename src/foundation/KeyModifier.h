#pragma once

#include "foundation/Debug.h"

#include <Qt>

/// A lock key, such as caps lock.
class KeyModifier
{
public:
    enum State { Off = 0, On = 1, Unknown = 2 };

    explicit KeyModifier(Qt::Key key) : key_(key) {}

    Qt::Key key() const { return key_; }

    /// Qt has no way to ask the keyboard, so this is always Unknown.
    State state() const
    {
        Debug::entry();
        return Unknown;
    }

private:
    Qt::Key key_;
};
