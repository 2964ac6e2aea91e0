#pragma once

#include "digitizer/data/RefPoint.h"

/// The default errors of one family, as the settings give them at construction: symmetric fractions of a marker's graph
/// coordinates. An axis whose setting is not positive has none.
class DefaultErrors
{
public:
    enum Family { Statistical, Systematic };

    explicit DefaultErrors(Family family);

    /// True when the marker lacks an error that has a default.
    bool canAddTo(const RefPoint& marker) const;

    /// Gives the marker the errors that it lacks, without bars: the reference frame places those. False when there was
    /// none to give.
    bool addTo(RefPoint& marker) const;

private:
    struct Default
    {
        RefPoint::ErrorKind kind;
        double fraction;

        bool isMissingFrom(const RefPoint& marker) const;
    };

    std::array<Default, 2> defaults_;
};
