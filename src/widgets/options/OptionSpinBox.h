/*
 * Declares a widget that contains a spin box instead of being one, and passes the range, the texts
 * and the value on to it.
 */
#pragma once

#include "widgets/options/OptionWidget.h"

#include <QSpinBox>
#include <QWidget>

/// Edits a whole-number setting. Set the range before read(), which clamps the value to it.
class OptionSpinBox : public QWidget, public OptionWidget
{
    Q_OBJECT

public:
    OptionSpinBox(QWidget* parent, const QString& optionName, bool addStretch = false);

    void read(const Options& options) override;
    void write(Options& options) override;

    int value() const { return spinBox_->value(); }
    // The spin box bounds the number to its range. After the first read() a changed value is
    // reported by modified().
    void setValue(int value) { spinBox_->setValue(value); }

    void setSuffix(const QString& suffix) { spinBox_->setSuffix(suffix); }
    void setMinimum(int minimum) { spinBox_->setMinimum(minimum); }
    void setMaximum(int maximum) { spinBox_->setMaximum(maximum); }
    void setSpecialValueText(const QString& text) { spinBox_->setSpecialValueText(text); }
    // This hides QWidget::setToolTip(), which is not virtual: a call through a QWidget pointer
    // sets the tip of the outer widget instead.
    void setToolTip(const QString& text) { spinBox_->setToolTip(text); }

signals:
    void modified();

private:
    QSpinBox* spinBox_;
};
