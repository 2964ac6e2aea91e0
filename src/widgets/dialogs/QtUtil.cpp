/*
 * Computes window positions in global coordinates and applies them. The centring functions and
 * fitOnScreen() share one helper, which centres a size on a rectangle and then pushes the result
 * back inside the screen. Without a widget or parent to centre on, the functions fall back to a
 * screen.
 */
#include "widgets/dialogs/QtUtil.h"

#include "foundation/Debug.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// On a screen of 1000 by 800 at the origin, a window of 400 by 300 centred on a 200 by 100
// reference at (900, 100) would start at (800, 0); x is then clamped to 600.
QPoint centerInside(const QSize& wantedSize, const QRect& reference, const QRect& screen)
{
    // Also keeps the upper limits below from falling under the lower ones, which std::clamp does
    // not allow.
    const QSize size = wantedSize.boundedTo(screen.size());
    const int x = reference.x() + (reference.width() - size.width()) / 2;
    const int y = reference.y() + (reference.height() - size.height()) / 2;
    return {std::clamp(x, screen.x(), screen.x() + screen.width() - size.width()),
            std::clamp(y, screen.y(), screen.y() + screen.height() - size.height())};
}

} // namespace

QPoint QtUtil::centerOnWidget(const QSize& size, QWidget* widget)
{
    Debug::entry();
    if (!widget)
        return centerOnDesktop(size);

    // The position of a window is already global, while that of a child is relative to its parent
    // and has to be mapped.
    const QRect reference(widget->isWindow() ? widget->pos() : widget->mapToGlobal(QPoint()), widget->frameSize());
    Debug::line(1, "QtUtil::centerOnWidget - size: (", size.width(), ",", size.height(), ")");
    Debug::line(1, "QtUtil::centerOnWidget - parent size: (", reference.width(), ",", reference.height(), ")");
    Debug::line(1, "QtUtil::centerOnWidget - parent position: (", reference.x(), ",", reference.y(), ")");
    return centerInside(size, reference, widget->screen()->availableGeometry());
}

QPoint QtUtil::centerOnDesktop(const QSize& size, const QScreen* screen)
{
    Debug::entry();
    const QRect desktop = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    return centerInside(size, desktop, desktop);
}

QWidget* QtUtil::centerOnDesktop(QWidget* widget)
{
    Debug::entry();
    widget->move(centerOnDesktop(widget->frameSize(), widget->screen()));
    return widget;
}

QWidget* QtUtil::centerOnParent(QWidget* widget, QWidget* parent)
{
    Debug::entry();
    if (!parent)
        return centerOnDesktop(widget);
    // Uses the window around the parent, so a small child widget does not pull the dialog to its
    // own corner.
    widget->move(centerOnWidget(widget->frameSize(), parent->window()));
    return widget;
}

void QtUtil::fitOnScreen(QWidget* window)
{
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (screen.contains(frame))
        return;

    // resize() counts without the frame, so the frame's share is taken off the screen first. With
    // a frame of 1020 by 840 around 1000 by 800, it is 20 by 40, and a screen of 1000 by 800
    // leaves 980 by 760.
    const QSize decoration = frame.size() - window->size();
    window->resize(window->size().boundedTo(screen.size() - decoration));
    // The frame is its own reference, so a window that fits moves only as far as the clamping
    // requires. The frame was measured before the resize, but centerInside() bounds it to the
    // screen in the same way.
    window->move(centerInside(frame.size(), frame, screen));
}
