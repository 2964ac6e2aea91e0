/*
 * Watches a widget's events through an event filter. Activity shows the pointer and, if the widget
 * has the focus, restarts a timer; when that runs out, the pointer is hidden. The filter only
 * observes: it returns false each time, so the widget still gets its events.
 */
#include "text-editor/CursorMonitor.h"

#include <QTimerEvent>
#include <QWidget>

CursorMonitor::CursorMonitor(QWidget* widget)
    : QObject(widget), Counter("CursorMonitor"), savedShape_(widget->cursor().shape())
{
    // Without tracking, a widget receives mouse moves only while a button is pressed.
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void CursorMonitor::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Disabling brings a hidden pointer back at once. Enabling starts no timer; the next event
    // does.
    if (!enabled) {
        timer_.stop();
        _setCursorState(CURSOR_VISIBLE);
    }
}

bool CursorMonitor::eventFilter(QObject* object, QEvent* event)
{
    if (!enabled_ || object != parent() || !object->isWidgetType())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::FocusIn:
    case QEvent::Enter:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Wheel:
        _setCursorState(CURSOR_VISIBLE);
        if (static_cast<QWidget*>(object)->hasFocus())
            timer_.start(autoHideDelay_, this);
        break;
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::WindowDeactivate:
        _setCursorState(CURSOR_VISIBLE);
        break;
    default:
        break;
    }
    return false;
}

void CursorMonitor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId())
        return QObject::timerEvent(event);

    // The timer would otherwise go on firing.
    timer_.stop();
    _setCursorState(CURSOR_HIDDEN);
}

void CursorMonitor::_setCursorState(CursorState state)
{
    auto* widget = qobject_cast<QWidget*>(parent());
    // A second request to hide must not get past this, or the blank cursor would be saved as the
    // shape to restore.
    if (state == cursorState_ || !widget)
        return;

    cursorState_ = state;
    if (state == CURSOR_HIDDEN)
        savedShape_ = widget->cursor().shape();
    widget->setCursor(state == CURSOR_HIDDEN ? Qt::BlankCursor : savedShape_);
}
