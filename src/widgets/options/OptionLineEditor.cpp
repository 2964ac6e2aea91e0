/*
 * Moves the text of a setting between the store and the editor; read() fills the editor before it
 * connects, so the first filling stays silent.
 */
#include "widgets/options/OptionLineEditor.h"

OptionLineEditor::OptionLineEditor(QWidget* parent, const QString& optionName)
    : AnimatedLineEditor(parent), OptionWidget(optionName, this)
{
}

void OptionLineEditor::read(const Options& options)
{
    setText(options.text(optionName()));
    _connectOnce(this, &QLineEdit::textChanged, this);
}

void OptionLineEditor::write(Options& options)
{
    options.setRaw(optionName(), text());
}
