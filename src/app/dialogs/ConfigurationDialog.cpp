#include "app/dialogs/ConfigurationDialog.h"

#include "app/ApplicationSettings.h"
#include "app/dialogs/ImageRecordConfiguration.h"
#include "app/dialogs/NumberValidator.h"
#include "digitizer/data/DigitizerSettings.h"
#include "foundation/Debug.h"
#include "widgets/configuration/OptionForm.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/options/OptionColorDisplay.h"
#include "widgets/options/OptionLineEditor.h"

#include <QLayout>

#include <utility>

namespace {

constexpr OptionForm::Range MarkerSizes{5, 50};
constexpr OptionForm::Range LineWidths{1, 5};
constexpr OptionForm::Range AnimationDurations{0, 2000};
constexpr OptionForm::Range AutoHideDelays{0, 10000};

/// A label, and the name of its setting.
using Field = std::pair<QString, QString>;

} // namespace

ConfigurationDialog::ConfigurationDialog(QWidget* parent, ImageRecordList* database) : BaseConfigurationDialog(parent)
{
    Debug::entry();
    setWindowTitle(tr("Configuration - Dravinote"));
    baseConfiguration(nullptr, Base | List | Animations);
    _addAppearancePage();
    _addNotificationsPage();
    _addRecentFilesPage(database);
    read();
}

void ConfigurationDialog::_addAppearancePage()
{
    QWidget* page =
        addPage(IconEngine::get(IconNames::PreferencesDesktopTheme), tr("Appearance"), tr("Markers appearance"));
    _addColorsGroup(page);
    _addMarkersGroup(page);
    _addDefaultErrorsGroup(page);
}

void ConfigurationDialog::_addColorsGroup(QWidget* page)
{
    const Field colors[] = {
        {tr("Background color:"), Setting::SCROLL_AREA_COLOR},
        {tr("Reference points color:"), Setting::REF_POINT_COLOR},
        {tr("Markers color:"), Setting::POINT_COLOR},
        {tr("Inactive markers color:"), Setting::INACTIVE_POINT_COLOR},
        {tr("Selected markers color:"), Setting::SELECTED_POINT_COLOR},
        {tr("Hovered markers color:"), Setting::HOVER_POINT_COLOR},
    };

    OptionForm form = OptionForm::group(*this, page, tr("Colors"));
    for (const auto& [label, optionName] : colors)
        form.addField(label, form.editor<OptionColorDisplay>(optionName));
}

void ConfigurationDialog::_addMarkersGroup(QWidget* page)
{
    OptionForm form = OptionForm::group(*this, page, tr("Options"));
    form.addField(tr("Marker size:"), form.spinBox(Setting::POINT_SIZE, MarkerSizes, tr("px")));
    form.addField(tr("Marker line width:"), form.spinBox(Setting::PEN_SIZE, LineWidths, tr("px")));
    form.addCheckBox(tr("Show reference points"), Setting::SHOW_REF_POINTS);
    form.addCheckBox(tr("Show inactive markers"), Setting::SHOW_INACTIVE_POINTS);
    form.addCheckBox(tr("Show scan lines"), Setting::SHOW_SCAN_LINES);
}

void ConfigurationDialog::_addDefaultErrorsGroup(QWidget* page)
{
    const Field errors[] = {
        {tr("Horizontal statistical error:"), Setting::DEFAULT_ERROR_X},
        {tr("Vertical statistical error:"), Setting::DEFAULT_ERROR_Y},
        {tr("Vertical systematic error:"), Setting::DEFAULT_ERROR_SYST_Y},
    };

    OptionForm form = OptionForm::group(*this, page, tr("Default Errors (fractional)"));
    for (const auto& [label, optionName] : errors) {
        auto* editor = form.editor<OptionLineEditor>(optionName);
        editor->setValidator(new NumberValidator(editor));
        form.addField(label, editor);
    }
}

void ConfigurationDialog::_addNotificationsPage()
{
    OptionForm form(*this, addPage(IconEngine::get(IconNames::PreferencesDesktopNotification), tr("Notifications")));
    form.addCheckBox(tr("Show notifications"), Setting::SHOW_NOTIFICATIONS);
    form.addCheckBox(tr("Animate notifications"), Setting::ANIMATE_NOTIFICATIONS);
    form.addCheckBox(tr("Auto-hide notifications"), Setting::AUTO_HIDE_NOTIFICATIONS);
    form.addField(tr("Animation duration:"), form.spinBox(Setting::ANIMATION_DURATION, AnimationDurations, tr("ms")));
    form.addField(tr("Auto-hide delay:"), form.spinBox(Setting::AUTO_HIDE_DELAY, AutoHideDelays, tr("ms")));
}

void ConfigurationDialog::_addRecentFilesPage(ImageRecordList* database)
{
    QWidget* page = addPage(IconEngine::get(IconNames::DocumentOpenRecent), tr("Recent Files"), tr("Recent files"));
    auto* records = new ImageRecordConfiguration(page, database);
    page->layout()->addWidget(records);
    addOptionWidget(records);
    records->read();

    connect(this, &ConfigurationDialog::ok, records, qOverload<>(&ImageRecordConfiguration::write));
    connect(this, &ConfigurationDialog::apply, records, qOverload<>(&ImageRecordConfiguration::write));
    connect(this, &ConfigurationDialog::reset, records, &ImageRecordConfiguration::reload);
}
