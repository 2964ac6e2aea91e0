/*
 * Extends the find dialog with a replacement text and three ways to apply it: to one match, to the
 * selected text or to the window. The dialog changes no document itself. Each replace slot builds
 * a request with selection(false), emits it in the signal of its own scope, and only then passes
 * the texts to the histories. Whoever is connected to the signals does the replacing.
 */
#include "text-editor/BaseReplaceDialog.h"

#include "foundation/Debug.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The history is built on the first call, and each dialog gets a reference to the same one, so the
// replacements are shared between dialogs.
HistoryComboBox::History& replacementHistory()
{
    static HistoryComboBox::History history;
    return history;
}

} // namespace

BaseReplaceDialog::BaseReplaceDialog(QWidget* parent, Qt::WindowFlags flags) : BaseFindDialog(parent, flags)
{
    Debug::entry();
    setWindowTitle(tr("Replace"));
    setOptionName(QStringLiteral("REPLACE_DIALOG"));
    _stopFindingAsYouType();

    replaceEditor_ = _addEditor(1, tr("Replace with:"), replacementHistory());
    // Return in the replacement field does the same as a click on the Replace button.
    connect(replaceEditor_->lineEdit(), &QLineEdit::returnPressed, this, &BaseReplaceDialog::_replace);
    connect(replaceEditor_->lineEdit(), &QLineEdit::textChanged, this, &BaseReplaceDialog::replaceTextChanged);
    setTabOrder(&editor(), replaceEditor_);

    _buildReplaceButtons();
    _updateButtons();
}

void BaseReplaceDialog::_buildReplaceButtons()
{
    // Each button follows `previous` in the tab order, so the order of the calls matters:
    // Selection comes after the check box for entire words, Window after Selection, and Replace
    // after the Find button.
    const auto create = [this](const QString& text, auto slot, QWidget* previous) {
        QPushButton* button = _createSearchButton(text);
        connect(button, &QPushButton::clicked, this, slot);
        setTabOrder(previous, button);
        return button;
    };

    auto* selectionButton = create(tr("Selection"), &BaseReplaceDialog::_replaceInSelection, &_entireWordCheckBox());
    selectionButton->setToolTip(tr("Replace all occurence of the search string in selected text"));
    auto* windowButton = create(tr("Window"), &BaseReplaceDialog::_replaceInWindow, selectionButton);
    windowButton->setToolTip(tr("Replace all occurence of the search string in the entire window"));

    _locationLayout().addWidget(new QLabel(tr("Replace in:"), this));
    _locationLayout().addWidget(selectionButton);
    _locationLayout().addWidget(windowButton);
    _buttonLayout().insertWidget(1, create(tr("Replace"), &BaseReplaceDialog::_replace, &_findButton()));
}

void BaseReplaceDialog::synchronize()
{
    Debug::entry();
    BaseFindDialog::synchronize();
    replaceEditor_->synchronize();
    // Comes after the editor's own synchronize(), so that no text which that may leave behind
    // stays in the field.
    setReplaceText(QString());
    editor().setFocus();
}

// The three replace slots get their request from here. An empty replacement is passed on as it is.
TextSelection BaseReplaceDialog::selection(bool noIncrement) const
{
    TextSelection request = BaseFindDialog::selection(noIncrement);
    request.setReplaceText(replaceEditor_->currentText());
    return request;
}

void BaseReplaceDialog::_replace()
{
    Debug::entry();
    emit replace(selection(false));
    _updateHistories();
}

void BaseReplaceDialog::_replaceInWindow()
{
    Debug::entry();
    emit replaceInWindow(selection(false));
    _updateHistories();
}

void BaseReplaceDialog::_replaceInSelection()
{
    Debug::entry();
    emit replaceInSelection(selection(false));
    _updateHistories();
}

// Called only after a replace signal was emitted, so a replacement is remembered when it is used
// and not while it is typed.
void BaseReplaceDialog::_updateHistories()
{
    _updateFindComboBox();
    replaceEditor_->remember(replaceEditor_->currentText());
}
