#pragma once

#include "widgets/icons/IconCacheItem.h"

#include <QHash>

#include <utility>

namespace Base {

/// Icons by the name that they were asked for with.
class IconCache : public QHash<QString, IconCacheItem>
{
public:
    /// One entry as a value. Entries compare by name alone.
    struct Pair : std::pair<QString, IconCacheItem>
    {
        using pair::pair;

        bool operator==(const Pair& other) const { return first == other.first; }
        bool operator<(const Pair& other) const { return first < other.first; }
    };
};

} // namespace Base
