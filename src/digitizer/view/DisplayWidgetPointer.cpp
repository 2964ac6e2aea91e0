/*
 * Turns pointer events into hover state, clicks and drags. Moves and presses first go through
 * setPosition(), which looks for the point under the pointer and records the result in hoverMode_
 * and hoverPoint_. A plain left press on a point selects it and starts a drag, and moves report
 * the drag to the owner. The release ends the drag or, without one, may count as a click that adds
 * a point.
 */
#include "digitizer/view/DisplayWidget.h"

#include "digitizer/view/PointFinder.h"
#include "foundation/Debug.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

#include <utility>

bool DisplayWidget::_pointerInside() const
{
    // Rounding down keeps -0.3 outside the widget as -1, where truncation would make it 0 and
    // inside.
    const QPoint pointer(qFloor(position_.x()), qFloor(position_.y()));
    return rect().contains(pointer) && parentWidget() && parentWidget()->rect().contains(mapToParent(pointer));
}

void DisplayWidget::updatePosition()
{
    setPosition(mapFromGlobal(QCursor::pos()));
}

bool DisplayWidget::setPosition(const QPointF& position)
{
    // The context menu acts on what was under the pointer when it opened.
    const bool isUnchanged = position.x() == position_.x() && position.y() == position_.y();
    // The coordinates are compared one by one because QPointF's own comparison is approximate and
    // could swallow a small move.
    if (isUnchanged || menuIsOpen_)
        return false;

    // The strips are marked at the old position, to erase the lines there, and again at the new
    // one.
    _repaintScanLines();
    position_ = position;
    _repaintScanLines();
    if (_updateHoverPoint())
        update();
    return true;
}

/// True when the hover state has changed.
bool DisplayWidget::_updateHoverPoint()
{
    const auto [point, mode] = _findPoint(position_);
    // Passing from one marker straight to another leaves the mode as it is, so the points are
    // compared too.
    const bool changed = mode != hoverMode_ || (point && *point != hoverPoint_);
    // hoverPoint_ keeps its old value when nothing is found, so check hoverMode_ before using it.
    hoverMode_ = mode;
    if (point)
        hoverPoint_ = *point;
    return changed;
}

/// The current set comes before the other sets, and those before the reference points. Within each, a bar end comes
/// before the nearest point.
std::pair<const RefPoint*, RefPoint::HoverMode> DisplayWidget::_findPoint(const QPointF& widgetPosition) const
{
    PointFinder finder(_toImage(widgetPosition), realZoomFactor() * pointSize_);
    RefPoint::HoverMode barEnd = finder.testAll(points_);
    if (!finder.point()) {
        for (const RefPoint::List* set : _shownInactiveSets()) {
            // A bar end stops the search among the inactive sets, a mere nearest point does not.
            if (barEnd == RefPoint::HoverNone)
                barEnd = finder.testAll(*set);
        }
    }
    if (finder.point())
        return {finder.point(), barEnd == RefPoint::HoverNone ? RefPoint::HoverMarker : barEnd};

    for (const RefPoint& point : refPoints_) {
        // A selected reference point is drawn even when the others are hidden, so it can be
        // hovered then too.
        if (_showsRefPoints() || selection_.contains(point))
            finder.test(point);
    }
    return {finder.point(), finder.point() ? RefPoint::HoverRefPoint : RefPoint::HoverNone};
}

bool DisplayWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
        setPosition(static_cast<QHoverEvent*>(event)->position());
        emit widgetEntered();
        return true;
    case QEvent::HoverLeave:
        updatePosition();
        emit widgetLeft();
        return true;
    default:
        return QWidget::event(event);
    }
}

void DisplayWidget::mouseMoveEvent(QMouseEvent* event)
{
    setPosition(event->position());
    if (dragMode_ != RefPoint::DragNone && event->buttons().testFlag(Qt::LeftButton))
        emit pointDragged(_toImage(event->position()), dragMode_);
    emit pointerMoved(event->position().toPoint(), hoverMode_);
}

void DisplayWidget::mousePressEvent(QMouseEvent* event)
{
    Debug::entry();
    // A finger or a pen presses without having moved there.
    setPosition(event->position());
    const bool isOverPoint = hoverMode_ != RefPoint::HoverNone;

    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        pressPosition_ = event->position();
        pressedOnPoint_ = isOverPoint;
        if (isOverPoint) {
            // The signal comes before the drag, so that a selection set by a directly connected
            // owner is in place when _beginDrag() takes the point out of it.
            emit pointSelected();
            _beginDrag();
        }
    } else if (event->button() == Qt::RightButton && isOverPoint) {
        emit pointSelected();
    }
}

void DisplayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Debug::entry();
    if (event->button() != Qt::LeftButton)
        return;

    // A press on a point is no click, even when the owner has ended its drag meanwhile.
    const bool wasOnPoint = std::exchange(pressedOnPoint_, false);
    // With a start distance of 10, a release (4, 5) away from the press is a click, but one (5, 5)
    // away is not.
    if (dragMode_ != RefPoint::DragNone)
        _endDrag();
    else if (!wasOnPoint && (event->position() - pressPosition_).manhattanLength() < QApplication::startDragDistance())
        emit pointAdded(_toImage(event->position()));
}

void DisplayWidget::_beginDrag()
{
    if (hoverMode_ == RefPoint::HoverRefPoint)
        selection_.clear();
    // The two enums must keep matching values, since _endDrag() casts the mode back.
    dragMode_ = RefPoint::DragMode(hoverMode_);
    draggedPoint_ = hoverPoint_;
    selection_.remove(draggedPoint_);
    points_.remove(draggedPoint_);
    update();
}

void DisplayWidget::_endDrag()
{
    // The dropped point counts as hovered at once, without a new search.
    hoverMode_ = RefPoint::HoverMode(std::exchange(dragMode_, RefPoint::DragNone));
    hoverPoint_ = draggedPoint_;
    if (hoverMode_ != RefPoint::HoverRefPoint)
        points_.insert(draggedPoint_);
    selection_.insert(draggedPoint_);
    update();
}
