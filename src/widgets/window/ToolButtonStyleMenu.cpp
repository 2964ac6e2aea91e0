/*
 * Fills a choice menu with text positions; select() checks one from outside, while a choice in the
 * menu reaches _selected() and goes out as styleSelected().
 */
#include "widgets/window/ToolButtonStyleMenu.h"

#include "foundation/Debug.h"

ToolButtonStyleMenu::ToolButtonStyleMenu(QWidget* parent)
    : ChoiceMenu(tr("Text position"), parent), Counter("ToolButtonStyleMenu")
{
    Debug::entry();
    _addChoice(tr("Text Under icons"), Qt::ToolButtonTextUnderIcon);
    _addChoice(tr("Text Alongside icons"), Qt::ToolButtonTextBesideIcon);
    _addChoice(tr("Text Only"), Qt::ToolButtonTextOnly);
    _addChoice(tr("No Text"), Qt::ToolButtonIconOnly);
    // The value -1 lies below Qt::ToolButtonIconOnly, which is 0, so it cannot clash with a real
    // style.
    _addChoice(tr("System Default"), SystemDefault);
}

void ToolButtonStyleMenu::select(int style)
{
    Debug::line(1, "ToolButtonStyleMenu::select - style: ", style);
    _check(style);
}

void ToolButtonStyleMenu::_selected(int value)
{
    Debug::entry();
    emit styleSelected(value);
}
