#pragma once

#include <QMenu>

class QTreeView;

/// A menu that starts with one checkable entry for each column of a tree view.
class ColumnMenu : public QMenu
{
    Q_OBJECT

protected:
    ColumnMenu(QWidget* parent, QTreeView* target, const QString& title);

    QTreeView& _target() const { return *target_; }

    /// Makes the entries anew, before the menu's other actions, and gives them in column order.
    const QList<QAction*>& _rebuildEntries();
    /// -1 for an action that is not one of the entries.
    int _columnOf(QAction* action) const { return static_cast<int>(entries_.indexOf(action)); }

private:
    QTreeView* target_;
    QList<QAction*> entries_;
};
