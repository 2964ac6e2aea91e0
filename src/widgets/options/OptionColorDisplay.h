#pragma once

#include "widgets/editors/ColorDisplay.h"
#include "widgets/options/OptionWidget.h"

/// Edits a colour setting. While the editor names no colour, write() leaves the setting as it is.
class OptionColorDisplay : public ColorDisplay, public OptionWidget
{
    Q_OBJECT

public:
    OptionColorDisplay(QWidget* parent, const QString& optionName);

    void read(const Options& options) override;
    void write(Options& options) override;

signals:
    void modified();
};
