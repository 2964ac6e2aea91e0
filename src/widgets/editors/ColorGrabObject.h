#pragma once

#include "foundation/Counter.h"

#include <QColor>
#include <QObject>

class QAbstractButton;
class QDialog;
class QMouseEvent;

/// After a click on its button, takes the mouse until the next release and reports the colours under it.
///
/// Dragging with the left button reports every colour on the way, and releasing it the last one. Another button
/// cancels. Where the screen cannot be grabbed, no colour is reported.
class ColorGrabObject : public QObject, private Counter
{
    Q_OBJECT

public:
    /// The button owns the object.
    explicit ColorGrabObject(QAbstractButton* button);
    ~ColorGrabObject() override;

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    void colorSelected(const QColor& color);

private:
    void _grabColor();
    void _selectColorFromMouseEvent(const QMouseEvent& event);
    void _clearCapture();

    /// Exists only to receive the grabbed mouse.
    QDialog* captureWindow_ = nullptr;
    bool buttonDown_ = false;
};
