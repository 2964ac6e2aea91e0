// The dialogs and messages of a text editor. The search dialogs are made on first use, and kept.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"
#include "text-editor/BaseReplaceDialog.h"
#include "text-editor/SelectLineDialog.h"
#include "widgets/dialogs/InformationDialog.h"
#include "widgets/dialogs/QtUtil.h"

#include <QApplication>
#include <QProgressDialog>

void TextEditor::showReplacements(unsigned int count)
{
    Debug::entry();
    QString text = tr("%1 replacements performed").arg(count);
    if (count == 0)
        text = tr("String not found.");
    else if (count == 1)
        text = tr("1 replacement performed");

    InformationDialog dialog(QApplication::activeWindow(), text);
    dialog.setWindowTitle(tr("Replace in Text - %1").arg(QCoreApplication::applicationName())).centerOnParent().exec();
}

void TextEditor::_showInvalidPattern()
{
    InformationDialog(this, tr("Invalid regular expression. Find canceled")).exec();
}

BaseFindDialog& TextEditor::_findDialog()
{
    if (!findDialog_)
        _createBaseFindDialog();
    return *findDialog_;
}

BaseReplaceDialog& TextEditor::_replaceDialog()
{
    if (!replaceDialog_)
        _createBaseReplaceDialog();
    return *replaceDialog_;
}

void TextEditor::_findFromDialog()
{
    Debug::entry();
    _findDialog().present(selection().text());
}

void TextEditor::_replaceFromDialog()
{
    Debug::entry();
    if (isReadOnly())
        return;

    BaseReplaceDialog& dialog = _replaceDialog();
    const QString text = selection().text();
    dialog.centerOnParent().show();
    dialog.synchronize();
    dialog.matchFound();
    if (!text.isEmpty())
        dialog.setText(text);
    dialog.setReplaceText(lastSelection().replaceText());
    dialog.activateWindow();
    dialog.editor().setFocus();
}

void TextEditor::_selectLineFromDialog()
{
    Debug::entry();
    if (!selectLineDialog_) {
        selectLineDialog_ = new SelectLineDialog(this);
        connect(selectLineDialog_, &SelectLineDialog::lineSelected, this, qOverload<int>(&TextEditor::selectLine));
    }

    selectLineDialog_->editor().clear();
    selectLineDialog_->centerOnParent().show();
    selectLineDialog_->activateWindow();
    selectLineDialog_->editor().setFocus();
}

void TextEditor::_createBaseFindDialog()
{
    Debug::entry();
    findDialog_ = new BaseFindDialog(this);
    findDialog_->setWindowTitle(tr("Find in Text"));
    _connectFindDialog(findDialog_);
}

void TextEditor::_createBaseReplaceDialog()
{
    Debug::entry();
    replaceDialog_ = new BaseReplaceDialog(this);
    replaceDialog_->setWindowTitle(tr("Replace in Text"));
    _connectFindDialog(replaceDialog_);
    connect(replaceDialog_, &BaseReplaceDialog::replace, this, &TextEditor::replace);
    connect(replaceDialog_, &BaseReplaceDialog::replaceInWindow, this,
            [this](const TextSelection& selection) { replaceInWindow(selection); });
    connect(replaceDialog_, &BaseReplaceDialog::replaceInSelection, this,
            [this](const TextSelection& selection) { replaceInSelection(selection); });
}

void TextEditor::_connectFindDialog(BaseFindDialog* dialog)
{
    connect(dialog, &BaseFindDialog::find, this, &TextEditor::find);
    connect(this, &TextEditor::matchFound, dialog, &BaseFindDialog::matchFound);
    connect(this, &TextEditor::noMatchFound, dialog, &BaseFindDialog::noMatchFound);
}

/// The dialog is shown, and follows the editor's progress for as long as the caller keeps it.
std::unique_ptr<QProgressDialog> TextEditor::_createProgressDialog()
{
    Debug::entry();
    auto dialog = std::make_unique<QProgressDialog>();
    dialog->setLabelText(tr("Replace text in selection"));
    dialog->setWindowTitle(tr("Replace in Text"));
    connect(this, &TextEditor::busy, dialog.get(), &QProgressDialog::setMaximum);
    connect(this, &TextEditor::progressAvailable, dialog.get(), &QProgressDialog::setValue);
    connect(this, &TextEditor::idle, dialog.get(), &QProgressDialog::close);

    QtUtil::centerOnParent(dialog.get(), this)->show();
    return dialog;
}
