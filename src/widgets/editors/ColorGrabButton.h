#pragma once

#include "foundation/Counter.h"

#include <QColor>
#include <QToolButton>

/// A button that lets the user pick a colour from the screen.
class ColorGrabButton : public QToolButton, private Counter
{
    Q_OBJECT

public:
    explicit ColorGrabButton(QWidget* parent = nullptr);

signals:
    void colorSelected(const QColor& color);
};
