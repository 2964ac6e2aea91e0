/*
 * Switches a tree view to scrolling by pixels in both directions and equips it with a transition
 * overlay and a scroll object.
 */
#include "widgets/views/AnimatedTreeView.h"

#include "foundation/Debug.h"
#include "widgets/animation/ScrollObject.h"
#include "widgets/animation/TransitionWidget.h"

AnimatedTreeView::AnimatedTreeView(QWidget* parent)
    : TreeView(parent), transitionWidget_(TransitionWidget::createOverlay(this))
{
    Debug::entry();
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    new ScrollObject(this);
}
