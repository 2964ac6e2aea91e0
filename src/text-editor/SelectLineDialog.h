#pragma once

#include "widgets/dialogs/CustomDialog.h"
#include "widgets/editors/AnimatedLineEditor.h"

/// Asks for a line number, and reports it at every keystroke.
class SelectLineDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit SelectLineDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    AnimatedLineEditor& editor() const { return *editor_; }

signals:
    /// Counts from 0; -1 while the editor holds no number.
    void lineSelected(int index);

private:
    void _selectLine();

    AnimatedLineEditor* editor_;
};
