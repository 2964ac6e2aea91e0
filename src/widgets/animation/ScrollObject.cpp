#include "widgets/animation/ScrollObject.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

ScrollObject::ScrollObject(QAbstractScrollArea* target)
    : QObject(target),
      Counter("ScrollObject"),
      target_(target),
      watched_{target, target->viewport(), target->verticalScrollBar(), target->horizontalScrollBar()}
{
    Debug::entry();
    onConfigurationChanged(this, &ScrollObject::_updateConfiguration);
    _updateConfiguration();

    timeLine_.setEasingCurve(QEasingCurve::Linear);
    connect(&timeLine_, &QTimeLine::frameChanged, this, &ScrollObject::_scroll);
    connect(&timeLine_, &QTimeLine::finished, this, &ScrollObject::_finished);

    for (QObject* object : std::as_const(watched_))
        object->installEventFilter(this);
}

ScrollObject::~ScrollObject()
{
    Debug::entry();
}

bool ScrollObject::eventFilter(QObject* object, QEvent* event)
{
    if (!enabled_ || !watched_.contains(object))
        return false;

    switch (event->type()) {
    case QEvent::KeyPress:
        return _keyPressed(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        restartPending_ = false;
        return false;
    case QEvent::Wheel:
        return _wheelTurned(object, *static_cast<QWheelEvent*>(event));
    case QEvent::MouseButtonPress:
        _stop();
        return false;
    default:
        return false;
    }
}

bool ScrollObject::_keyPressed(const QKeyEvent& event)
{
    if (event.modifiers() != Qt::NoModifier || (event.key() != Qt::Key_PageUp && event.key() != Qt::Key_PageDown))
        return false;

    const int page = _scrollBar(Qt::Vertical).pageStep();
    _scrollBy(Qt::Vertical, event.key() == Qt::Key_PageUp ? -page : page);
    return true;
}

bool ScrollObject::_wheelTurned(const QObject* receiver, const QWheelEvent& event)
{
    const int steps = QApplication::wheelScrollLines() * event.angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (event.modifiers() != Qt::NoModifier || steps == 0)
        return false;

    const auto direction = receiver == target_->horizontalScrollBar() ? Qt::Horizontal : Qt::Vertical;
    _scrollBy(direction, -double(steps) * _scrollBar(direction).singleStep());
    return true;
}

void ScrollObject::_scrollBy(Qt::Orientation direction, double distance)
{
    direction_ = direction;
    distance_ = distance;
    start_ = _scrollBar(direction).value();
    restartPending_ = timeLine_.isRunning();

    if (timeLine_.isInstant()) {
        _stop();
        _moveTo(start_ + distance_);
    } else if (!restartPending_) {
        timeLine_.start();
    }
}

void ScrollObject::_stop()
{
    timeLine_.stop();
    restartPending_ = false;
}

QScrollBar& ScrollObject::_scrollBar(Qt::Orientation direction) const
{
    return direction == Qt::Horizontal ? *target_->horizontalScrollBar() : *target_->verticalScrollBar();
}

bool ScrollObject::_moveTo(double position)
{
    QScrollBar& bar = _scrollBar(direction_);
    const double wanted = std::trunc(position);
    const double reached = std::clamp<double>(wanted, bar.minimum(), bar.maximum());
    bar.setValue(int(reached));
    return reached == wanted;
}

void ScrollObject::_scroll(int frame)
{
    if (!_moveTo(start_ + distance_ * frame / timeLine_.endFrame()))
        _stop();
}

void ScrollObject::_finished()
{
    Debug::entry();
    if (restartPending_)
        _scrollBy(direction_, distance_);
}

void ScrollObject::_updateConfiguration()
{
    Debug::entry();
    enabled_ = XmlOptions::get().get<bool>(Setting::SMOOTH_SCROLLING_ENABLED);
    timeLine_.readSettings(Setting::SMOOTH_SCROLLING_DURATION);
}
