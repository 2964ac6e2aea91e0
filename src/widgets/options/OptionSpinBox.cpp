/*
 * Carries a whole number between the store and an inner spin box, whose change signal is connected
 * only after the first value is in place.
 */
#include "widgets/options/OptionSpinBox.h"

#include <QHBoxLayout>

#include <algorithm>
#include <cmath>

OptionSpinBox::OptionSpinBox(QWidget* parent, const QString& optionName, bool addStretch)
    : QWidget(parent), OptionWidget(optionName, this), spinBox_(new QSpinBox(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spinBox_);
    if (addStretch)
        layout->addStretch(1);
}

void OptionSpinBox::read(const Options& options)
{
    // Clamped while it is a double: the stored number need not fit an int.
    const double stored = std::round(options.get<double>(optionName()));
    // With a range of 0 to 99, a stored 2.5 becomes 3 and 1e12 becomes 99. Casting 1e12 straight
    // to int would be undefined.
    setValue(int(std::clamp<double>(stored, spinBox_->minimum(), spinBox_->maximum())));
    _connectOnce(spinBox_, &QSpinBox::valueChanged, this);
}

void OptionSpinBox::write(Options& options)
{
    options.set(optionName(), value());
}
