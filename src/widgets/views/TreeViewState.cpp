// How a tree view keeps its selection, current row and expanded rows while its model rearranges itself.

#include "widgets/views/TreeView.h"

#include "foundation/Debug.h"
#include "widgets/models/ItemModel.h"

#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

/// The whole rows, neighbours joined: a selection model is slow with many ranges.
QItemSelection rowRanges(QModelIndexList rows, int lastColumn)
{
    const auto place = [](const QModelIndex& row) { return std::pair(row.parent(), row.row()); };
    std::sort(rows.begin(), rows.end(),
              [&](const auto& first, const auto& second) { return place(first) < place(second); });
    const auto isGap = [](const QModelIndex& above, const QModelIndex& below) {
        return above.parent() != below.parent() || above.row() + 1 < below.row();
    };

    QItemSelection ranges;
    for (auto top = rows.cbegin(); top != rows.cend();) {
        const auto bottom = std::min(std::adjacent_find(top, rows.cend(), isGap), rows.cend() - 1);
        ranges.select(*top, bottom->siblingAtColumn(lastColumn));
        top = bottom + 1;
    }
    return ranges;
}

} // namespace

void TreeView::setModel(QAbstractItemModel* model)
{
    Debug::entry();
    for (const QMetaObject::Connection& connection : std::exchange(modelConnections_, {}))
        disconnect(connection);
    QTreeView::setModel(model);
    updateMask();

    itemModel_ = qobject_cast<ItemModel*>(model);
    if (!itemModel_)
        return;

    const auto keep = [this](auto store, auto restore) {
        modelConnections_ << connect(itemModel_, &ItemModel::layoutAboutToBeChanged, this, store)
                          << connect(itemModel_, &ItemModel::layoutChanged, this, restore);
    };
    keep(&TreeView::storeSelectedIndexes, &TreeView::restoreSelectedIndexes);
    if (itemModel_->supportsExpandedIndexes())
        keep(&TreeView::storeExpandedIndexes, &TreeView::restoreExpandedIndexes);
    modelConnections_ << connect(itemModel_, &ItemModel::layoutChanged, this, &TreeView::_forgetGoneRows);
}

void TreeView::_forgetGoneRows()
{
    // Qt deletes the editor of a row that has gone, but stays in the editing state and would never open another.
    if (state() == EditingState && !isPersistentEditorOpen(currentIndex()))
        setState(NoState);
    if (!hoveredIndex_.isValid())
        _setHoveredIndex(QModelIndex());
}

void TreeView::storeSelectedIndexes()
{
    if (!itemModel_ || !selectionModel())
        return;

    // selectedRows() would test every row against every range.
    QModelIndexList rows = selectionModel()->selectedIndexes();
    rows.removeIf([](const QModelIndex& cell) { return cell.column() > 0; });
    itemModel_->setSelectedIndexes(rows);
    itemModel_->setCurrentIndex(currentIndex());
    hadSelection_ = !rows.isEmpty();
    hadCurrentIndex_ = currentIndex().isValid();
}

void TreeView::restoreSelectedIndexes()
{
    QItemSelectionModel* selection = selectionModel();
    if (!itemModel_ || !selection)
        return;

    // The current cell has followed its row. Moving it to column 0 would scroll the view and close its editor.
    const QModelIndex current = itemModel_->currentIndex();
    const bool currentMoves = current != currentIndex().siblingAtColumn(0);
    selection->select(rowRanges(itemModel_->selectedIndexes(), _columnCount() - 1),
                      QItemSelectionModel::ClearAndSelect);
    if (currentMoves)
        selection->setCurrentIndex(current, QItemSelectionModel::Current);

    // A selection model is silent about rows that moved or went in a layout change, but its listeners must know.
    if (std::exchange(hadSelection_, false))
        emit selection->selectionChanged({}, {});
    if (std::exchange(hadCurrentIndex_, false) && !currentMoves && !current.isValid())
        emit selection->currentChanged({}, {});
}

void TreeView::storeExpandedIndexes()
{
    if (!itemModel_)
        return;
    QModelIndexList rows = itemModel_->indexes();
    rows.removeIf([this](const QModelIndex& row) { return !isExpanded(row); });
    itemModel_->setExpandedIndexes(rows);
    scrollPosition_ = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TreeView::restoreExpandedIndexes()
{
    if (!itemModel_)
        return;
    collapseAll();
    for (const QModelIndex& row : itemModel_->expandedIndexes())
        expand(row);
    horizontalScrollBar()->setValue(scrollPosition_.x());
    verticalScrollBar()->setValue(scrollPosition_.y());
}
