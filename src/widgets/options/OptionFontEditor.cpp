/*
 * Edits a font option, and keeps its stored text while the font is unchanged.
 */
#include "widgets/options/OptionFontEditor.h"

OptionFontEditor::OptionFontEditor(QWidget* parent, const QString& optionName)
    : FontEditor(parent), OptionWidget(optionName, this)
{
}

void OptionFontEditor::read(const Options& options)
{
    readText_ = options.text(optionName());
    setFont(readText_);
    // Taken back from the editor, because the stored text may spell the same font differently from
    // toString().
    readDescription_ = font().toString();
    _connectOnce(this, &FontEditor::fontChanged, this);
}

void OptionFontEditor::write(Options& options)
{
    const QString description = font().toString();
    options.setRaw(optionName(), description == readDescription_ ? readText_ : description);
}
