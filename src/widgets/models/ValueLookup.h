#pragma once

#include <QList>

#include <algorithm>
#include <functional>
#include <ranges>
#include <unordered_map>
#include <vector>

/// Finds the positions of values in a list, without walking the whole list for each of many searches.
///
/// While the lookup is in use the list may grow at its end, and a value may be replaced by an equal one.
template <typename T, typename Equal>
class ValueLookup
{
public:
    /// Must give the same number for equal values.
    using Hash = std::function<size_t(const T&)>;

    static constexpr qsizetype NotFound = -1;

    ValueLookup(const QList<T>& values, Hash hash) : values_(values), hash_(std::move(hash)) {}

    bool contains(const T& value) { return find(value) != NotFound; }

    /// The first position that holds an equal value.
    qsizetype find(const T& value)
    {
        return find(value, [](qsizetype) { return true; });
    }

    /// The first position that holds an equal value and that the predicate accepts.
    template <typename Predicate>
    qsizetype find(const T& value, Predicate accepts)
    {
        const auto firstOf = [&](const auto& positions) {
            const auto found = std::ranges::find_if(positions, [&](qsizetype position) {
                return Equal()(values_.at(position), value) && accepts(position);
            });
            return found == positions.end() ? NotFound : *found;
        };
        if (++searches_ <= SearchesWithoutTable)
            return firstOf(std::views::iota(qsizetype(0), values_.size()));

        for (; tabled_ < values_.size(); ++tabled_)
            table_[hash_(values_.at(tabled_))].push_back(tabled_);
        return firstOf(table_[hash_(value)]);
    }

private:
    /// So few searches cost less than building the table.
    static constexpr qsizetype SearchesWithoutTable = 8;

    const QList<T>& values_;
    Hash hash_;
    std::unordered_map<size_t, std::vector<qsizetype>> table_;
    qsizetype tabled_ = 0;
    qsizetype searches_ = 0;
};
