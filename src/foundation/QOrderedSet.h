#pragma once

#include <QList>
#include <QMap>

#include <variant>

/// Values in ascending order, without duplicates. Copies are cheap, as with Qt's containers.
template <typename T>
class QOrderedSet
{
    using Map = QMap<T, std::monostate>;

public:
    using value_type = T;
    using const_iterator = typename Map::key_iterator;

    QOrderedSet() = default;
    explicit QOrderedSet(const QList<T>& values)
    {
        for (const T& value : values)
            insert(value);
    }

    /// An equivalent value that is already there stays.
    void insert(const T& value) { map_.insert(value, {}); }
    void remove(const T& value) { map_.remove(value); }
    void clear() { map_.clear(); }

    bool contains(const T& value) const { return map_.contains(value); }
    bool isEmpty() const { return map_.isEmpty(); }
    qsizetype size() const { return map_.size(); }
    QList<T> toList() const { return map_.keys(); }

    const_iterator begin() const { return map_.keyBegin(); }
    const_iterator end() const { return map_.keyEnd(); }

private:
    Map map_;
};
