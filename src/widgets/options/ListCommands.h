#pragma once

#include "widgets/views/ContextMenu.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>

/// The commands of a list: a column of buttons beside it, and the same as actions in its context menu.
class ListCommands
{
public:
    struct Command
    {
        void setEnabled(bool enabled) const
        {
            button->setEnabled(enabled);
            action->setEnabled(enabled);
        }

        QPushButton* button = nullptr;
        QAction* action = nullptr;
    };

    /// Puts the list and the column into a new layout of the container, with no margin.
    ListCommands(QWidget* container, QWidget* list);

    /// The action is added to the owner too, so that its shortcut works while the owner shows.
    template <typename Owner>
    Command add(const QString& icon, const QString& text, const QString& toolTip, Owner* owner, void (Owner::*slot)())
    {
        const Command command = _add(icon, text, toolTip, owner);
        QObject::connect(command.button, &QPushButton::clicked, owner, slot);
        QObject::connect(command.action, &QAction::triggered, owner, slot);
        return command;
    }

private:
    Command _add(const QString& icon, const QString& text, const QString& toolTip, QWidget* owner);

    QBoxLayout* column_;
    ContextMenu* menu_;
};
