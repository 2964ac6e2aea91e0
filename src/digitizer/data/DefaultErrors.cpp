/*
 * Fills in errors that a marker lacks, using the fractions from the settings. One test,
 * isMissingFrom(), serves both the query and the change, so canAddTo() is true exactly when
 * addTo() would add something.
 */
#include "digitizer/data/DefaultErrors.h"

#include "digitizer/data/DigitizerSettings.h"
#include "foundation/XmlOptions.h"

#include <algorithm>

DefaultErrors::DefaultErrors(Family family)
{
    using enum RefPoint::ErrorKind;
    const auto read = [](RefPoint::ErrorKind kind, QLatin1StringView setting) {
        return Default{kind, XmlOptions::get().get<double>(setting)};
    };
    if (family == Statistical)
        defaults_ = {read(X, Setting::DEFAULT_ERROR_X), read(Y, Setting::DEFAULT_ERROR_Y)};
    else
        defaults_ = {read(SystX, Setting::DEFAULT_ERROR_SYST_X), read(SystY, Setting::DEFAULT_ERROR_SYST_Y)};
}

bool DefaultErrors::Default::isMissingFrom(const RefPoint& marker) const
{
    const RefPoint::Error& error = marker.error(kind);
    // An error that is valid or still awaits its bar counts as present and is never overwritten.
    return fraction > 0 && !error.isValid() && !error.awaitsBar();
}

bool DefaultErrors::canAddTo(const RefPoint& marker) const
{
    return std::ranges::any_of(defaults_, [&](const Default& entry) { return entry.isMissingFrom(marker); });
}

bool DefaultErrors::addTo(RefPoint& marker) const
{
    bool added = false;
    for (const Default& entry : defaults_) {
        if (!entry.isMissingFrom(marker))
            continue;
        RefPoint::Error& error = marker.error(entry.kind);
        error.mode = RefPoint::Error::Symmetric;
        error.relative = true;
        // The value is a fraction: 0.05 at a coordinate of 200 means 10 either way.
        error.plus = error.minus = entry.fraction;
        error.clearBar();
        added = true;
    }
    return added;
}
