#pragma once

#include "foundation/Counter.h"
#include "widgets/animation/AnimationTimeLine.h"

#include <QObject>
#include <QSet>

class QAbstractScrollArea;
class QKeyEvent;
class QScrollBar;
class QWheelEvent;

/// Makes the page keys and the wheel of a scroll area glide instead of jump. The area owns it.
class ScrollObject : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit ScrollObject(QAbstractScrollArea* target);
    ~ScrollObject() override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    /// These two tell whether they took the event and scroll for it.
    bool _keyPressed(const QKeyEvent& event);
    bool _wheelTurned(const QObject* receiver, const QWheelEvent& event);

    void _scrollBy(Qt::Orientation direction, double distance);
    void _stop();
    QScrollBar& _scrollBar(Qt::Orientation direction) const;
    /// False when the position lies beyond an end of the scroll bar.
    bool _moveTo(double position);

    void _scroll(int frame);
    void _finished();
    void _updateConfiguration();

    QAbstractScrollArea* target_;
    QSet<QObject*> watched_;
    AnimationTimeLine timeLine_;
    bool enabled_ = true;
    /// A request came during the glide, which is therefore repeated once it ends.
    bool restartPending_ = false;
    Qt::Orientation direction_ = Qt::Vertical;
    int start_ = 0;
    double distance_ = 0;
};
