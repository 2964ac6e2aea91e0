/*
 * Shows the global options as editable rows and writes edits straight back to the store. A copy
 * taken in the constructor serves as the state to return to: _reload() fills the model from that
 * copy, not from the store, and then puts the store back if it differs. Edits arrive through two
 * signals of the model, one for options with a single value and one for special options, which
 * hold a list of values under one name.
 */
#include "widgets/debug/OptionDialog.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/icons/IconSize.h"
#include "widgets/options/OptionModel.h"
#include "widgets/views/TextEditionDelegate.h"
#include "widgets/views/TreeView.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int WarningSpacing = 20;
constexpr int WarningMargin = 5;
constexpr int MarkColumnWidth = 20;

} // namespace

OptionDialog::OptionDialog(QWidget* parent)
    : InspectionDialog(parent, "Runtime Options", "OPTION_DIALOG"),
      model_(new OptionModel(this)),
      list_(new TreeView(this))
{
    Debug::entry();
    setAttribute(Qt::WA_DeleteOnClose);
    _addWarning();
    _setUpList();

    // Must come before _reload(), which builds its rows from the copy. As the store still equals
    // the copy here, this first call changes nothing in it and emits no signal.
    backup_ = XmlOptions::get();
    _reload();

    connect(model_, &OptionModel::optionModified, this, &OptionDialog::_optionModified);
    connect(model_, &OptionModel::specialOptionModified, this, &OptionDialog::_specialOptionModified);
    connect(_addRefreshButton("&Reload"), &QPushButton::clicked, this, &OptionDialog::_reload);
    relayAsConfigurationChanged(this, &OptionDialog::configurationChanged);
}

void OptionDialog::_addWarning()
{
    auto* icon = new QLabel(this);
    icon->setPixmap(IconEngine::get(IconNames::DialogWarning).pixmap(iconSize()));

    auto* text = new QLabel(tr("This dialog allows one to modify options manually by editting them in the list. "
                               "The modifications are directly applied to the application. The reload button allows "
                               "one to restore the state of the application at the time the dialog was oppened."),
                            this);
    text->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->setSpacing(WarningSpacing);
    // Adding an int to QMargins adds it to each side, so this gives 5 all round.
    row->setContentsMargins(QMargins() + WarningMargin);
    row->addWidget(icon);
    row->addWidget(text, 1);
    mainLayout()->addLayout(row);
}

void OptionDialog::_setUpList()
{
    model_->setReadOnly(false);
    _addList(list_, model_);
    list_->setRootIsDecorated(true);
    list_->setItemDelegate(new TextEditionDelegate(list_));
    list_->setIconSize(IconSize(IconSize::Small));
    list_->setOptionName("OPTION_LIST");
}

// Rebuilds the rows from the backup. A special option gives a row for its name and then one for
// each value: two values under one name make three rows. An ordinary option gives a single row.
void OptionDialog::_reload()
{
    Debug::entry();
    OptionModel::List rows;
    for (const auto& [name, values] : backup_.specialOptions().asKeyValueRange()) {
        rows.append(OptionPair::nameRow(name));
        for (const Option& value : values)
            rows.emplace_back(name, value);
    }
    for (const auto& [name, option] : backup_.options().asKeyValueRange())
        rows.emplace_back(name, option);

    model_->clear();
    model_->add(rows);
    list_->resizeColumns();
    // Comes after the general resizing, so that this column ends up with its fixed width.
    list_->setColumnWidth(OptionModel::CurrentMarkColumn, MarkColumnWidth);

    // Assigns the store as a whole, so options that were added since the dialog opened go away as
    // well. The comparison spares listeners a signal when there is nothing to take back.
    if (XmlOptions::get() != backup_) {
        XmlOptions::get() = backup_;
        emit configurationChanged();
    }
}

void OptionDialog::_optionModified(const OptionPair& pair)
{
    const auto& [name, option] = pair;
    Debug::line(1, "OptionDialog::_optionModified - ", name, " value: ", option.raw());
    // An edit that leaves the raw value as it was neither writes to the store nor notifies anyone.
    if (XmlOptions::get().raw(name) == option.raw())
        return;

    XmlOptions::get().setRaw(name, option.raw());
    emit configurationChanged();
}

// Replaces the whole list of values under the name instead of finding the one that changed. The
// values are read from the model's rows, so clearing the store first loses none of them. Rows
// whose option is not set are left out: with the rows "a", unset and "c", the store ends up with
// "a" and "c".
void OptionDialog::_specialOptionModified(const OptionPair& pair)
{
    const QString& name = pair.first;
    Debug::line(1, "OptionDialog::_specialOptionModified - ", name);
    XmlOptions::get().clearSpecialOptions(name);
    for (const OptionPair& row : model_->children(OptionPair::nameRow(name))) {
        if (row.second.isSet())
            XmlOptions::get().add(name, row.second);
    }
}
