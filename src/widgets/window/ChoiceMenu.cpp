#include "widgets/window/ChoiceMenu.h"

#include <QActionGroup>

ChoiceMenu::ChoiceMenu(const QString& title, QWidget* parent) : QMenu(title, parent), group_(new QActionGroup(this))
{
    connect(group_, &QActionGroup::triggered, this, [this](QAction* action) { _selected(action->data().toInt()); });
}

void ChoiceMenu::_addChoice(const QString& text, int value)
{
    QAction* action = group_->addAction(addAction(text));
    action->setCheckable(true);
    action->setData(value);
}

void ChoiceMenu::_check(int value)
{
    for (QAction* action : group_->actions())
        action->setChecked(action->data().toInt() == value);
}
