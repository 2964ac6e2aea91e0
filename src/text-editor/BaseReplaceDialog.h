#pragma once

#include "text-editor/BaseFindDialog.h"

/// The find dialog with a replacement, which has a history of its own. It does not search while the user types.
class BaseReplaceDialog : public BaseFindDialog
{
    Q_OBJECT

public:
    explicit BaseReplaceDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    CustomComboBox& replaceEditor() const { return *replaceEditor_; }
    void setReplaceText(const QString& text) { replaceEditor_->setText(text); }

    /// Also empties the replacement, and puts the focus on the find text.
    void synchronize() override;
    TextSelection selection(bool noIncrement) const override;

signals:
    void replace(const TextSelection& selection);
    void replaceInWindow(const TextSelection& selection);
    void replaceInSelection(const TextSelection& selection);
    void replaceTextChanged(const QString& text);

private:
    void _buildReplaceButtons();

    void _replace();
    void _replaceInWindow();
    void _replaceInSelection();
    void _updateHistories();

    HistoryComboBox* replaceEditor_ = nullptr;
};
