/*
 * Remakes the entries whenever the menu is about to show, ticks those of the visible columns, and
 * applies a click to the view at once.
 */
#include "widgets/views/ColumnSelectionMenu.h"

#include "foundation/Debug.h"
#include "widgets/views/TreeView.h"

ColumnSelectionMenu::ColumnSelectionMenu(QWidget* parent, QTreeView* target, const QString& title)
    : ColumnMenu(parent, target, title), Counter("ColumnSelectionMenu")
{
    Debug::entry();
    connect(this, &QMenu::aboutToShow, this, &ColumnSelectionMenu::_updateActions);
    connect(this, &QMenu::triggered, this, &ColumnSelectionMenu::_updateSelectedColumns);
}

void ColumnSelectionMenu::_updateActions()
{
    Debug::entry();
    QList<QAction*> shown;
    for (QAction* entry : _rebuildEntries()) {
        entry->setChecked(!_target().isColumnHidden(_columnOf(entry)));
        if (entry->isChecked())
            shown.append(entry);
    }
    // A disabled entry cannot be unticked, so one column remains. With two columns shown, both
    // entries stay enabled.
    if (shown.size() == 1)
        shown.first()->setEnabled(false);
}

void ColumnSelectionMenu::_updateSelectedColumns(QAction* action)
{
    Debug::entry();
    const int column = _columnOf(action);
    if (column < 0)
        return;
    // The entry has already been toggled when triggered() arrives, so its check mark is the wanted
    // state.
    _target().setColumnHidden(column, !action->isChecked());
    // A plain QTreeView has no mask to save, and its column is just shown or hidden.
    if (auto* view = qobject_cast<TreeView*>(&_target()))
        view->saveMask();
}
