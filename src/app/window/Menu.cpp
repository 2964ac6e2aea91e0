/*
 * Builds the File, Edit, Settings and Help menus, mostly from actions that exist elsewhere. The
 * constructor looks up the application and the main window and hands them to one builder for each
 * menu, which passes its groups of actions to fill(). A file chosen among the recent images goes
 * straight to the application, without passing through the window.
 */
#include "app/window/Menu.h"

#include "app/Application.h"
#include "app/markers/RefPointListWidget.h"
#include "app/window/Handbook.h"
#include "app/window/MainWindow.h"
#include "app/window/RecentImagesMenu.h"
#include "digitizer/view/DisplayWidget.h"
#include "digitizer/view/RefPointPanel.h"
#include "digitizer/view/ZoomWidget.h"
#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "server/Addresses.h"
#include "widgets/debug/DebugMenu.h"
#include "widgets/help/HelpManager.h"

#include <initializer_list>

namespace {

/// Adds the groups of actions, with a separator between each two.
void fill(QMenu* menu, std::initializer_list<QList<QAction*>> groups)
{
    for (const QList<QAction*>& group : groups) {
        // Testing for earlier actions avoids a separator at the top. The four groups of the File
        // menu, for instance, get three separators.
        if (!menu->actions().isEmpty())
            menu->addSeparator();
        menu->addActions(group);
    }
}

} // namespace

Menu::Menu(QWidget* parent) : QMenuBar(parent), Counter("Menu")
{
    Debug::entry();
    Application& application = *Singleton::get().application<Application>();
    // The cast is to a reference, so a parent outside a MainWindow ends in std::bad_cast and not
    // in a null pointer.
    auto& mainWindow = dynamic_cast<MainWindow&>(*parent->window());

    _addFileMenu(application, mainWindow);
    _addEditMenu(mainWindow);
    _addSettingsMenu(application, mainWindow);
    _addHelpMenu(application);
}

void Menu::_addFileMenu(Application& application, MainWindow& window)
{
    // This must precede fill(), which needs the submenu's action. Until here recentImagesMenu()
    // returns null.
    recentImagesMenu_ = new RecentImagesMenu(this, application.recordList());
    connect(recentImagesMenu_, &RecentImagesMenu::fileSelected, &application, &Application::open);

    const RefPointListWidget& list = window.refPointListWidget();
    fill(addMenu(tr("File")), {{application.openAction(), recentImagesMenu_->menuAction(), application.saveAction(),
                                application.reloadAction()},
                               {list.printAction(), list.printAllAction()},
                               {application.importAction(), application.exportAction()},
                               {application.quitAction()}});
}

void Menu::_addEditMenu(MainWindow& window)
{
    const ZoomWidget& zoom = *window.refPointPanel().zoomWidget();
    fill(addMenu(tr("Edit")), {{window.undoAction(), window.redoAction()},
                               {zoom.zoomInAction(), zoom.zoomOutAction()},
                               {window.addDefaultErrorsAction(), window.addDefaultErrorsSystAction()}});
}

void Menu::_addSettingsMenu(Application& application, MainWindow& window)
{
    const DisplayWidget& display = window.displayWidget();
    fill(addMenu(tr("Settings")),
         {{display.showRefPointsAction(), display.showInactivePointsAction(), display.showScanLinesAction()},
          {application.configurationAction(), window.refPointListWidget().configureFormatAction()}});
}

void Menu::_addHelpMenu(Application& application)
{
    // As a child of the menu bar, the manager lives as long as the menu that shows its action.
    auto* help = new Base::HelpManager(this);
    help->setWindowTitle(tr("Dravinote Handbook"));
    help->install(Handbook::pages().constData());
    help->install(Handbook::contactPage(Addresses::Download, Addresses::Reports).constData(), false);

    QMenu* menu = addMenu(tr("Help"));
    auto* debugMenu = new DebugMenu(menu, DebugMenu::All);
    fill(menu, {{&help->displayAction()},
                {application.aboutAction(), application.aboutQtAction()},
                {debugMenu->menuAction()}});
    // The entry is in place but starts hidden. By default QMenu also leaves out a separator with
    // nothing visible after it, so no stray line remains.
    debugMenu->menuAction()->setVisible(false);
}
