#pragma once

#include "foundation/Counter.h"
#include "widgets/views/ColumnMenu.h"

/// Chooses the column by which a tree view is sorted, or reverses the order.
class ColumnSortingMenu : public ColumnMenu, private Counter
{
    Q_OBJECT

public:
    ColumnSortingMenu(QWidget* parent, QTreeView* target, const QString& title);

private:
    void _updateActions();
    void _sort(QAction* action);
    void _revertOrder();

    QActionGroup* group_;
};
