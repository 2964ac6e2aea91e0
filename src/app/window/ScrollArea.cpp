/*
 * Pans the graph display by dragging, as an event filter on the widget that it scrolls. A press
 * records the pointer and both scroll bar values, each move sets the bars from that start, and the
 * release restores the cursor. Events that are taken do not reach the display.
 */
#include "app/window/ScrollArea.h"

#include "digitizer/view/DisplayWidget.h"

#include <QMouseEvent>
#include <QScrollBar>

ScrollArea::ScrollArea(QWidget* parent) : QScrollArea(parent), Counter("QScrollArea") {}

bool ScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // Qt makes a scroll area the filter of its scroll bars too, where Shift and a click has its own meaning.
    if (watched != widget())
        return QScrollArea::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt reports the second press of a quick pair as a double click, which must be able to start a
    // drag too.
    case QEvent::MouseButtonDblClick:
        return _beginPan(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return _pan(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return _endPan(static_cast<QMouseEvent&>(*event));
    default:
        return QScrollArea::eventFilter(watched, event);
    }
}

bool ScrollArea::_beginPan(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || event.modifiers() != Qt::ShiftModifier)
        return false;

    panning_ = true;
    // Screen coordinates are needed, because the display itself moves under the pointer while it
    // scrolls.
    panStart_ = event.globalPosition().toPoint();
    panStartValues_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    displayCursorShape_ = widget()->cursor().shape();
    setCursor(Qt::ClosedHandCursor);
    widget()->setCursor(Qt::ClosedHandCursor);
    return true;
}

bool ScrollArea::_pan(const QMouseEvent& event)
{
    if (!panning_)
        return false;

    // The content follows the pointer: from bar value 300, a drag of 20 to the right gives 280.
    // The bars clamp values out of range.
    const QPoint values = panStartValues_ - (event.globalPosition().toPoint() - panStart_);
    horizontalScrollBar()->setValue(values.x());
    verticalScrollBar()->setValue(values.y());
    return true;
}

bool ScrollArea::_endPan(const QMouseEvent& event)
{
    // Shift is not tested here, so letting go of it first does not leave the pan stuck.
    if (event.button() != Qt::LeftButton || !panning_)
        return false;

    panning_ = false;
    unsetCursor();
    widget()->setCursor(displayCursorShape_);
    // The display saw none of the moves, so it is told where the pointer is now.
    if (auto* display = qobject_cast<DisplayWidget*>(widget()))
        display->setPosition(event.position());
    return true;
}
