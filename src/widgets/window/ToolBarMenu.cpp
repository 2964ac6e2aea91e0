/*
 * Builds both sub-menus as children of the menu, which therefore deletes them with itself;
 * pointers taken from the accessors die with it.
 */
#include "widgets/window/ToolBarMenu.h"

#include "foundation/Debug.h"

ToolBarMenu::ToolBarMenu(QWidget* parent) : QMenu(parent), Counter("ToolBarMenu")
{
    Debug::entry();
    setAttribute(Qt::WA_DeleteOnClose);

    toolButtonStyleMenu_ = new ToolButtonStyleMenu(this);
    addMenu(toolButtonStyleMenu_);
    iconSizeMenu_ = new IconSizeMenu(this);
    addMenu(iconSizeMenu_);
    ensurePolished();
}

ToolBarMenu::~ToolBarMenu()
{
    Debug::entry();
}
