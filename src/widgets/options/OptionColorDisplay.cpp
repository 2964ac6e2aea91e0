#include "widgets/options/OptionColorDisplay.h"

OptionColorDisplay::OptionColorDisplay(QWidget* parent, const QString& optionName)
    : ColorDisplay(parent), OptionWidget(optionName, this)
{
}

void OptionColorDisplay::read(const Options& options)
{
    setColor(options.get<QColor>(optionName()));
    _connectOnce(&editor(), &QLineEdit::textChanged, this);
}

void OptionColorDisplay::write(Options& options)
{
    const QColor shown = color();
    if (!shown.isValid())
        return;

    // A colour has several spellings, and to store another one would count as a change of the setting.
    const QColor stored = options.contains(optionName()) ? options.get<QColor>(optionName()) : QColor();
    if (!stored.isValid() || stored.rgb() != shown.rgb())
        options.set(optionName(), shown);
}
