#pragma once

#include "widgets/dialogs/CustomDialog.h"

#include <QFileDialog>

class AnimatedLineEditor;
class QCheckBox;

/// Asks for one value of an OptionListBox, and whether it is to be the default one.
class EditDialog : public CustomDialog
{
public:
    /// A browsable editor has a button that opens the file dialog in that file mode.
    EditDialog(QWidget* parent, bool browsable, QFileDialog::FileMode fileMode);

    AnimatedLineEditor& editor() const { return *editor_; }
    QCheckBox& checkBox() const { return *checkBox_; }

private:
    AnimatedLineEditor* editor_;
    QCheckBox* checkBox_;
};
