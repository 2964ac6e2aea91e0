#pragma once

#include "widgets/dialogs/Uniconifier.h"
#include "widgets/dialogs/WidgetMonitor.h"
#include "widgets/icons/IconSize.h"

#include <QMainWindow>

#include <array>

class ToolBarMenu;

/// A main window that remembers its size, its locks and which of its bars are shown, and has the menu to change them.
class BaseMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit BaseMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~BaseMainWindow() override;

    /// The names of the window's settings start with this one. States that the settings lack are stored at once.
    void setOptionName(const QString& name);
    bool hasOptionName() const { return !optionName_.isEmpty(); }
    /// Empty without an option name.
    QString lockToolBarsOptionName() const { return _optionName(lockToolBars_); }

    /// These two show or hide the bar as the user last chose.
    void setMenuBar(QMenuBar* menuBar);
    void setStatusBar(QStatusBar* statusBar);

    void setWindowTitle(const QString& title);

    /// A window that has no size yet first takes the one that it will be shown with.
    void centerOnDesktop();

    /// The caller owns the menu that these two return.
    QMenu* createPopupMenu() override;
    ToolBarMenu* toolBarMenu(QWidget* parent);

    /// Both are the remembered size, when there is one.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user chose another look for tool buttons. Every component then reads its settings again.
    void toolbarConfigurationChanged();

public slots:
    /// Shows, raises and activates the window, also when it is minimized.
    void uniconify();

protected:
    bool event(QEvent* event) override;

private:
    /// A checkable action whose state is a setting.
    struct Switch
    {
        const char* optionSuffix;
        QAction* action = nullptr;
    };

    void _installActions();
    QAction* _addSwitchAction(const QIcon& icon, const QString& text, void (BaseMainWindow::*slot)(bool));
    std::array<Switch, 4> _switches() const { return {lockToolBars_, lockPanels_, showMenuBar_, showStatusBar_}; }
    QString _optionName(const Switch& toggle) const;
    /// False when the settings do not hold the state.
    bool _load(const Switch& toggle);
    void _store(const Switch& toggle, bool state) const;

    void _updateConfiguration();
    void _updateToolButtonStyle(int style);
    void _updateToolButtonIconSize(IconSize::Size size);
    void _lockToolBars(bool locked);
    void _lockPanels(bool locked);
    void _toggleMenuBar(bool visible);
    void _toggleStatusBar(bool visible);

    bool _hasMenuBar() const;
    bool _hasStatusBar() const;
    bool _hasToolBars() const;
    bool _hasLockableToolBars() const;
    /// The toolkit has no panels.
    bool _hasDockWidgets() const { return false; }
    QList<QToolBar*> _ownToolBars() const;
    QList<QAction*> _toolBarsActions(QObject* parent) const;
    /// What the context menu ends with. The action of a single tool bar may be null.
    QList<QAction*> _windowActions(QAction* toolBarAction) const;

    Uniconifier uniconifier_{this};
    WidgetMonitor monitor_{this};
    QString optionName_;
    Switch lockToolBars_{"_LOCK_TOOLBARS"};
    Switch lockPanels_{"_LOCK_PANELS"};
    Switch showMenuBar_{"_SHOW_MENU"};
    Switch showStatusBar_{"_SHOW_STATUS"};
};
