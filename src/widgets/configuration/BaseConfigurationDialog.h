#pragma once

#include "foundation/Options.h"
#include "widgets/configuration/TabbedDialog.h"
#include "widgets/options/OptionWidgetList.h"

class CustomDialog;
class IconThemeDialog;
class QPushButton;

/// Ties pages of option widgets to the global options store.
///
/// A derived dialog passes no flags, adds the library's pages with baseConfiguration() and its own with addPage(),
/// registers their widgets with addOptionWidget() and ends with read().
class BaseConfigurationDialog : public TabbedDialog, public OptionWidgetList
{
    Q_OBJECT

public:
    /// The first four select the library's settings, the others the groups of the text-edit settings.
    enum Flag {
        None = 0,
        Base = 1,
        List = 4,
        TextEdit = 8,
        Animations = 16,
        TabEmulation = 0x20,
        ParagraphHighlight = 0x40,
        TextEditMargins = 0x80,
        TextEditOptions = 0x100,
        AllTextEditGroups = TabEmulation | ParagraphHighlight | TextEditMargins | TextEditOptions
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    /// With flags, the dialog is complete: it holds those pages of the library and has read them.
    explicit BaseConfigurationDialog(QWidget* parent, Flags flags = None);

    /// @name The library's settings
    /// Each adds to the parent's layout or, without a parent, to a page of its own, and returns the last container
    /// that it built, if any.
    /// @{
    QWidget* baseConfiguration(QWidget* parent, Flags flags);
    QWidget* listConfiguration(QWidget* parent = nullptr);
    QWidget* textEditConfiguration(QWidget* parent = nullptr, Flags flags = AllTextEditGroups);
    QWidget* animationConfiguration(QWidget* parent = nullptr);
    /// @}

    /// Makes every widget show the value of the global store.
    void read();
    using OptionWidgetList::read;

signals:
    /// A widget's value has changed.
    void modified();

    /// @name A button was clicked, and the dialog has done its own part
    /// @{
    void apply();
    void ok();
    void cancel();
    void reset();
    void restoreDefaults();
    /// @}

    /// The dialog has changed the global store.
    void configurationChanged();

public slots:
    /// Traces which widget reported a change.
    void debugModification();

private:
    void _installButtons();
    QPushButton* _addButton(const QString& icon, const QString& text, const QString& toolTip,
                            void (BaseConfigurationDialog::*slot)(), void (BaseConfigurationDialog::*signal)());

    /// True when the widgets differ from the store. Apply and Reset are enabled exactly then.
    bool _checkModified();
    void _enableApplyAndReset(bool enabled);
    /// Traces the first thing that the first store has and the second has not.
    static bool _findModification(const Options& first, const Options& second);

    void _apply();
    void _save();
    void _cancel();
    void _reset();
    void _restoreDefaults();
    bool _confirmDefaults();

    void _addGeneralGroup(QWidget* parent);
    void _editPixmapPathList();
    void _editIconTheme();

    /// The store when the dialog was made, to which Cancel returns.
    const Options backup_;
    CustomDialog* pixmapPathDialog_ = nullptr;
    IconThemeDialog* iconThemeDialog_ = nullptr;
    QPushButton* applyButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BaseConfigurationDialog::Flags)
