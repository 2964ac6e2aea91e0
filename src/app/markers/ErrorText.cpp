/*
 * Turns one error of a marker into two formatted lengths in graph units.
 */
#include "app/markers/ErrorText.h"

#include "digitizer/data/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::optional<ErrorText> ErrorText::of(const RefPoint& marker, RefPoint::ErrorKind kind, const QString& format)
{
    if (!marker.hasErrorValues(kind))
        return std::nullopt;

    const RefPoint::Error& error = marker.error(kind);
    // A relative error of 0.1 at the coordinate -20 gives the unit -20, and so a length of 2.
    const double unit = error.relative ? marker.local().coordinate(RefPoint::axisOf(kind)) : 1;
    const auto size = [&](double value) {
        // The limit keeps a product that overflows to infinity a finite number.
        return NumberText::formatted(std::min(std::abs(value * unit), std::numeric_limits<double>::max()), format);
    };

    // A fraction of a negative coordinate points the other way.
    return unit < 0 ? ErrorText{size(error.minus), size(error.plus)} : ErrorText{size(error.plus), size(error.minus)};
}
