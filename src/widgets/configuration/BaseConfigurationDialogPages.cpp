#include "widgets/configuration/BaseConfigurationDialog.h"

#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/configuration/IconThemeDialog.h"
#include "widgets/configuration/OptionForm.h"
#include "widgets/dialogs/GridLayout.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/options/OptionColorDisplay.h"
#include "widgets/options/OptionFontEditor.h"
#include "widgets/options/OptionListBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int Margin = 5;
constexpr int Spacing = 5;
/// Below the two buttons of the "General" group.
constexpr int VerbosityRow = 2;

constexpr OptionForm::Range Verbosities{0, 5};
constexpr OptionForm::Range ListIconSizes{8, 96};
constexpr OptionForm::Range TabSizes{2, 20};
constexpr OptionForm::Range CursorDelays{0, 10};
constexpr OptionForm::Range Durations{10, 5000};
constexpr OptionForm::Range FrameCounts{0, 1000};

/// The content of the library's groups of settings.
class Groups
{
    Q_DECLARE_TR_FUNCTIONS(BaseConfigurationDialog)

public:
    static void fillFonts(OptionForm& form)
    {
        OptionCheckBox* useSystemFont = form.addCheckBox(tr("Use system font"), Setting::USE_SYSTEM_FONT);
        const auto addFont = [&](const QString& text, const QString& optionName, const QString& toolTip) {
            QWidget* editor = form.editor<OptionFontEditor>(optionName, toolTip);
            QWidget* label = form.addField(text, editor);
            for (QWidget* widget : {label, editor})
                QObject::connect(useSystemFont, &QCheckBox::toggled, widget, &QWidget::setDisabled);
        };
        addFont(tr("Default font:"), Setting::FONT_NAME, tr("Default font name for all widgets"));
        addFont(tr("Fixed font:"), Setting::FIXED_FONT_NAME, tr("Default font name (fixed) for text widgets"));
    }

    static void fillLists(OptionForm& form)
    {
        const QPalette& palette = form.container()->window()->palette();
        form.addCheckBox(tr("Use alternate color for items in list"), Setting::USE_ALTERNATE_COLOR)
            ->setDisabled(palette.color(QPalette::AlternateBase) == palette.color(QPalette::Base));
        form.addCheckBox(tr("Use different backround for selected column"), Setting::USE_SELECTED_COLUMN_COLOR);

        auto* size = form.spinBox(Setting::LIST_ICON_SIZE, ListIconSizes, tr("px"),
                                  tr("Default size of the icons displayed in lists"));
        form.addLine(form.label(tr("List items icon size:"), size), size);
    }

    static void fillTabEmulation(OptionForm& form)
    {
        auto* size =
            form.spinBox(Setting::TAB_SIZE, TabSizes, QString(), tr("Tab size (in unit of space characters)."));
        form.addLine(form.label(tr("Tab size:"), size), size);
        form.addCheckBox(tr("Emulate tabs"), Setting::TAB_EMULATION,
                         tr("Turn on/off tab emulation using space characters"));
    }

    static void fillParagraphHighlight(OptionForm& form)
    {
        form.addCheckBox(tr("Highlight current paragraph"), Setting::HIGHLIGHT_PARAGRAPH,
                         tr("Turn on/off current paragraph highlighting"));
    }

    static void fillMargins(OptionForm& form)
    {
        form.addField(tr("Foreground:"),
                      form.editor<OptionColorDisplay>(Setting::MARGIN_FOREGROUND, tr("Margins foreground color")));
        form.addField(tr("Background:"),
                      form.editor<OptionColorDisplay>(Setting::MARGIN_BACKGROUND, tr("Margins background color")));
    }

    static void fillTextEditOptions(OptionForm& form)
    {
        form.addCheckBox(tr("Wrap text "), Setting::WRAP_TEXT, tr("Turn on/off line wrapping at editor border"));
        form.addCheckBox(tr("Show line numbers"), Setting::SHOW_LINE_NUMBERS,
                         tr("Turn on/off display of line numbers"));

        auto* autoHide = form.checkBox(tr("Auto hide mouse cursor after "), Setting::AUTOHIDE_CURSOR);
        auto* delay = form.spinBox(Setting::AUTOHIDE_CURSOR_DELAY, CursorDelays, tr("s"));
        OptionForm::enableWith(autoHide, delay);
        form.addLine(autoHide, delay);
    }

    static void fillAnimations(OptionForm& form)
    {
        GridLayout& grid = form.grid();
        grid.setSpacing(Spacing);
        grid.addWidget(form.label(tr("Type")), Qt::AlignCenter);
        grid.addWidget(form.label(tr("Duration")), Qt::AlignLeft | Qt::AlignVCenter);

        const auto addAnimation = [&](OptionCheckBox* enabled, const QString& durationName, const QString& toolTip) {
            auto* duration = form.spinBox(durationName, Durations, tr("ms"), toolTip);
            OptionForm::enableWith(enabled, duration);
            grid.addWidget(enabled);
            grid.addWidget(duration);
        };
        addAnimation(form.checkBox(tr("Smooth transitions"), Setting::SMOOTH_TRANSITION_ENABLED,
                                   tr("Enables fading transition when changing display contents.")),
                     Setting::SMOOTH_TRANSITION_DURATION, tr("Smooth transitions duration"));
        addAnimation(
            form.checkBox(tr("Smooth scrolling"), Setting::SMOOTH_SCROLLING_ENABLED,
                          tr("Enables smooth scrolling when using page-up/page-down buttons, or mouse wheel.")),
            Setting::SMOOTH_SCROLLING_DURATION, tr("Smooth scrolling duration"));

        form.addField(tr("Frames:"), form.spinBox(Setting::ANIMATION_FRAMES, FrameCounts, QString(),
                                                  tr("Maximum number of frames shown for one animation.\n"
                                                     "A large number is recomanded, since frames are \n"
                                                     "dropped whenever the system is too slow anyway.")));
    }
};

QWidget* addGroup(OptionWidgetList& list, QWidget* parent, const QString& title, void (*fill)(OptionForm&))
{
    OptionForm form = OptionForm::group(list, parent, title);
    fill(form);
    return form.container();
}

} // namespace

QWidget* BaseConfigurationDialog::baseConfiguration(QWidget* parent, Flags flags)
{
    Debug::entry();
    if (!parent)
        parent = addPage(IconEngine::get(IconNames::SystemRun), tr("General"), tr("General application settings"));

    QWidget* last = nullptr;
    if (flags.testFlag(Base)) {
        _addGeneralGroup(parent);
        last = addGroup(*this, parent, tr("Fonts"), Groups::fillFonts);
    }
    if (flags.testFlag(List))
        last = listConfiguration(parent);
    if (flags.testFlag(TextEdit))
        last = textEditConfiguration(parent, AllTextEditGroups);
    if (flags.testFlag(Animations))
        last = animationConfiguration(nullptr);
    return last;
}

QWidget* BaseConfigurationDialog::listConfiguration(QWidget* parent)
{
    Debug::entry();
    if (parent)
        return addGroup(*this, parent, tr("Lists"), Groups::fillLists);

    QWidget* page =
        addPage(IconEngine::get(IconNames::ViewListTree), tr("Lists"), tr("Configure the appearance of item lists"));
    return addGroup(*this, page, QString(), Groups::fillLists);
}

QWidget* BaseConfigurationDialog::textEditConfiguration(QWidget* parent, Flags flags)
{
    Debug::entry();
    if (!parent) {
        parent = addPage(IconEngine::get(IconNames::EditRename), tr("Text Edition"),
                         tr("Settings for text display and edition"));
    }

    const struct
    {
        Flag flag;
        QString title;
        void (*fill)(OptionForm&);
    } groups[] = {
        {TabEmulation, tr("Tab Emulation"), Groups::fillTabEmulation},
        {ParagraphHighlight, tr("Paragraph Highlighting"), Groups::fillParagraphHighlight},
        {TextEditMargins, tr("Margin"), Groups::fillMargins},
        {TextEditOptions, tr("Options"), Groups::fillTextEditOptions},
    };

    QWidget* last = nullptr;
    for (const auto& [flag, title, fill] : groups) {
        if (flags.testFlag(flag))
            last = addGroup(*this, parent, title, fill);
    }
    Debug::trace("BaseConfigurationDialog::textEditConfiguration - done.\n");
    return last;
}

QWidget* BaseConfigurationDialog::animationConfiguration(QWidget* parent)
{
    Debug::entry();
    const QString title = tr("Animations");
    const bool hasOwnPage = !parent;
    if (hasOwnPage)
        parent = addPage(IconEngine::get(IconNames::ToolAnimator), title, tr("Animations configuration"));

    QWidget* container = addGroup(*this, parent, hasOwnPage ? QString() : title, Groups::fillAnimations);
    container->layout()->setContentsMargins(QMargins() + (hasOwnPage ? 0 : Margin));
    return container;
}

void BaseConfigurationDialog::_addGeneralGroup(QWidget* parent)
{
    OptionForm form = OptionForm::group(*this, parent, tr("General"));
    const auto addEditButton = [&](const QString& label, const QString& text, void (BaseConfigurationDialog::*slot)()) {
        auto* button = new QPushButton(IconEngine::get(IconNames::DocumentEdit), text, form.container());
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, slot);
        form.addField(label, button);
    };
    addEditButton(tr("Pixmaps:"), tr("Edit Pixmap Path"), &BaseConfigurationDialog::_editPixmapPathList);
    addEditButton(tr("Icons:"), tr("Edit Icon Theme"), &BaseConfigurationDialog::_editIconTheme);

    auto* verbosity = form.spinBox(Setting::DEBUG_LEVEL, Verbosities, QString(), tr("Debug verbosity level"));
    verbosity->setSpecialValueText(tr(" Silent"));
    GridLayout& grid = form.grid();
    grid.addWidget(form.label(tr("Verbosity:"), verbosity));
    grid.addWidget(verbosity, VerbosityRow, 1, 1, 2);

    // The third column takes the spare width, so that the buttons keep their own.
    grid.setColumnStretch(1, 0);
    grid.setColumnStretch(2, 1);
}

void BaseConfigurationDialog::_editPixmapPathList()
{
    Debug::entry();
    if (!pixmapPathDialog_) {
        pixmapPathDialog_ = new CustomDialog(this, CustomDialog::OkButton);
        pixmapPathDialog_->layout()->setContentsMargins({});
        pixmapPathDialog_->buttonLayout()->setContentsMargins(QMargins() + Margin);

        auto* directories = new OptionListBox(pixmapPathDialog_, Setting::PIXMAP_PATH);
        directories->setBrowsable(true);
        directories->setFileMode(QFileDialog::Directory);
        directories->read(XmlOptions::get());
        pixmapPathDialog_->mainLayout()->addWidget(directories);
        addOptionWidget(directories);
    }
    pixmapPathDialog_->exec();
    // A value that is typed in place reports no change.
    _checkModified();
}

void BaseConfigurationDialog::_editIconTheme()
{
    Debug::entry();
    if (!iconThemeDialog_) {
        iconThemeDialog_ = new IconThemeDialog(this);
        addOptionWidget(iconThemeDialog_);
    }
    iconThemeDialog_->exec();
}
