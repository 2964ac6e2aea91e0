/*
 * Builds the find dialog and turns its fields into a request that goes out with find(). Return and
 * the Find button lead to _find(), which also records the text in the history; typing leads to
 * _findNoIncrement(), which does not. The receiver answers through matchFound() or noMatchFound(),
 * which change the notice. The check boxes depend on each other, and _regExpChecked() and
 * _updateEntireWord() keep them in step.
 */
#include "text-editor/BaseFindDialog.h"

#include "foundation/Debug.h"
#include "widgets/dialogs/GridLayout.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int Margin = 10;
constexpr int Spacing = 5;
constexpr int NoticeMargin = 2;
constexpr int LongestPresentedText = 1024;

// The history is created at the first call and lives until the process ends, so it outlasts the
// single dialogs.
HistoryComboBox::History& searchHistory()
{
    static HistoryComboBox::History history;
    return history;
}

// The layout starts without a parent; addLayout() in the constructor hands it to the dialog's
// layout. It has no margins of its own, as the outer layout already has them.
template <typename Layout>
Layout* createInnerLayout()
{
    auto* layout = new Layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Spacing);
    return layout;
}

} // namespace

BaseFindDialog::BaseFindDialog(QWidget* parent, Qt::WindowFlags flags)
    : BaseDialog(parent, flags),
      Counter("BaseFindDialog"),
      editionLayout_(createInnerLayout<QGridLayout>()),
      locationLayout_(createInnerLayout<QHBoxLayout>()),
      buttonLayout_(createInnerLayout<QHBoxLayout>())
{
    Debug::entry();
    setOptionName(QStringLiteral("FIND_DIALOG"));
    setWindowTitle(tr("Find"));

    notice_ = new QLabel(this);
    notice_->setMargin(NoticeMargin);
    auto* line = new QFrame(this);
    line->setFrameStyle(int(QFrame::HLine) | QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Spacing);
    // The order of these calls is the order on screen, from top to bottom. A layout may be filled
    // after it has been added, as the edition and button layouts are; the location layout is left
    // empty here for derived classes.
    layout->addLayout(editionLayout_);
    _buildEditor();
    layout->addLayout(_buildOptions());
    layout->addWidget(notice_);
    layout->addLayout(locationLayout_);
    layout->addWidget(line);
    layout->addLayout(buttonLayout_);
    _buildButtons();
    // Without an argument this counts as an empty text, so Find starts disabled. A button
    // registered later is not covered until the text changes or _updateButtons() is called again.
    _updateButtons();
}

void BaseFindDialog::_buildEditor()
{
    editor_ = _addEditor(0, tr("Text to find:"), searchHistory());
    const QLineEdit* lineEdit = editor_->lineEdit();
    connect(lineEdit, &QLineEdit::returnPressed, this, &BaseFindDialog::_find);
    connect(lineEdit, &QLineEdit::textChanged, this, &BaseFindDialog::_updateButtons);
    // The connection is kept so that _stopFindingAsYouType() can cut this one alone; the buttons
    // still follow the text. Being connected second, the search runs after the buttons are
    // updated.
    findAsYouType_ = connect(lineEdit, &QLineEdit::textChanged, this, &BaseFindDialog::_findNoIncrement);
}

QLayout* BaseFindDialog::_buildOptions()
{
    auto* grid = createInnerLayout<GridLayout>();
    grid->setMaxCount(2);
    const auto add = [&](const QString& text, const QString& toolTip = QString()) {
        auto* checkBox = new QCheckBox(text, this);
        checkBox->setToolTip(toolTip);
        grid->addWidget(checkBox);
        return checkBox;
    };
    backwardCheckBox_ = add(tr("Search backward"), tr("Perform search backward"));
    caseSensitiveCheckBox_ = add(tr("Case sensitive"), tr("Case sensitive search"));
    regExpCheckBox_ = add(tr("Regular expresion"), tr("Search text using regular expression"));
    entireWordCheckBox_ = add(tr("Entire word"));
    connect(regExpCheckBox_, &QCheckBox::toggled, this, &BaseFindDialog::_regExpChecked);
    return grid;
}

void BaseFindDialog::_buildButtons()
{
    findButton_ = _createSearchButton(tr("Find"));
    findButton_->setIcon(IconEngine::get(IconNames::EditFind));
    connect(findButton_, &QPushButton::clicked, this, &BaseFindDialog::_find);

    auto* closeButton = new QPushButton(IconEngine::get(IconNames::DialogClose), tr("Close"), this);
    closeButton->setShortcut(Qt::Key_Escape);
    // Return in the find field is meant to search. An auto-default button could take the key and
    // close the dialog instead.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    buttonLayout_->addStretch(1);
    buttonLayout_->addWidget(findButton_);
    buttonLayout_->addWidget(closeButton);
}

HistoryComboBox* BaseFindDialog::_addEditor(int row, const QString& label, HistoryComboBox::History& history)
{
    auto* editor = new HistoryComboBox(this, history);
    auto* caption = new QLabel(label, this);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setBuddy(editor);
    editionLayout_->addWidget(caption, row, 0);
    editionLayout_->addWidget(editor, row, 1);
    return editor;
}

QPushButton* BaseFindDialog::_createSearchButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    // Return already reaches _find() through the line edit; an auto-default button could be
    // clicked by the same key press.
    button->setAutoDefault(false);
    _addDisabledButton(button);
    return button;
}

void BaseFindDialog::present(const QString& text)
{
    Debug::entry();
    // This only makes the box available. A tick from an earlier search stays, as do the other
    // options.
    enableRegExp(true);
    centerOnParent().show();
    synchronize();
    // The old notice goes before the text is set, because a changed text can start a search at
    // once, and the outcome of that search must stay visible.
    matchFound();
    setText(text.left(LongestPresentedText));
    activateWindow();
    editor_->setFocus();
}

void BaseFindDialog::setText(const QString& text)
{
    Debug::entry();
    _addSearchedString(text);
    editor_->setText(text);
    editor_->lineEdit()->selectAll();
}

void BaseFindDialog::synchronize()
{
    Debug::entry();
    editor_->synchronize();
}

// The caller's choice is stored, and not just applied, because the box is also off while regular
// expressions are ticked and must become available again afterwards.
void BaseFindDialog::enableEntireWord(bool on)
{
    offersEntireWord_ = on;
    _updateEntireWord();
}

void BaseFindDialog::enableRegExp(bool on)
{
    // Removing a tick fires toggled(), so _regExpChecked() clears the case box as well. Where
    // there was no tick, nothing fires and the case box keeps its state.
    if (!on)
        regExpCheckBox_->setChecked(false);
    regExpCheckBox_->setEnabled(on);
}

TextSelection BaseFindDialog::selection(bool noIncrement) const
{
    TextSelection request(text());
    request.setFlag(TextSelection::BACKWARD, backwardCheckBox_->isChecked());
    request.setFlag(TextSelection::CASE_SENSITIVE, caseSensitiveCheckBox_->isChecked());
    request.setFlag(TextSelection::ENTIRE_WORD, entireWordCheckBox_->isChecked());
    request.setFlag(TextSelection::REGEXP, regExpCheckBox_->isChecked());
    request.setFlag(TextSelection::NO_INCREMENT, noIncrement);
    return request;
}

void BaseFindDialog::matchFound()
{
    Debug::entry();
    notice_->clear();
}

void BaseFindDialog::noMatchFound()
{
    Debug::entry();
    // Emptying the field also emits find() while typing is searched, and a failure to find nothing
    // deserves no notice.
    if (!text().isEmpty())
        notice_->setText(tr("Not found"));
}

void BaseFindDialog::_find()
{
    Debug::entry();
    // The history takes the text after the signal, so it records what the field holds once
    // directly connected receivers have run.
    emit find(selection(false));
    _updateFindComboBox();
}

// Typing "cat" asks for "c", "ca" and "cat" in turn. None of them is recorded here, or the history
// would fill with fragments.
void BaseFindDialog::_findNoIncrement()
{
    Debug::entry();
    // A half-typed pattern is seldom valid.
    if (!regExpCheckBox_->isChecked())
        emit find(selection(true));
}

void BaseFindDialog::_updateFindComboBox()
{
    Debug::entry();
    _addSearchedString(text());
}

// The state comes from the argument and not from the field: a call without one disables the
// buttons whatever the field holds.
void BaseFindDialog::_updateButtons(const QString& text)
{
    Debug::entry();
    for (QAbstractButton* button : _disabledButtons())
        button->setEnabled(!text.isEmpty());
}

// The case box follows the tick both ways: a user who had ticked it loses that tick when regular
// expressions are switched on and off again. It stays enabled, so it can still be changed by hand.
void BaseFindDialog::_regExpChecked(bool checked)
{
    Debug::entry();
    caseSensitiveCheckBox_->setChecked(checked);
    _updateEntireWord();
}

void BaseFindDialog::_updateEntireWord()
{
    // The box needs both the caller's offer and plain text search. Ticking regular expressions
    // clears and disables it; unticking enables it again, if it is offered, but does not bring the
    // old tick back.
    const bool applies = offersEntireWord_ && !regExpCheckBox_->isChecked();
    if (!applies)
        entireWordCheckBox_->setChecked(false);
    entireWordCheckBox_->setEnabled(applies);
}
