#pragma once

#include "foundation/Counter.h"
#include "widgets/options/OptionWidgetList.h"

#include <QWidget>

/// The editors of the three number formats of markers. They start with the present settings.
class RefPointFormatConfiguration : public QWidget, public OptionWidgetList, private Counter
{
    Q_OBJECT

public:
    explicit RefPointFormatConfiguration(QWidget* parent = nullptr);

signals:
    void modified();
};
