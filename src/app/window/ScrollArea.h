#pragma once

#include "foundation/Counter.h"

#include <QScrollArea>

/// Holds the graph display. As an event filter on it, it pans when the left button is dragged with Shift alone.
class ScrollArea : public QScrollArea, private Counter
{
public:
    explicit ScrollArea(QWidget* parent = nullptr);

    /// Room for an ordinary plot: at the first start the window gets its size before there is an image.
    QSize sizeHint() const override { return {820, 580}; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Each is true when it takes the event.
    bool _beginPan(const QMouseEvent& event);
    bool _pan(const QMouseEvent& event);
    bool _endPan(const QMouseEvent& event);

    bool panning_ = false;
    QPoint panStart_;       ///< the pointer on the screen
    QPoint panStartValues_; ///< of the two scroll bars
    Qt::CursorShape displayCursorShape_ = Qt::ArrowCursor;
};
