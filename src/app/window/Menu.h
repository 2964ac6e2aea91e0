#pragma once

#include "foundation/Counter.h"

#include <QMenuBar>

class Application;
class MainWindow;
class RecentImagesMenu;

/// The main window's menu bar. It places the actions that the application, the window and its widgets own.
class Menu : public QMenuBar, private Counter
{
    Q_OBJECT

public:
    /// The parent is the main window or lies in it, and all of the window's actions exist.
    explicit Menu(QWidget* parent);

    RecentImagesMenu* recentImagesMenu() const { return recentImagesMenu_; }

private:
    void _addFileMenu(Application& application, MainWindow& window);
    void _addEditMenu(MainWindow& window);
    void _addSettingsMenu(Application& application, MainWindow& window);
    void _addHelpMenu(Application& application);

    RecentImagesMenu* recentImagesMenu_ = nullptr;
};
