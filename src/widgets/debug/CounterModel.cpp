#include "widgets/debug/CounterModel.h"

#include <algorithm>

class CounterModel::SortFTor : public ItemModel::SortFTor
{
public:
    using ItemModel::SortFTor::SortFTor;

    bool operator()(const CounterPair& left, const CounterPair& right) const
    {
        const auto [first, second] = _operands(left, right);
        return column() == CountColumn ? first.second < second.second : first.first < second.first;
    }
};

QVariant CounterModel::data(const QModelIndex& index, int role) const
{
    if (!contains(index) || role != Qt::DisplayRole)
        return {};

    const auto [name, count] = get(index);
    return index.column() == CountColumn ? QVariant(count) : QVariant(name);
}

QVariant CounterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return QVariantList{tr("Name"), tr("Counts")}.value(section);
}

void CounterModel::_sort(int column, Qt::SortOrder order)
{
    std::stable_sort(_values().begin(), _values().end(), SortFTor(column, order));
}
