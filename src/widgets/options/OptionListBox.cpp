/*
 * Shows the set values of one option as rows, lets the user add, edit, remove and choose among
 * them, and puts them back into a store. Between read() and write() the rows in the model are the
 * working copy: the commands change them and leave the store alone. Adding and editing both end in
 * _finishEdit(), which selects the row and then either makes it the default or just reports the
 * change. Nothing is reported before the first read() has run.
 */
#include "widgets/options/OptionListBox.h"

#include "foundation/Debug.h"
#include "foundation/Options.h"
#include "widgets/editors/AnimatedLineEditor.h"
#include "widgets/icons/IconNames.h"
#include "widgets/icons/IconSize.h"
#include "widgets/options/EditDialog.h"
#include "widgets/options/OptionModel.h"
#include "widgets/views/TextEditionDelegate.h"
#include "widgets/views/TreeView.h"

#include <QCheckBox>

#include <algorithm>

namespace {

/// Runs the dialog. Empty when it is cancelled.
QString askForText(EditDialog& dialog)
{
    // An accepted but empty text looks the same as a cancelled dialog, so callers need to test
    // only isEmpty().
    return dialog.centerOnParent().exec() == QDialog::Accepted ? dialog.editor().text() : QString();
}

} // namespace

OptionListBox::OptionListBox(QWidget* parent, const QString& optionName)
    : QWidget(parent), OptionWidget(optionName, this), model_(new OptionModel(this)), list_(new TreeView(this))
{
    Debug::entry();
    // This comes first because setting the model gives the view a new selection model, and the
    // connections below must go to that one. The commands must exist before _updateButtons()
    // touches them.
    _setUpList();
    _installCommands();

    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &OptionListBox::_updateButtons);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &OptionListBox::_updateButtons);
    connect(model_, &OptionModel::layoutChanged, this, &OptionListBox::_updateButtons);
    connect(list_, &TreeView::activated, this, &OptionListBox::_setDefault);
    // Queued, for the row's editor is still open.
    connect(model_, &OptionModel::dataChanged, this, &OptionListBox::_dropEmptyValue, Qt::QueuedConnection);
    _updateButtons();
}

void OptionListBox::read(const Options& options)
{
    Debug::entry();
    Option::List values = options.specialOptions(optionName());
    values.removeIf([](const Option& value) { return !value.isSet(); });
    // Some value has to carry the mark: if the store gives a and b with neither marked, a is shown
    // as the default.
    if (!values.isEmpty() && std::ranges::none_of(values, Option::HasFlagFTor(Option::Current)))
        values.first().setCurrent(true);

    OptionModel::List rows;
    for (const Option& value : std::as_const(values))
        rows.emplace_back(optionName(), value);
    model_->update(rows);
    list_->resizeColumns();
    // There is no signal to connect here, unlike in widgets that use _connectOnce(). The flag
    // alone lets _reportChange() emit.
    setConnected(true);
}

void OptionListBox::write(Options& options)
{
    Debug::entry();
    Option::List values;
    for (const OptionPair& row : model_->children())
        values.append(row.second);

    options.keep(optionName());
    // The order is ignored but duplicates count: rows a, b match a store that holds b, a, and its
    // values are then not rebuilt.
    if (std::ranges::is_permutation(values, options.specialOptions(optionName())))
        return;

    // Without this, values that were removed from the list would stay in the store.
    options.clearSpecialOptions(optionName());
    for (const Option& value : std::as_const(values))
        options.add(optionName(), value);
}

void OptionListBox::_setUpList()
{
    model_->setReadOnly(false);

    list_->setSortingEnabled(false);
    list_->setHeaderHidden(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setModel(model_);
    // Every row has the same name, so only columns 1 and 2 are shown: 1 << 1 | 1 << 2 = 6.
    list_->setMask(OptionModel::MarkAndValue);
    list_->setItemDelegate(new TextEditionDelegate(list_));
    list_->setIconSize(IconSize(IconSize::Small));
    // A double click is left for choosing the default.
    list_->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
}

void OptionListBox::_installCommands()
{
    ListCommands commands(this, list_);

    const auto add = commands.add(IconNames::ListAdd, tr("Add"), QString(), this, &OptionListBox::_add);
    add.action->setShortcut(QKeySequence::New);

    remove_ =
        commands.add(IconNames::ListRemove, tr("Remove"), tr("Remove selected value"), this, &OptionListBox::_remove);
    remove_.action->setShortcut(QKeySequence::Delete);

    edit_ = commands.add(IconNames::DocumentEdit, tr("Edit"), tr("Edit selected value"), this, &OptionListBox::_edit);
    default_ = commands.add(IconNames::DialogOkApply, tr("Default"),
                            tr("Set selected value as default\n(move it to the top of the list)"), this,
                            &OptionListBox::_setDefault);
}

// Edit and Default act on the current row, but Remove acts on the selected rows, so their states
// come from different sources and can differ. The validity of the index is tested before get() is
// called with it.
void OptionListBox::_updateButtons()
{
    Debug::entry();
    const QModelIndex current = list_->currentIndex();
    edit_.setEnabled(current.isValid() && model_->get(current).second.isRecordable());
    default_.setEnabled(current.isValid());
    remove_.setEnabled(!_removableSelection().isEmpty());
}

void OptionListBox::_add()
{
    Debug::entry();
    EditDialog dialog(this, browsable_, fileMode_);
    // The box is ticked and enabled, so the new value becomes the default unless the user unticks
    // it.
    dialog.checkBox().setChecked(true);
    const QString text = askForText(dialog);
    if (text.isEmpty())
        return;

    const OptionPair pair(optionName(), Option(text));
    model_->add(pair);
    _finishEdit(pair, dialog);
}

void OptionListBox::_edit()
{
    Debug::entry();
    const OptionPair old = model_->get(list_->currentIndex());
    EditDialog dialog(this, browsable_, fileMode_);
    dialog.editor().setText(old.second.text());
    dialog.checkBox().setChecked(old.second.isCurrent());
    // The box of the present default is ticked and locked, for the mark moves only when another
    // value is chosen. _finishEdit() takes a disabled box as "no new default" and only reports the
    // change.
    dialog.checkBox().setDisabled(old.second.isCurrent());
    const QString text = askForText(dialog);
    if (text.isEmpty())
        return;

    // The old pair is left as it was, because replace() needs it to find the row.
    OptionPair pair = old;
    pair.second.setRaw(text);
    model_->replace(old, pair);
    list_->viewport()->update();
    _finishEdit(pair, dialog);
}

void OptionListBox::_remove()
{
    Debug::entry();
    model_->remove(_removableSelection());
    _reportChange();
}

void OptionListBox::_setDefault()
{
    Debug::entry();
    // This needs a current row: the button is disabled without one, and _finishEdit() sets the row
    // before it calls this.
    const OptionPair chosen = model_->get(list_->currentIndex());
    OptionModel::List rows = model_->children();
    // The marks are changed in a copy of the rows, which then goes back as a whole. If a is marked
    // among a, b, c and b is chosen, a loses the mark and b gets it.
    for (OptionPair& row : rows)
        row.second.setCurrent(row == chosen);
    model_->update(rows);
    list_->resizeColumns();
    _reportChange();
}

void OptionListBox::_finishEdit(const OptionPair& pair, const EditDialog& dialog)
{
    // The row is looked up by its content, since its position after the change is not known here.
    // It must become the current one, as _setDefault() works on the current row.
    const QModelIndex row = model_->index(pair).siblingAtColumn(OptionModel::ValueColumn);
    list_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    if (dialog.checkBox().isEnabled() && dialog.checkBox().isChecked())
        _setDefault();
    else
        _reportChange();
}

/// The model would take a row without a value for the name row, and hide the others under it.
void OptionListBox::_dropEmptyValue()
{
    if (const OptionPair empty = OptionPair::nameRow(optionName()); model_->index(empty).isValid())
        model_->remove(empty);
}

// Values that are not recordable stay in the list even when they are selected. If only such rows
// are selected the result is empty, which also disables the Remove button.
QList<OptionPair> OptionListBox::_removableSelection() const
{
    QList<OptionPair> rows = model_->get(list_->selectionModel()->selectedRows());
    rows.removeIf([](const OptionPair& row) { return !row.second.isRecordable(); });
    return rows;
}

// Call this after the model has changed, so that a receiver that calls write() at once gets the
// new rows.
void OptionListBox::_reportChange()
{
    if (isConnected())
        emit modified();
}
