/*
 * Shows the option's text as a file and stores the edited text raw.
 */
#include "widgets/options/OptionBrowsedLineEditor.h"

OptionBrowsedLineEditor::OptionBrowsedLineEditor(QWidget* parent, const QString& optionName)
    : BrowsedLineEditor(parent), OptionWidget(optionName, this)
{
}

void OptionBrowsedLineEditor::read(const Options& options)
{
    setFile(options.text(optionName()));
    // Comes after setFile(), so the first fill happens before the connection exists.
    _connectOnce(&editor(), &QLineEdit::textChanged, this);
}

void OptionBrowsedLineEditor::write(Options& options)
{
    options.setRaw(optionName(), editor().text());
}
