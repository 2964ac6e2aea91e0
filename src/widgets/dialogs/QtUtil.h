#pragma once

#include <QPoint>
#include <QSize>

class QScreen;
class QWidget;

/// Window placement. A window is kept inside its screen; of one that is too large, the top left corner is.
namespace QtUtil {

/// Where a window of this size is centred on the widget, or without one on the primary screen.
QPoint centerOnWidget(const QSize& size, QWidget* widget);

/// Where a window of this size is centred on the screen, by default the primary one.
QPoint centerOnDesktop(const QSize& size, const QScreen* screen = nullptr);

/// Moves the window to the centre of its screen, and returns it.
QWidget* centerOnDesktop(QWidget* widget);

/// Moves the window to the centre of the parent's window, or without a parent of its screen, and returns it.
QWidget* centerOnParent(QWidget* widget, QWidget* parent);

/// Shrinks and moves the window as little as it takes to have it on its screen, frame included.
void fitOnScreen(QWidget* window);

} // namespace QtUtil
