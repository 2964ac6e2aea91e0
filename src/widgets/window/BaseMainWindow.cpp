#include "widgets/window/BaseMainWindow.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/Util.h"
#include "foundation/XmlOptions.h"
#include "widgets/dialogs/QtUtil.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/window/CustomToolBar.h"
#include "widgets/window/ToolBarMenu.h"
#include "widgets/window/ToolButtonSettings.h"

#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

namespace {

bool isLockable(const QToolBar* toolBar)
{
    const auto* custom = qobject_cast<const CustomToolBar*>(toolBar);
    return !custom || !custom->locksFromOptions();
}

bool hasTitle(const QToolBar* toolBar)
{
    return !toolBar->windowTitle().isEmpty();
}

/// From now on the action shows and hides the bar, if there is one.
void putUnderControl(QWidget* bar, QAction& action)
{
    if (!bar)
        return;
    bar->setVisible(action.isChecked());
    action.setEnabled(true);
}

} // namespace

BaseMainWindow::BaseMainWindow(QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    Debug::entry();
    _installActions();
    onConfigurationChanged(this, &BaseMainWindow::_updateConfiguration);
    relayAsConfigurationChanged(this, &BaseMainWindow::toolbarConfigurationChanged);
    _updateConfiguration();
}

BaseMainWindow::~BaseMainWindow()
{
    Debug::entry();
}

void BaseMainWindow::setOptionName(const QString& name)
{
    Debug::entry();
    monitor_.setOptionName(name);
    optionName_ = name;
    for (const Switch& toggle : _switches()) {
        if (!_load(toggle))
            _store(toggle, toggle.action->isChecked());
    }
}

void BaseMainWindow::setMenuBar(QMenuBar* menuBar)
{
    Debug::entry();
    QMainWindow::setMenuBar(menuBar);
    putUnderControl(menuBar, *showMenuBar_.action);
}

void BaseMainWindow::setStatusBar(QStatusBar* statusBar)
{
    Debug::entry();
    QMainWindow::setStatusBar(statusBar);
    putUnderControl(statusBar, *showStatusBar_.action);
}

void BaseMainWindow::setWindowTitle(const QString& title)
{
    Debug::entry();
    QMainWindow::setWindowTitle(Util::windowTitle(title));
}

void BaseMainWindow::centerOnDesktop()
{
    Debug::entry();
    const bool hasSize = isVisible() || testAttribute(Qt::WA_Resized);
    if (!hasSize && !monitor_.restoreSize())
        adjustSize();
    QtUtil::centerOnDesktop(this);
}

QMenu* BaseMainWindow::createPopupMenu()
{
    Debug::entry();
    if (!_hasToolBars()) {
        auto* menu = new QMenu(this);
        menu->addActions(_windowActions(nullptr));
        return menu;
    }

    ToolBarMenu* menu = toolBarMenu(this);
    menu->toolButtonStyleMenu()->select(XmlOptions::get().get<int>(Setting::TOOLBUTTON_TEXT_POSITION));
    menu->iconSizeMenu()->select(XmlOptions::get().get<IconSize::Size>(Setting::TOOLBUTTON_ICON_SIZE));
    connect(menu->toolButtonStyleMenu(), &ToolButtonStyleMenu::styleSelected, this,
            &BaseMainWindow::_updateToolButtonStyle);
    connect(menu->iconSizeMenu(), &IconSizeMenu::iconSizeSelected, this, &BaseMainWindow::_updateToolButtonIconSize);
    return menu;
}

ToolBarMenu* BaseMainWindow::toolBarMenu(QWidget* parent)
{
    Debug::entry();
    auto* menu = new ToolBarMenu(parent);

    const QList<QAction*> toolBarActions = _toolBarsActions(menu);
    QAction* onlyToolBarAction = nullptr;
    if (toolBarActions.size() > 1) {
        menu->addMenu(tr("Toolbars"))->addActions(toolBarActions);
    } else if (toolBarActions.size() == 1) {
        onlyToolBarAction = toolBarActions.first();
        onlyToolBarAction->setText(tr("Show Main Toolbar"));
    }

    QList<QAction*> actions = _windowActions(onlyToolBarAction);
    if (_hasLockableToolBars())
        actions.prepend(lockToolBars_.action);
    if (!actions.isEmpty())
        menu->addSeparator();
    menu->addActions(actions);
    return menu;
}

QSize BaseMainWindow::sizeHint() const
{
    const QSize remembered = monitor_.sizeHint();
    return remembered.isValid() ? remembered : QMainWindow::sizeHint();
}

QSize BaseMainWindow::minimumSizeHint() const
{
    const QSize remembered = monitor_.sizeHint();
    return remembered.isValid() ? remembered : QMainWindow::minimumSizeHint();
}

void BaseMainWindow::uniconify()
{
    Debug::trace("BaseMainWindow::uniconify");
    uniconifier_.uniconify();
}

bool BaseMainWindow::event(QEvent* event)
{
    uniconifier_.watch(*event);
    return QMainWindow::event(event);
}

void BaseMainWindow::_installActions()
{
    const QIcon lockIcon = IconEngine::get(IconNames::DocumentEncrypt);
    lockToolBars_.action = _addSwitchAction(lockIcon, tr("Lock Toolbars"), &BaseMainWindow::_lockToolBars);
    lockPanels_.action = _addSwitchAction(lockIcon, tr("Lock Panels"), &BaseMainWindow::_lockPanels);

    showMenuBar_.action =
        _addSwitchAction(IconEngine::get(IconNames::ShowMenu), tr("Show Menu Bar"), &BaseMainWindow::_toggleMenuBar);
    showMenuBar_.action->setShortcut(Qt::CTRL | Qt::Key_M);
    showMenuBar_.action->setEnabled(false);

    showStatusBar_.action = _addSwitchAction(QIcon(), tr("Show Status Bar"), &BaseMainWindow::_toggleStatusBar);
    showStatusBar_.action->setEnabled(false);
}

QAction* BaseMainWindow::_addSwitchAction(const QIcon& icon, const QString& text, void (BaseMainWindow::*slot)(bool))
{
    QAction* action = addAction(icon, text);
    action->setCheckable(true);
    action->setChecked(true);
    connect(action, &QAction::toggled, this, slot);
    return action;
}

QString BaseMainWindow::_optionName(const Switch& toggle) const
{
    return hasOptionName() ? optionName_ + toggle.optionSuffix : QString();
}

bool BaseMainWindow::_load(const Switch& toggle)
{
    if (!hasOptionName() || !XmlOptions::get().contains(_optionName(toggle)))
        return false;
    toggle.action->setChecked(XmlOptions::get().get<bool>(_optionName(toggle)));
    return true;
}

void BaseMainWindow::_store(const Switch& toggle, bool state) const
{
    if (hasOptionName())
        XmlOptions::get().set(_optionName(toggle), state);
}

void BaseMainWindow::_updateConfiguration()
{
    Debug::entry();
    setIconSize(ToolButtonSettings::iconSize(*style()));
    setToolButtonStyle(ToolButtonSettings::buttonStyle(*style()));
    for (const Switch& toggle : _switches())
        _load(toggle);
}

void BaseMainWindow::_updateToolButtonStyle(int style)
{
    Debug::entry();
    XmlOptions::get().set(Setting::TOOLBUTTON_TEXT_POSITION, style);
    emit toolbarConfigurationChanged();
}

void BaseMainWindow::_updateToolButtonIconSize(IconSize::Size size)
{
    Debug::entry();
    XmlOptions::get().set(Setting::TOOLBUTTON_ICON_SIZE, size);
    emit toolbarConfigurationChanged();
}

void BaseMainWindow::_lockToolBars(bool locked)
{
    Debug::entry();
    for (QToolBar* toolBar : findChildren<QToolBar*>()) {
        if (toolBar->window() == this && isLockable(toolBar))
            toolBar->setMovable(!locked);
    }
    _store(lockToolBars_, locked);
}

void BaseMainWindow::_lockPanels(bool locked)
{
    Debug::entry();
    _store(lockPanels_, locked);
}

void BaseMainWindow::_toggleMenuBar(bool visible)
{
    Debug::entry();
    if (!menuWidget())
        return;
    menuWidget()->setVisible(visible);
    _store(showMenuBar_, visible);
}

void BaseMainWindow::_toggleStatusBar(bool visible)
{
    Debug::entry();
    // statusBar() would make one.
    if (_hasStatusBar())
        statusBar()->setVisible(visible);
    _store(showStatusBar_, visible);
}

bool BaseMainWindow::_hasMenuBar() const
{
    Debug::entry();
    return findChild<QMenuBar*>() != nullptr;
}

bool BaseMainWindow::_hasStatusBar() const
{
    Debug::entry();
    return findChild<QStatusBar*>() != nullptr;
}

bool BaseMainWindow::_hasToolBars() const
{
    Debug::entry();
    return std::ranges::any_of(_ownToolBars(), hasTitle);
}

bool BaseMainWindow::_hasLockableToolBars() const
{
    Debug::entry();
    return std::ranges::any_of(_ownToolBars(), isLockable);
}

QList<QToolBar*> BaseMainWindow::_ownToolBars() const
{
    return findChildren<QToolBar*>(Qt::FindDirectChildrenOnly);
}

QList<QAction*> BaseMainWindow::_toolBarsActions(QObject* parent) const
{
    Debug::entry();
    QList<QAction*> actions;
    for (QToolBar* toolBar : _ownToolBars()) {
        if (const auto* custom = qobject_cast<CustomToolBar*>(toolBar)) {
            actions.append(custom->visibilityAction());
        } else if (hasTitle(toolBar)) {
            auto* action = new QAction(toolBar->windowTitle(), parent);
            action->setCheckable(true);
            action->setChecked(toolBar->isVisible());
            connect(action, &QAction::toggled, toolBar, &QToolBar::setVisible);
            actions.append(action);
        }
    }
    return actions;
}

QList<QAction*> BaseMainWindow::_windowActions(QAction* toolBarAction) const
{
    QList<QAction*> actions;
    if (_hasDockWidgets())
        actions.append(lockPanels_.action);
    if (_hasMenuBar())
        actions.append(showMenuBar_.action);
    if (toolBarAction)
        actions.append(toolBarAction);
    if (_hasStatusBar())
        actions.append(showStatusBar_.action);
    return actions;
}
