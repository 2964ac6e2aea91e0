#pragma once

#include "foundation/Counter.h"

#include <QToolButton>

/// A flat tool button whose icon size and text position follow the tool-button settings.
class CustomToolButton : public QToolButton, private Counter
{
    Q_OBJECT

public:
    explicit CustomToolButton(QWidget* parent);
    ~CustomToolButton() override;

private:
    void _updateConfiguration();
};
