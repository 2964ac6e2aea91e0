#pragma once

#include "widgets/editors/BrowsedLineEditor.h"
#include "widgets/options/OptionWidget.h"

/// Edits a setting that names a file or a directory.
class OptionBrowsedLineEditor : public BrowsedLineEditor, public OptionWidget
{
    Q_OBJECT

public:
    OptionBrowsedLineEditor(QWidget* parent, const QString& optionName);

    void read(const Options& options) override;
    void write(Options& options) override;

signals:
    void modified();
};
