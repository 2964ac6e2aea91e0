#pragma once

#include "widgets/editors/FontEditor.h"
#include "widgets/options/OptionWidget.h"

/// Edits a font setting. While the font is the one that was read, write() gives back the very text that was read.
class OptionFontEditor : public FontEditor, public OptionWidget
{
    Q_OBJECT

public:
    OptionFontEditor(QWidget* parent, const QString& optionName);

    void read(const Options& options) override;
    void write(Options& options) override;

signals:
    void modified();

private:
    /// The setting as it was read, which may be as short as "Sans", and the full description of that font.
    QString readText_;
    QString readDescription_;
};
