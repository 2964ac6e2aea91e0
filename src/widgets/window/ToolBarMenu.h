#pragma once

#include "foundation/Counter.h"
#include "widgets/window/IconSizeMenu.h"
#include "widgets/window/ToolButtonStyleMenu.h"

#include <QMenu>

/// The start of a window's tool-bar menu: the two sub-menus for the look of buttons. Deletes itself when closed.
class ToolBarMenu : public QMenu, private Counter
{
public:
    explicit ToolBarMenu(QWidget* parent);
    ~ToolBarMenu() override;

    ToolButtonStyleMenu* toolButtonStyleMenu() const { return toolButtonStyleMenu_; }
    IconSizeMenu* iconSizeMenu() const { return iconSizeMenu_; }

private:
    ToolButtonStyleMenu* toolButtonStyleMenu_ = nullptr;
    IconSizeMenu* iconSizeMenu_ = nullptr;
};
