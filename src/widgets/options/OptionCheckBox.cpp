/*
 * Loads a boolean option into the check box and stores its state back.
 */
#include "widgets/options/OptionCheckBox.h"

OptionCheckBox::OptionCheckBox(const QString& label, QWidget* parent, const QString& optionName)
    : QCheckBox(label, parent), OptionWidget(optionName, this)
{
}

void OptionCheckBox::read(const Options& options)
{
    setChecked(options.get<bool>(optionName()));
    // Connected last, so the first setChecked() precedes the connection.
    _connectOnce(this, &QCheckBox::toggled, this);
}

void OptionCheckBox::write(Options& options)
{
    options.set(optionName(), isChecked());
}
