#pragma once

#include "widgets/models/ValueModel.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

/// A flat list of values, one row each. `Equal` decides what is the same value; `Less` only names the values' order.
///
/// A concrete model supplies columnCount(), data() and _sort(), which sorts _values() or does nothing, and _hash() if
/// it can grow long. Arguments are taken by value, so that they may come from get().
template <typename T, typename Equal = std::equal_to<T>, typename Less = std::less<T>>
class ListModel : public ValueModel<T, Equal>
{
    using Values = ValueModel<T, Equal>;
    using Lookup = typename Values::Lookup;

public:
    using List = QList<T>;

    explicit ListModel(QObject* parent = nullptr) : Values(parent) {}

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
    {
        return this->hasIndex(row, column, parent) ? this->createIndex(row, column) : QModelIndex();
    }

    /// The first row that holds an equal value, or an invalid index.
    QModelIndex index(const T& value, int column = 0) const
    {
        return index(static_cast<int>(this->_lookup(values_).find(value)), column, QModelIndex());
    }

    using QObject::parent;
    QModelIndex parent(const QModelIndex&) const override { return {}; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(values_.size());
    }

    using Values::get;
    const List& get() const { return values_; }

    /// Each value overwrites the first equal one, or is appended. Sorts.
    void add(const T& value) { add(List{value}); }
    void add(List values)
    {
        if (!values.isEmpty())
            _rearrangeAndSort([&] { _add(values); });
    }

    /// Puts the values before the index's row, and does not sort. At an invalid index it adds them.
    void insert(const QModelIndex& index, const T& value) { insert(index, List{value}); }
    void insert(const QModelIndex& index, List values)
    {
        if (index.isValid())
            this->_rearrange([&] { _insert(index.row(), values); });
        else
            _rearrangeAndSort([&] { _add(values); });
    }

    /// The row takes the value and stays selected. Does not sort. Adds the value when there is no such row.
    void replace(const QModelIndex& index, T value)
    {
        if (!this->contains(index))
            return add(value);

        this->_changeInPlace([&] {
            if (this->_erase(this->_selection(), {get(index)}) > 0)
                this->_selection().append(value);
            values_[index.row()] = value;
        });
    }

    /// Removes every equal value, from the selection too. Does not sort.
    void remove(const T& value) { remove(List{value}); }
    void remove(List values)
    {
        if (!values.isEmpty())
            this->_rearrange([&] { _remove(values); });
    }

    void clear() { set(List()); }

    /// Like set(), but the values that were there already keep their rows until the sort, and those that go leave the
    /// selection.
    void update(List values)
    {
        _rearrangeAndSort([&] { _update(values); });
    }

    /// Replaces all the values, and sorts.
    void set(List values)
    {
        _rearrangeAndSort([&] { values_ = std::move(values); });
    }

protected:
    /// For _sort().
    List& _values() { return values_; }

private:
    const T* _valueAt(const QModelIndex& index) const final
    {
        return index.isValid() && index.row() < values_.size() ? &values_.at(index.row()) : nullptr;
    }

    QModelIndexList _locate(const List& values) const final
    {
        Lookup rows = this->_lookup(values_);
        QModelIndexList indexes;
        indexes.reserve(values.size());
        for (const T& value : values)
            indexes.append(index(static_cast<int>(rows.find(value)), 0, QModelIndex()));
        return indexes;
    }

    void _rearrangeAndSort(const std::function<void()>& change)
    {
        this->_rearrange([&] {
            change();
            this->_sort();
        });
    }

    void _add(const List& values)
    {
        Lookup rows = this->_lookup(values_);
        for (const T& value : values) {
            if (const qsizetype row = rows.find(value); row != Lookup::NotFound)
                values_[row] = value;
            else
                values_.append(value);
        }
    }

    void _insert(qsizetype row, const List& values)
    {
        const qsizetype count = values_.size();
        values_.append(values);
        std::rotate(values_.begin() + std::min(row, count), values_.begin() + count, values_.end());
    }

    void _remove(const List& values)
    {
        this->_erase(values_, values);
        this->_erase(this->_selection(), values);
    }

    void _update(const List& incoming)
    {
        Lookup lookup = this->_lookup(incoming);
        std::vector<bool> taken(incoming.size());
        List kept;
        for (const T& value : std::as_const(values_)) {
            const qsizetype position = lookup.find(value, [&](qsizetype candidate) { return !taken[candidate]; });
            if (position != Lookup::NotFound) {
                taken[position] = true;
                kept.append(incoming.at(position));
            }
        }

        List fresh;
        for (qsizetype position = 0; position < incoming.size(); ++position) {
            if (!taken[position])
                fresh.append(incoming.at(position));
        }

        this->_erase(values_, incoming);
        this->_erase(this->_selection(), std::exchange(values_, kept));
        _add(fresh);
    }

    List values_;
};
