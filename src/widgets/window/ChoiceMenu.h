#pragma once

#include <QMenu>

class QActionGroup;

/// A menu of items that each stand for a number, of which at most one is checked.
class ChoiceMenu : public QMenu
{
protected:
    ChoiceMenu(const QString& title, QWidget* parent);

    void _addChoice(const QString& text, int value);

    /// Checks the item with this value, or none when no item has it.
    void _check(int value);

    /// The user chose the item with this value.
    virtual void _selected(int value) = 0;

private:
    QActionGroup* group_;
};
