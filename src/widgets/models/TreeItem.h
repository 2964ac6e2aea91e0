#pragma once

#include "widgets/models/TreeItemBase.h"

#include <QList>

#include <algorithm>
#include <memory>
#include <vector>

/// A value of a TreeModel with the items below it, which it owns.
template <typename T>
class TreeItem : public TreeItemBase
{
public:
    using List = QList<T>;

    /// Makes a root.
    explicit TreeItem(Map& map) : TreeItemBase(map, RootId) {}

    const T& get() const { return value_; }
    void set(const T& value) { value_ = value; }

    bool hasParent() const { return parent_ != nullptr; }
    /// Null for the root.
    const TreeItem* parent() const { return parent_; }
    /// The position among the parent's children.
    int row() const { return row_; }

    int childCount() const { return static_cast<int>(children_.size()); }
    /// The row must exist.
    const TreeItem& child(int row) const { return *children_[row]; }

    /// Removes the child with its subtree. False when there is no such row.
    bool removeChild(int row)
    {
        if (row < 0 || row >= childCount())
            return false;
        children_.erase(children_.begin() + row);
        _numberRows();
        return true;
    }

    /// The values of all the items below this one, in display order.
    List children() const
    {
        List values;
        for (const auto& child : children_)
            values << child->value_ << child->children();
        return values;
    }

    /// The first item, from this one down, that holds the value; or null.
    TreeItem* find(const T& value) { return value_ == value ? this : findBelow(value); }
    TreeItem* findBelow(const T& value) const
    {
        for (const auto& child : children_) {
            if (TreeItem* found = child->find(value))
                return found;
        }
        return nullptr;
    }

    /// Places the value under the first item whose child it is. The root also takes what no other item does.
    bool add(const T& value)
    {
        if (!value.isChild(value_)) {
            if (std::any_of(children_.begin(), children_.end(), [&](const auto& child) { return child->add(value); }))
                return true;
            if (hasParent())
                return false;
        }
        children_.emplace_back(new TreeItem(this, value));
        return true;
    }

    /// The items below take their equal values out of the list. An item whose value has to be placed anew is removed,
    /// and the value stays in the list.
    void merge(List& values)
    {
        _keepChildren([&](TreeItem& child) {
            // Placing a top-level branch anew would lose the children that the list does not name.
            const bool isTopLevelBranch = !hasParent() && child.childCount() > 0;
            const qsizetype position = values.indexOf(child.value_);
            if (position >= 0) {
                if (!isTopLevelBranch && !values.at(position).isChild(value_))
                    return false;
                child.value_ = values.takeAt(position);
            }
            child.merge(values);
            return true;
        });
    }

    /// Like merge(), and removes the items whose values are not in the list.
    void update(List& values)
    {
        _keepChildren([&](TreeItem& child) {
            const qsizetype position = values.indexOf(child.value_);
            if (position < 0 || !values.at(position).isChild(value_))
                return false;
            child.value_ = values.takeAt(position);
            child.update(values);
            return true;
        });
    }

    /// Removes one item, with its subtree, for each of the values, which it takes out of the list.
    void remove(List& values)
    {
        _keepChildren([&](const TreeItem& child) { return !values.removeOne(child.value_); });
        for (const auto& child : children_)
            child->remove(values);
    }

    /// Sorts every level below this item. The functor compares two values.
    template <typename Less>
    void sort(const Less& less)
    {
        std::stable_sort(children_.begin(), children_.end(),
                         [&](const auto& first, const auto& second) { return less(first->value_, second->value_); });
        _numberRows();
        for (const auto& child : children_)
            child->sort(less);
    }

private:
    TreeItem(const TreeItem* parent, const T& value)
        : TreeItemBase(parent->_map(), _nextId()), parent_(parent), row_(parent->childCount()), value_(value)
    {
    }

    /// Asks for each child in row order, and removes those that the predicate refuses.
    template <typename Predicate>
    void _keepChildren(Predicate keeps)
    {
        for (auto& child : children_) {
            if (!keeps(*child))
                child.reset();
        }
        std::erase(children_, nullptr);
        _numberRows();
    }

    void _numberRows()
    {
        for (int row = 0; row < childCount(); ++row)
            children_[row]->row_ = row;
    }

    const TreeItem* parent_ = nullptr;
    int row_ = 0;
    T value_{};
    std::vector<std::unique_ptr<TreeItem>> children_;
};
