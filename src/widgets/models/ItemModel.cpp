#include "widgets/models/ItemModel.h"

#include "foundation/Debug.h"

ItemModel::ItemModel(QObject* parent) : QAbstractItemModel(parent)
{
    Debug::entry();
}

Qt::ItemFlags ItemModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ItemModel::sort(int column, Qt::SortOrder order)
{
    Debug::line(1, "ItemModel::sort - column: ", column, " order: ", static_cast<int>(order));
    sortColumn_ = column;
    sortOrder_ = order;
    _rearrange([this] { _sort(); });
}

QModelIndexList ItemModel::indexes(int column, const QModelIndex& parent) const
{
    QModelIndexList found;
    for (int row = 0, rows = rowCount(parent); row < rows; ++row) {
        if (const QModelIndex cell = index(row, column, parent); cell.isValid())
            found << cell << indexes(column, index(row, 0, parent));
    }
    return found;
}

void ItemModel::_rearrange(const std::function<void()>& change)
{
    _changeInPlace([&] {
        // Only now is the list complete: selection models make their persistent indexes on the first signal.
        const QModelIndexList before = persistentIndexList();
        const Tracker tracker = _track(before);
        change();

        QModelIndexList after = tracker();
        for (qsizetype i = 0; i < after.size(); ++i)
            after[i] = after[i].siblingAtColumn(before[i].column());
        changePersistentIndexList(before, after);
    });
}

void ItemModel::_changeInPlace(const std::function<void()>& change)
{
    // Columns never move. Told so, a selection model follows one index for each row instead of one for each cell.
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    change();
    emit layoutChanged({}, VerticalSortHint);
}
