/*
 * Declares a line editor that is its own buddy, so its modified() reports each change of the text
 * after the first read().
 */
#pragma once

#include "widgets/editors/AnimatedLineEditor.h"
#include "widgets/options/OptionWidget.h"

/// Edits the whole text of a setting.
class OptionLineEditor : public AnimatedLineEditor, public OptionWidget
{
    Q_OBJECT

public:
    OptionLineEditor(QWidget* parent, const QString& optionName);

    void read(const Options& options) override;
    void write(Options& options) override;

signals:
    void modified();
};
