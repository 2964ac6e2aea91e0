#pragma once

#include "widgets/models/ItemModel.h"
#include "widgets/models/ValueLookup.h"

#include <optional>

/// What ListModel and TreeModel share: each row is a value of type T, and a view's state is parked as values.
template <typename T, typename Equal = std::equal_to<T>>
class ValueModel : public ItemModel
{
public:
    using List = QList<T>;

    explicit ValueModel(QObject* parent = nullptr) : ItemModel(parent) {}

    bool contains(const QModelIndex& index) const { return _valueAt(index) != nullptr; }

    /// T() for an index that the model does not contain.
    T get(const QModelIndex& index) const
    {
        const T* value = _valueAt(index);
        return value ? *value : T();
    }

    /// The values of those indexes that the model contains.
    List get(const QModelIndexList& indexes) const
    {
        List values;
        for (const QModelIndex& index : indexes) {
            if (const T* value = _valueAt(index))
                values.append(*value);
        }
        return values;
    }

    void clearSelectedIndexes() override { selection_.clear(); }
    void setSelectedIndexes(const QModelIndexList& indexes) override { selection_ = get(indexes); }
    void setIndexSelected(const QModelIndex& index, bool selected) override { _mark(selection_, index, selected); }
    QModelIndexList selectedIndexes() const override { return _presentIndexes(selection_); }

    void clearCurrentIndex() override { current_.reset(); }
    void setCurrentIndex(const QModelIndex& index) override
    {
        current_ = contains(index) ? std::optional<T>(get(index)) : std::nullopt;
    }
    QModelIndex currentIndex() const override { return current_ ? _locate({*current_}).first() : QModelIndex(); }

protected:
    using Lookup = ValueLookup<T, Equal>;

    /// Null for an index that the model does not contain.
    virtual const T* _valueAt(const QModelIndex& index) const = 0;
    /// For each value the first row that holds it, at column 0, or an invalid index.
    virtual QModelIndexList _locate(const List& values) const = 0;

    /// A number that is the same for equal values. A model of thousands of rows overrides this: without it, an
    /// operation on many values compares each of them with every row.
    virtual size_t _hash(const T&) const { return 0; }

    Lookup _lookup(const List& values) const
    {
        return Lookup(values, [this](const T& value) { return _hash(value); });
    }

    /// Erases every entry that is equal to one of the unwanted values. Gives the number of entries erased.
    qsizetype _erase(List& entries, const List& unwanted) const
    {
        Lookup lookup = _lookup(unwanted);
        return entries.removeIf([&](const T& entry) { return lookup.contains(entry); });
    }

    /// Appends the row's value to the marked ones, or erases it from them.
    void _mark(List& marked, const QModelIndex& index, bool on) const
    {
        const T* value = _valueAt(index);
        if (value && on)
            marked.append(*value);
        else if (value)
            _erase(marked, {*value});
    }

    QModelIndexList _presentIndexes(const List& values) const
    {
        QModelIndexList indexes = _locate(values);
        indexes.removeAll(QModelIndex());
        return indexes;
    }

    List& _selection() { return selection_; }

private:
    Tracker _track(const QModelIndexList& indexes) const final
    {
        List values;
        values.reserve(indexes.size());
        for (const QModelIndex& index : indexes)
            values.append(get(index));
        return [this, values] { return _locate(values); };
    }

    List selection_;
    std::optional<T> current_;
};
