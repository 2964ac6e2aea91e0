#include "widgets/configuration/BaseConfigurationDialog.h"

#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/dialogs/WarningDialog.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/options/OptionModel.h"
#include "widgets/views/TreeView.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr QSize QuestionWithListSize{450, 300};

template <typename... Values>
void traceDifference(const Values&... values)
{
    Debug::line(1, "BaseConfigurationDialog::_findModification - ", values...);
}

bool findSpecialModification(const Options& first, const Options& second)
{
    for (const auto& [name, values] : first.specialOptions().asKeyValueRange()) {
        if (!second.isSpecialOption(name)) {
            traceDifference("special option ", name, " not found in second list");
            return true;
        }

        const Option::List others = second.specialOptions(name);
        for (const Option& value : values) {
            if (others.contains(value))
                continue;
            traceDifference("special option ", name, " does not match");
            traceDifference("could not find: ", value);
            traceDifference(" first values: ", values);
            traceDifference("second values: ", others);
            return true;
        }
    }
    return false;
}

bool findOrdinaryModification(const Options& first, const Options& second)
{
    for (const auto& [name, option] : first.options().asKeyValueRange()) {
        if (!second.contains(name)) {
            traceDifference("option ", name, " not found.");
            return true;
        }
        if (option != second.option(name)) {
            traceDifference("option ", name, " does not match.");
            traceDifference("first: ", option, " second: ", second.option(name));
            return true;
        }
    }
    return false;
}

OptionModel::List optionsWithoutDefault()
{
    OptionModel::List rows;
    for (const auto& [name, option] : XmlOptions::get().options().asKeyValueRange()) {
        if (option.defaultRaw().isEmpty())
            rows.emplace_back(name, option);
    }
    return rows;
}

void listInQuestion(QuestionDialog& question, const OptionModel::List& rows)
{
    auto* model = new OptionModel(&question);
    model->update(rows);

    auto* list = new TreeView(&question);
    list->setModel(model);
    list->setMask(OptionModel::NameAndValue);
    list->resizeColumns();
    question.mainLayout()->addWidget(list, 1);
    question.resize(QuestionWithListSize);
}

} // namespace

BaseConfigurationDialog::BaseConfigurationDialog(QWidget* parent, Flags flags)
    : TabbedDialog(parent), OptionWidgetList(this), backup_(XmlOptions::get())
{
    Debug::entry();
    setWindowTitle("Configuration");
    setOptionName("PREFERENCE_DIALOG");
    _installButtons();

    connect(this, &BaseConfigurationDialog::modified, this, &BaseConfigurationDialog::_checkModified);
    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QDialog::reject);

    if (flags) {
        baseConfiguration(nullptr, flags);
        read();
    }
}

void BaseConfigurationDialog::read()
{
    read(XmlOptions::get());
    _checkModified();
}

void BaseConfigurationDialog::debugModification()
{
    Debug::line(0, "BaseConfigurationDialog::debugModification - sender: ",
                sender() ? sender()->metaObject()->className() : "none");
}

void BaseConfigurationDialog::_installButtons()
{
    using Self = BaseConfigurationDialog;

    _addButton(IconNames::DocumentRevert, tr("Defaults"), tr("Restore default value for all options"),
               &Self::_restoreDefaults, &Self::restoreDefaults);
    resetButton_ =
        _addButton(IconNames::DocumentRevert, tr("Reset"), tr("Reset configuration"), &Self::_reset, &Self::reset);

    _buttonLayout().addStretch(1);

    const QString note =
        tr("\nNote: the application may have to be restarted so that\nall changes are taken into account");
    QPushButton* okButton =
        _addButton(IconNames::DialogOk, tr("Ok"), tr("Apply changes to options and close window.") + note, &Self::_save,
                   &Self::ok);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    applyButton_ = _addButton(IconNames::DialogOkApply, tr("Apply"), tr("Apply changes to options.") + note,
                              &Self::_apply, &Self::apply);
    applyButton_->setAutoDefault(true);

    QPushButton* cancelButton =
        _addButton(IconNames::DialogCancel, tr("Cancel"), tr("Discard changes to options and close window"),
                   &Self::_cancel, &Self::cancel);
    cancelButton->setShortcut(Qt::Key_Escape);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* BaseConfigurationDialog::_addButton(const QString& icon, const QString& text, const QString& toolTip,
                                                 void (BaseConfigurationDialog::*slot)(),
                                                 void (BaseConfigurationDialog::*signal)())
{
    auto* button = new QPushButton(IconEngine::get(icon), text, this);
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    _buttonLayout().addWidget(button);
    connect(button, &QPushButton::clicked, this, slot);
    connect(button, &QPushButton::clicked, this, signal);
    return button;
}

bool BaseConfigurationDialog::_checkModified()
{
    const Options& store = XmlOptions::get();
    Options applied = store;
    write(applied);

    const bool isModified = applied != store;
    _enableApplyAndReset(isModified);

    Debug::line(1, "BaseConfigurationDialog::_checkModified - modified: ", int(isModified));
    if (isModified && Debug::isShown(1)) {
        _findModification(applied, store);
        _findModification(store, applied);
    }
    return isModified;
}

void BaseConfigurationDialog::_enableApplyAndReset(bool enabled)
{
    applyButton_->setEnabled(enabled);
    resetButton_->setEnabled(enabled);
}

bool BaseConfigurationDialog::_findModification(const Options& first, const Options& second)
{
    return findSpecialModification(first, second) || findOrdinaryModification(first, second);
}

void BaseConfigurationDialog::_apply()
{
    Debug::entry();
    if (!_checkModified())
        return;

    write(XmlOptions::get());
    emit configurationChanged();
    _enableApplyAndReset(false);
}

void BaseConfigurationDialog::_save()
{
    Debug::entry();
    _apply();
    if (const Result result = XmlOptions::write(); !result) {
        const QString message = tr("The settings are in use, but could not be saved to %1:\n%2");
        WarningDialog(this, message.arg(XmlOptions::file(), result.cause()))
            .setWindowTitle(windowTitle())
            .centerOnParent()
            .exec();
    }
}

void BaseConfigurationDialog::_cancel()
{
    Debug::entry();
    if (XmlOptions::get() == backup_)
        return;

    XmlOptions::get() = backup_;
    read();
    emit configurationChanged();
    XmlOptions::writeOrTrace();
}

void BaseConfigurationDialog::_reset()
{
    Debug::entry();
    read();
}

void BaseConfigurationDialog::_restoreDefaults()
{
    Debug::entry();
    if (!_confirmDefaults())
        return;

    XmlOptions::get().restoreDefaults();
    read();
    emit configurationChanged();
}

bool BaseConfigurationDialog::_confirmDefaults()
{
    QuestionDialog question(this, QString());
    question.setOptionName("RESTORE_DEFAULT_DIALOG");

    if (const OptionModel::List rows = optionsWithoutDefault(); rows.isEmpty()) {
        question.setText(tr("Restore all options to their default values ?"));
    } else {
        question.setText(tr("Following options have no default values. Restore default anyway ? "));
        listInQuestion(question, rows);
    }
    return question.centerOnWidget(this).exec() == QDialog::Accepted;
}
