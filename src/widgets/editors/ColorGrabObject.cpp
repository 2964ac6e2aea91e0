#include "widgets/editors/ColorGrabObject.h"

#include "foundation/Debug.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>

#include <utility>

namespace {

constexpr QPoint OffScreen(-1000, -1000);

/// The pixel one right of and one below a global position; invalid where the screen cannot be grabbed.
QColor screenColorAt(const QPoint& position)
{
    QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        return {};

    const QPoint corner = position - screen->geometry().topLeft();
    const QImage image = screen->grabWindow(0, corner.x(), corner.y(), 2, 2).toImage();
    return image.valid(1, 1) ? QColor(image.pixel(1, 1)) : QColor();
}

} // namespace

ColorGrabObject::ColorGrabObject(QAbstractButton* button) : QObject(button), Counter("ColorGrabObject")
{
    Debug::entry();
    connect(button, &QAbstractButton::clicked, this, &ColorGrabObject::_grabColor);
}

ColorGrabObject::~ColorGrabObject()
{
    delete std::exchange(captureWindow_, nullptr);
}

void ColorGrabObject::_grabColor()
{
    Debug::entry();
    _clearCapture();

    captureWindow_ = new QDialog(nullptr, Qt::X11BypassWindowManagerHint);
    captureWindow_->installEventFilter(this);
    connect(captureWindow_, &QDialog::rejected, this, &ColorGrabObject::_clearCapture);
    captureWindow_->move(OffScreen);
    captureWindow_->setModal(true);
    captureWindow_->show();
    captureWindow_->grabMouse(Qt::CrossCursor);
}

bool ColorGrabObject::eventFilter(QObject* object, QEvent* event)
{
    if (object != captureWindow_)
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            buttonDown_ = true;
        return true;
    case QEvent::MouseMove:
        if (buttonDown_)
            _selectColorFromMouseEvent(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        _clearCapture();
        if (const auto* release = static_cast<QMouseEvent*>(event); release->button() == Qt::LeftButton)
            _selectColorFromMouseEvent(*release);
        return true;
    default:
        return false;
    }
}

void ColorGrabObject::_selectColorFromMouseEvent(const QMouseEvent& event)
{
    const QPoint position = event.globalPosition().toPoint();
    Debug::line(1, "ColorGrabObject::_selectColorFromMouseEvent - (", position.x(), ",", position.y(), ")");
    if (const QColor color = screenColorAt(position); color.isValid())
        emit colorSelected(color);
}

void ColorGrabObject::_clearCapture()
{
    buttonDown_ = false;
    if (QDialog* window = std::exchange(captureWindow_, nullptr)) {
        Debug::entry();
        window->releaseMouse();
        window->hide();
        window->deleteLater();
    }
}
