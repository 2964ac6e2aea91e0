// The marker list's sets, markers and selection.

#include "app/markers/RefPointListWidget.h"

#include "app/markers/RefPointModel.h"
#include "digitizer/view/DataSetWidget.h"
#include "foundation/Debug.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/views/TreeView.h"

#include <algorithm>

namespace {

/// The row at the marker's position that has its id too, or -1.
int ownRow(const QList<RefPoint>& markers, const RefPoint& marker)
{
    // Both tests are needed: the id tells apart markers that share a position, and the position
    // rules out a marker that has kept its id but has been moved since.
    const auto own = std::ranges::find_if(
        markers, [&](const RefPoint& other) { return other.id() == marker.id() && other == marker; });
    return own == markers.end() ? -1 : static_cast<int>(own - markers.begin());
}

/// The marker's own row, else the first at its position, else -1.
int rowOf(const QList<RefPoint>& markers, const RefPoint& marker)
{
    const int row = ownRow(markers, marker);
    return row >= 0 ? row : static_cast<int>(markers.indexOf(marker));
}

// Edits and transformations keep the id of the marker they change, because _updateModel() uses ids
// to find the selection and the current row again.
RefPoint withId(RefPoint marker, RefPoint::Id id)
{
    marker.setId(id);
    return marker;
}

QSet<RefPoint::Id> idsOf(const QList<RefPoint>& markers)
{
    QSet<RefPoint::Id> ids;
    for (const RefPoint& marker : markers)
        ids.insert(marker.id());
    return ids;
}

/// Moves the markers with these ids one place towards `first`. They never pass each other.
template <typename Iterator>
void moveTowards(Iterator first, Iterator last, const QSet<RefPoint::Id>& ids)
{
    // With b and c chosen in a, b, c, d, b swaps with a, then c swaps with a, which gives b, c, a,
    // d. A chosen marker at `first` has nowhere to go, and chosen ones directly behind it stay
    // too, since a swap needs a neighbour that is not chosen. Going from `first` to `last` lets a
    // whole block advance together.
    for (Iterator marker = first; marker != last; ++marker) {
        if (marker != first && ids.contains(marker->id()) && !ids.contains(std::prev(marker)->id()))
            std::iter_swap(marker, std::prev(marker));
    }
}

/// The rows that have one of the ids, as few ranges as can be: Qt's time grows with the square of their number.
QItemSelection rowsWithIds(const RefPointModel& model, const QSet<RefPoint::Id>& ids)
{
    const QList<RefPoint>& markers = model.get();
    // The test of the bounds also ends the inner loop below, which asks for row + 1 even at the
    // last row.
    const auto isWanted = [&](int row) { return row < markers.size() && ids.contains(markers.at(row).id()); };

    QItemSelection selection;
    for (int row = 0; row < markers.size(); ++row) {
        if (!isWanted(row))
            continue;
        // A run of wanted rows becomes one range over all columns. Wanted rows 1, 2 and 5 give the
        // ranges 1 to 2 and 5 to 5; the outer loop goes on behind the end of each run.
        const int first = row;
        while (isWanted(row + 1))
            ++row;
        selection.select(model.index(first, 0), model.index(row, model.columnCount() - 1));
    }
    return selection;
}

} // namespace

void RefPointListWidget::setCollection(const QList<RefPoint::List>& collection)
{
    Debug::entry();
    collection_ = collection;
    for (RefPoint::List& set : collection_) {
        // The draw actions rely on a set being drawn in some way: with neither flag set, each of
        // the two would disable the other.
        set.ensureDrawn();
        for (RefPoint& marker : set)
            marker.renewId();
    }
    // The set widget must have the new sets before _showDataSet() gives it the current index. No
    // modified() is emitted here.
    dataSetWidget_->setCollection(collection_);
    _showDataSet();
}

void RefPointListWidget::setDataSetIndex(int index)
{
    if (index == dataSetIndex_)
        return;
    Debug::entry();
    // Any index is accepted. One that names no set makes points() empty, and apply() and
    // _reorder() then do nothing.
    dataSetIndex_ = index;
    _showDataSet();
}

int RefPointListWidget::dataSetOf(const RefPoint& marker) const
{
    // The first pass looks through all sets for the marker itself, the second accepts its
    // position. If sets 0 and 2 both have a marker at this position and the id belongs to the one
    // in set 2, the result is 2 even while set 0 is current; if neither has the id, it is 0.
    for (const auto findRow : {ownRow, rowOf}) {
        if (findRow(points(), marker) >= 0)
            return dataSetIndex_;
        for (int dataSet = 0; dataSet < collection_.size(); ++dataSet) {
            if (findRow(collection_.at(dataSet), marker) >= 0)
                return dataSet;
        }
    }
    return -1;
}

void RefPointListWidget::clear()
{
    Debug::entry();
    collection_.clear();
    _refreshTable({});
    clipboard_.reset();
    emit clipboardAvailable(false);
}

void RefPointListWidget::_selectDataSet(int index)
{
    Debug::entry();
    if (!hasDataSet(index))
        return;
    setDataSetIndex(index);
    emit modified();
}

void RefPointListWidget::_addDataSet()
{
    Debug::entry();
    collection_.append(RefPoint::List());
    // The index is set directly, not by setDataSetIndex(), because the set widget has to receive
    // the longer collection before the new index.
    dataSetIndex_ = static_cast<int>(collection_.size()) - 1;
    dataSetWidget_->setCollection(collection_);
    _showDataSet();
    emit modified();
}

void RefPointListWidget::_removeDataSet()
{
    Debug::entry();
    // The last remaining set cannot be removed.
    if (!hasDataSet(dataSetIndex_) || collection_.size() < 2)
        return;
    const QString question = tr("Remove current data set ?\nWarning: all associated markers will be definitly lost");
    if (!QuestionDialog(this, question).exec())
        return;

    collection_.removeAt(dataSetIndex_);
    // The set that follows moves into the gap. Removing index 0 of 3 keeps index 0, while removing
    // index 2 gives min(2, 1) = 1. Both signals come after this, so their receivers see the new
    // indexes.
    dataSetIndex_ = std::min(dataSetIndex_, static_cast<int>(collection_.size()) - 1);
    dataSetWidget_->setCollection(collection_);
    _showDataSet();
    emit dataSetRemoved();
    emit modified();
}

int RefPointListWidget::index(const RefPoint& marker) const
{
    return rowOf(points(), marker);
}

// The adding, removing and replacing of markers in the current set come together here. Applying
// the returned edit takes the change back; an empty result means that nothing was done. Unlike
// _reorder(), this does not emit modified().
MarkerEdit RefPointListWidget::apply(const MarkerEdit& edit)
{
    if (!hasDataSet(dataSetIndex_) || edit.isEmpty())
        return {};
    const MarkerEdit inverse = edit.applyTo(collection_[dataSetIndex_]);
    // The set has changed, but the model still holds the old copy, so the selected ids can be read
    // from it. Ids of markers that are gone simply match no row afterwards.
    _refreshTable(_selectedIds());
    return inverse;
}

MarkerEdit RefPointListWidget::add(const RefPoint& marker)
{
    Debug::entry();
    // A copy of a marker is a new one, whatever id it brings.
    const RefPoint added = withId(marker, RefPoint::NoId);
    // Without an id of its own, the marker is looked up by position. A marker found there is
    // replaced and passes on its id; otherwise the new one is inserted without a row.
    return contains(added) ? replace(added, added) : apply({.inserted = {{added}}});
}

MarkerEdit RefPointListWidget::add(int row, const RefPoint& marker)
{
    Debug::entry();
    if (row < 0 || row >= points().size())
        return add(marker);
    // No marker is looked up by position here, so inserting before an existing row can leave two
    // markers at the same place.
    return apply({.inserted = {{withId(marker, RefPoint::NoId), row}}});
}

MarkerEdit RefPointListWidget::remove(const RefPoint& marker)
{
    Debug::entry();
    const int row = index(marker);
    // The id comes from the row that was found, because the given marker may have matched by
    // position alone and carry another id.
    return row < 0 ? MarkerEdit() : apply({.removed = {points().at(row).id()}});
}

MarkerEdit RefPointListWidget::replace(const RefPoint& oldMarker, const RefPoint& newMarker)
{
    Debug::entry();
    const int row = index(oldMarker);
    return row < 0 ? MarkerEdit() : apply({.replaced = {withId(newMarker, points().at(row).id())}});
}

bool RefPointListWidget::replace(int dataSet, const RefPoint& oldMarker, const RefPoint& newMarker)
{
    // The current set goes through an edit so that the table is refreshed. A set that is not shown
    // is changed in place below.
    if (dataSet == dataSetIndex_)
        return !replace(oldMarker, newMarker).isEmpty();

    // An index that names no set gives an empty list and so row -1, which keeps the write access
    // below within bounds.
    const int row = rowOf(collection_.value(dataSet), oldMarker);
    if (row < 0)
        return false;
    RefPoint& marker = collection_[dataSet][row];
    marker = withId(newMarker, marker.id());
    return true;
}

void RefPointListWidget::transformAll(const std::function<RefPoint(const RefPoint&)>& transform)
{
    Debug::entry();
    for (RefPoint::List& set : collection_) {
        // The id that the function returns is ignored in favour of the old one, so the selection
        // survives even if every position changes.
        for (RefPoint& marker : set)
            marker = withId(transform(marker), marker.id());
    }
    _refreshTable(_selectedIds());
}

void RefPointListWidget::movePointsUp(const RefPoint::List& markers)
{
    Debug::entry();
    const Ids ids = idsOf(markers);
    // Markers are matched by id alone; ids that are not in the set have no effect. The same ids
    // are then selected.
    _reorder(ids, [&](RefPoint::List& set) { moveTowards(set.begin(), set.end(), ids); });
}

void RefPointListWidget::movePointsDown(const RefPoint::List& markers)
{
    Debug::entry();
    const Ids ids = idsOf(markers);
    // Reverse iterators make the last row the `first` one, so the same function moves markers down
    // and starts with the lowest.
    _reorder(ids, [&](RefPoint::List& set) { moveTowards(set.rbegin(), set.rend(), ids); });
}

void RefPointListWidget::_sort()
{
    Debug::entry();
    // Markers that compare as equal keep their present order.
    _reorder(_selectedIds(), [](RefPoint::List& set) { std::stable_sort(set.begin(), set.end()); });
}

void RefPointListWidget::_reorder(const Ids& selected, const std::function<void(RefPoint::List&)>& reorder)
{
    if (!hasDataSet(dataSetIndex_))
        return;
    reorder(collection_[dataSetIndex_]);
    _refreshTable(selected);
    emit modified();
}

RefPoint::List RefPointListWidget::selection() const
{
    RefPoint::List markers;
    for (const int row : _selectedRows())
        markers.append(model_->get().at(row));
    return markers;
}

bool RefPointListWidget::hasSelection() const
{
    return view_->selectionModel()->hasSelection();
}

void RefPointListWidget::clearSelection()
{
    view_->clearSelection();
}

bool RefPointListWidget::select(const RefPoint& marker)
{
    Debug::entry();
    const int dataSet = dataSetOf(marker);
    if (dataSet < 0)
        return false;
    // The test avoids a needless modified(). Both dataSetOf() and index() prefer the marker with
    // the id to one at its position, so the row below is that of the marker found here.
    if (dataSet != dataSetIndex_)
        _selectDataSet(dataSet);

    view_->selectionModel()->setCurrentIndex(_cellOfRow(index(marker)),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

void RefPointListWidget::copy(const RefPoint& marker)
{
    Debug::entry();
    clipboard_ = marker;
    emit clipboardAvailable(true);
}

void RefPointListWidget::setValid(bool valid)
{
    model_->setValid(valid);
    view_->viewport()->update();
}

void RefPointListWidget::_showDataSet()
{
    {
        // Without the blocker, an index set from code could come back as the user's choice,
        // through _selectDataSet(), and emit modified().
        const QSignalBlocker blocker(dataSetWidget_);
        dataSetWidget_->setCurrentIndex(dataSetIndex_);
    }
    _refreshTable({});
}

void RefPointListWidget::_refreshTable(const Ids& selected)
{
    _updateModel(selected, [this] { model_->set(points()); });
}

void RefPointListWidget::_updateModel(const Ids& selected, const std::function<void()>& change)
{
    // Left to itself, the view would find its rows again by position, which moves and which markers can share.
    QItemSelectionModel* selectionModel = view_->selectionModel();
    const bool hadSelection = hasSelection();
    // The selection and the current marker must be noted before clear() below drops both.
    const RefPoint::Id current = _currentMarker().value_or(RefPoint()).id();
    {
        // Receivers are spared the states in between, but the view is not told of the changes
        // either. That is why the repaint, updateActions() and selectionChanged() follow by hand.
        const QSignalBlocker blocker(selectionModel);
        selectionModel->clear();
        change();

        const QList<RefPoint>& markers = model_->get();
        const auto currentRow = std::ranges::find(markers, current, &RefPoint::id) - markers.begin();
        // The current row is set without touching the selection, as it may lie outside it. If its
        // marker is gone, the search ends at the row count, which names no row.
        selectionModel->setCurrentIndex(_cellOfRow(static_cast<int>(currentRow)), QItemSelectionModel::NoUpdate);
        selectionModel->select(rowsWithIds(*model_, selected), QItemSelectionModel::ClearAndSelect);
    }
    view_->resizeColumns();
    view_->viewport()->update();
    updateActions();
    // The signal is sent even if the same markers are selected again, since their values may have
    // changed. It is left out when nothing was selected before or after.
    if (hadSelection || hasSelection())
        emit selectionChanged();
}

QModelIndex RefPointListWidget::_cellOfRow(int row) const
{
    // The view does not scroll to a cell of a hidden column.
    int column = 0;
    // If column 0 is hidden and column 1 is not, the result is column 1. The last column is taken
    // without a test.
    while (column < model_->columnCount() - 1 && view_->isColumnHidden(column))
        ++column;
    return model_->index(row, column);
}

QList<int> RefPointListWidget::_selectedRows() const
{
    QList<int> rows;
    for (const QItemSelectionRange& range : view_->selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // Ranges come in no certain order, and several may cover different cells of one row. Ranges 4
    // to 5 and 1 to 2 give 1, 2, 4, 5; sorting must come first because unique() drops only
    // neighbouring duplicates.
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

RefPointListWidget::Ids RefPointListWidget::_selectedIds() const
{
    return idsOf(selection());
}

std::optional<RefPoint> RefPointListWidget::_currentMarker() const
{
    // The current row is independent of the selection, so there can be a current marker with
    // nothing selected.
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? std::optional(model_->get(current)) : std::nullopt;
}
