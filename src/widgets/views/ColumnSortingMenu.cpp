/*
 * Keeps no sorting state of its own: the entries are ticked from the header's sort indicator when
 * the menu opens, and both commands work by setting that indicator.
 */
#include "widgets/views/ColumnSortingMenu.h"

#include "foundation/Debug.h"

#include <QActionGroup>
#include <QHeaderView>
#include <QTreeView>

ColumnSortingMenu::ColumnSortingMenu(QWidget* parent, QTreeView* target, const QString& title)
    : ColumnMenu(parent, target, title), Counter("ColumnSortingMenu"), group_(new QActionGroup(this))
{
    Debug::entry();
    connect(this, &QMenu::aboutToShow, this, &ColumnSortingMenu::_updateActions);
    connect(this, &QMenu::triggered, this, &ColumnSortingMenu::_sort);
    // These two stay for the life of the menu, and the column entries are inserted before them.
    addSeparator();
    addAction(tr("Reverse Order"), this, &ColumnSortingMenu::_revertOrder);
}

void ColumnSortingMenu::_updateActions()
{
    Debug::entry();
    for (QAction* entry : _rebuildEntries()) {
        entry->setChecked(_columnOf(entry) == _target().header()->sortIndicatorSection());
        // The group is exclusive by default, so ticking one column unticks the previous one.
        group_->addAction(entry);
    }
}

void ColumnSortingMenu::_sort(QAction* action)
{
    Debug::entry();
    QHeaderView* header = _target().header();
    // "Reverse Order" also arrives here, but its column is -1, so it is left to _revertOrder(). A
    // new column keeps the present order.
    if (const int column = _columnOf(action); column >= 0)
        header->setSortIndicator(column, header->sortIndicatorOrder());
}

void ColumnSortingMenu::_revertOrder()
{
    Debug::entry();
    QHeaderView* header = _target().header();
    const bool ascends = header->sortIndicatorOrder() == Qt::AscendingOrder;
    // The column stays the same: column 2 ascending becomes column 2 descending.
    header->setSortIndicator(header->sortIndicatorSection(), ascends ? Qt::DescendingOrder : Qt::AscendingOrder);
}
