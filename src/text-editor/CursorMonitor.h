#pragma once

#include "foundation/Counter.h"

#include <QBasicTimer>
#include <QObject>

class QWidget;

/// Hides the mouse pointer over a widget that has the focus once the mouse has rested for a while, and shows it again
/// at the mouse's next sign of life. The widget owns the monitor.
class CursorMonitor : public QObject, private Counter
{
public:
    explicit CursorMonitor(QWidget* widget);

    void setEnabled(bool enabled);
    /// Holds from the next mouse event on.
    void setAutoHideDelay(int milliseconds) { autoHideDelay_ = milliseconds; }

    bool eventFilter(QObject* object, QEvent* event) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    enum CursorState { CURSOR_VISIBLE = 0, CURSOR_HIDDEN = 1 };

    void _setCursorState(CursorState state);

    bool enabled_ = true;
    int autoHideDelay_ = 1000;
    QBasicTimer timer_;
    CursorState cursorState_ = CURSOR_VISIBLE;
    Qt::CursorShape savedShape_;
};
