#pragma once

#include "digitizer/data/RefPoint.h"

#include <optional>

/// An error as it is shown and printed: how far its bar reaches towards larger and towards smaller values, in graph
/// units. Neither number is negative.
struct ErrorText
{
    /// Nothing when the marker lacks that error.
    static std::optional<ErrorText> of(const RefPoint& marker, RefPoint::ErrorKind kind, const QString& format);

    QString plus;
    QString minus;
};
