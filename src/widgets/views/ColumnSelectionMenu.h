#pragma once

#include "foundation/Counter.h"
#include "widgets/views/ColumnMenu.h"

/// Shows and hides the columns of a tree view. The last one that shows cannot be hidden.
class ColumnSelectionMenu : public ColumnMenu, private Counter
{
    Q_OBJECT

public:
    ColumnSelectionMenu(QWidget* parent, QTreeView* target, const QString& title);

private:
    void _updateActions();
    void _updateSelectedColumns(QAction* action);
};
