#pragma once

#include "widgets/views/TreeView.h"

class TransitionWidget;

/// A tree view that scrolls smoothly, pixel by pixel.
class AnimatedTreeView : public TreeView
{
    Q_OBJECT

public:
    explicit AnimatedTreeView(QWidget* parent = nullptr);

    TransitionWidget& transitionWidget() const { return *transitionWidget_; }

private:
    TransitionWidget* transitionWidget_;
};
