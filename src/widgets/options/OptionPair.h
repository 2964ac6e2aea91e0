#pragma once

#include "foundation/Option.h"

#include <QString>

#include <utility>

/// A setting's name with one value: a row of an OptionModel.
struct OptionPair : std::pair<QString, Option>
{
    using pair::pair;

    /// The row under which the values of a special option are listed. It is recordable, so that it shows enabled.
    static OptionPair nameRow(const QString& name) { return {name, Option(QString(), Option::Recordable)}; }

    /// Flags, default and comments are not compared, so a row stays the same when they change.
    bool operator==(const OptionPair& other) const
    {
        return first == other.first && second.raw() == other.second.raw();
    }
    bool operator<(const OptionPair& other) const
    {
        return first != other.first ? first < other.first : second < other.second;
    }

    bool isChild(const OptionPair& parent) const { return first == parent.first && !parent.second.isSet(); }
};
