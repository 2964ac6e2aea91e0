#pragma once

#include "widgets/models/TreeItem.h"
#include "widgets/models/ValueModel.h"

/// A tree built from a flat list of values: `value.isChild(parent)` says where each one belongs.
///
/// T also needs operator==, and an operator< that puts parents before their children. A concrete model supplies
/// columnCount(), data() and _sort(), which calls _root().sort() or does nothing.
template <typename T>
class TreeModel : public ValueModel<T>
{
public:
    using List = QList<T>;
    using Item = TreeItem<T>;

    explicit TreeModel(QObject* parent = nullptr) : ValueModel<T>(parent) {}

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
    {
        return this->hasIndex(row, column, parent) ? _indexOf(&_find(parent).child(row), column) : QModelIndex();
    }

    /// The first row in display order, from the parent down, that holds the value; or an invalid index.
    QModelIndex index(const T& value, const QModelIndex& parent = QModelIndex()) const
    {
        const Item& item = _find(parent);
        return parent.isValid() && item.get() == value ? parent : _indexOf(item.findBelow(value));
    }

    using QObject::parent;
    QModelIndex parent(const QModelIndex& index) const override { return _indexOf(_find(index).parent()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.column() > 0 ? 0 : _find(parent).childCount();
    }

    /// The values of all the rows below, in display order.
    List children(const QModelIndex& parent = QModelIndex()) const { return _find(parent).children(); }
    List children(const T& value) const
    {
        const Item* item = root_->findBelow(value);
        return item ? item->children() : List();
    }

    /// Each value overwrites an equal one, or is placed under its parent if that is there by then. Sorts.
    void add(const T& value) { add(List{value}); }
    void add(List values)
    {
        if (values.isEmpty())
            return;
        this->_rearrange([&] {
            root_->merge(values);
            _addAndSort(values);
        });
    }

    /// Makes the tree hold exactly these values, in whatever order they come. Sorts.
    void update(List values)
    {
        if (values.isEmpty())
            return clear();
        this->_rearrange([&] {
            std::sort(values.begin(), values.end());
            root_->update(values);
            _addAndSort(values);
        });
    }

    /// Removes the values with their subtrees, and builds the tree again from the rest. Sorts.
    void remove(const T& value) { remove(List{value}); }
    void remove(List values)
    {
        if (values.isEmpty())
            return;
        this->_rearrange([&] {
            this->_erase(this->_selection(), values);
            root_->remove(values);
            _rebuild();
        });
    }

    void clear()
    {
        this->_rearrange([this] { _resetRoot(); });
    }

    /// The first item that holds the old value takes the new one. Emits nothing and does not sort.
    bool replace(const T& old, const T& value)
    {
        Item* item = root_->find(old);
        if (item)
            item->set(value);
        return item != nullptr;
    }

    bool supportsExpandedIndexes() const override { return true; }
    void clearExpandedIndexes() override { expanded_.clear(); }
    void setExpandedIndexes(const QModelIndexList& indexes) override { expanded_ = this->get(indexes); }
    void setIndexExpanded(const QModelIndex& index, bool expanded) override { this->_mark(expanded_, index, expanded); }
    QModelIndexList expandedIndexes() const override { return this->_presentIndexes(expanded_); }

protected:
    /// For _sort().
    Item& _root() { return *root_; }

private:
    const T* _valueAt(const QModelIndex& index) const final { return index.isValid() ? &_find(index).get() : nullptr; }

    QModelIndexList _locate(const List& values) const final
    {
        const List present = children();
        const QModelIndexList rows = this->indexes();
        auto lookup = this->_lookup(present);
        QModelIndexList found;
        for (const T& value : values)
            found.append(rows.value(lookup.find(value)));
        return found;
    }

    /// The root for an invalid index, and for one whose item has gone.
    const Item& _find(const QModelIndex& index) const
    {
        const int id = index.isValid() ? static_cast<int>(index.internalId()) : Item::RootId;
        return *static_cast<const Item*>(items_.value(id, root_.get()));
    }

    /// Invalid for null and for the root.
    QModelIndex _indexOf(const Item* item, int column = 0) const
    {
        if (!item || !item->hasParent())
            return {};
        return this->createIndex(item->row(), column, static_cast<quintptr>(item->id()));
    }

    void _addAndSort(const List& values)
    {
        for (const T& value : values)
            root_->add(value);
        this->_sort();
    }

    void _resetRoot() { root_ = std::make_unique<Item>(items_); }

    void _rebuild()
    {
        const List values = children();
        _resetRoot();
        _addAndSort(values);
    }

    /// Before the root, whose items leave it when they are destroyed.
    TreeItemBase::Map items_;
    std::unique_ptr<Item> root_ = std::make_unique<Item>(items_);
    List expanded_;
};
