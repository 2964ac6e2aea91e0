#pragma once

#include "widgets/options/OptionWidget.h"

#include <QCheckBox>

/// Edits a setting that is on or off.
class OptionCheckBox : public QCheckBox, public OptionWidget
{
    Q_OBJECT

public:
    OptionCheckBox(const QString& label, QWidget* parent, const QString& optionName);

    void read(const Options& options) override;
    void write(Options& options) override;

signals:
    void modified();
};
