/*
 * Remakes the column entries of a menu from the header of its target view whenever a derived menu
 * asks for it.
 */
#include "widgets/views/ColumnMenu.h"

#include <QHeaderView>
#include <QTreeView>

#include <utility>

ColumnMenu::ColumnMenu(QWidget* parent, QTreeView* target, const QString& title) : QMenu(title, parent), target_(target)
{
}

const QList<QAction*>& ColumnMenu::_rebuildEntries()
{
    qDeleteAll(std::exchange(entries_, {}));
    for (int column = 0; column < target_->header()->count(); ++column) {
        // An empty title at column 1 gives the entry "Column 2".
        const QString title = target_->model()->headerData(column, Qt::Horizontal).toString();
        auto* entry = new QAction(title.isEmpty() ? tr("Column %1").arg(column + 1) : title, this);
        entry->setCheckable(true);
        entries_.append(entry);
    }
    // The old entries are gone by now, so the first action is one of the menu's others. In an
    // empty menu it is null, and the entries are appended.
    insertActions(actions().value(0), entries_);
    return entries_;
}
