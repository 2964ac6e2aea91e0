#pragma once

#include <QAbstractItemModel>

#include <functional>
#include <utility>

/// A model that remembers how it is sorted, and in which a view can park its state while the rows are rearranged.
///
/// Every change is announced by layoutAboutToBeChanged() and layoutChanged(). Persistent indexes follow their values,
/// and become invalid when the value has gone.
class ItemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    /// The base of the functors with which the concrete models sort.
    class SortFTor
    {
    public:
        SortFTor(int column, Qt::SortOrder order) : column_(column), order_(order) {}

        int column() const { return column_; }
        Qt::SortOrder order() const { return order_; }

    protected:
        /// The operands for an ascending comparison: exchanged when the order is descending.
        template <typename T>
        std::pair<const T&, const T&> _operands(const T& first, const T& second) const
        {
            if (order_ == Qt::DescendingOrder)
                return {second, first};
            return {first, second};
        }

    private:
        int column_;
        Qt::SortOrder order_;
    };

    explicit ItemModel(QObject* parent = nullptr);

    /// Enabled and selectable for a valid index.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    /// Sorts again by the stored column and order.
    void sort() { sort(sortColumn_, sortOrder_); }

    /// Every index of the column below the parent, depth first.
    QModelIndexList indexes(int column = 0, const QModelIndex& parent = QModelIndex()) const;

    /// The parked state is kept by value. It is not the view's live state: ask the view for that.
    virtual void clearSelectedIndexes() = 0;
    virtual void setSelectedIndexes(const QModelIndexList& indexes) = 0;
    virtual void setIndexSelected(const QModelIndex& index, bool selected) = 0;
    virtual QModelIndexList selectedIndexes() const = 0;

    virtual void clearCurrentIndex() = 0;
    virtual void setCurrentIndex(const QModelIndex& index) = 0;
    virtual QModelIndex currentIndex() const = 0;

    virtual bool supportsExpandedIndexes() const { return false; }
    virtual void clearExpandedIndexes() {}
    virtual void setExpandedIndexes(const QModelIndexList&) {}
    virtual void setIndexExpanded(const QModelIndex&, bool) {}
    virtual QModelIndexList expandedIndexes() const { return {}; }

protected:
    /// Tells where the rows that were tracked are now, one index for each: invalid for a row that has gone.
    using Tracker = std::function<QModelIndexList()>;

    /// Rearranges the values. Called only between the layout signals.
    virtual void _sort(int column, Qt::SortOrder order) = 0;
    void _sort() { _sort(sortColumn_, sortOrder_); }

    /// Runs a change that adds, removes or moves rows between the layout signals.
    void _rearrange(const std::function<void()>& change);
    /// Runs a change that leaves every row in its place between the layout signals.
    void _changeInPlace(const std::function<void()>& change);

    virtual Tracker _track(const QModelIndexList& indexes) const = 0;

private:
    int sortColumn_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
