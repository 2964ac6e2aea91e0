/*
 * Moves, compares and interpolates markers, which hold a position in pixels and in graph units,
 * and errors as values and as pixel bars. Interpolation blends pixel positions linearly and hands
 * the errors set in both markers to blendErrors(), which turns to sizeOf() only where a bar end is
 * out of reach. The setters and moveBarEnd() change one side only: the other keeps its old numbers
 * until a reference frame derives it. Pixels are told apart with a tolerance of 1e-12, while the
 * isIdentical() methods compare exactly.
 */
#include "digitizer/data/RefPoint.h"

#include "digitizer/data/NumberText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QPointF blend(const QPointF& first, const QPointF& second, double t)
{
    return first + (second - first) * t;
}

/// One value of a marker's error, as a fraction of the graph coordinate or in graph units.
double sizeOf(const RefPoint& marker, RefPoint::ErrorKind kind, double RefPoint::Error::*value, bool asFraction)
{
    const RefPoint::Error& error = marker.error(kind);
    // A symmetric error is described by plus alone, so its minus field may be out of date and is
    // not read.
    const double size = std::abs(error.mode == RefPoint::Error::Symmetric ? error.plus : error.*value);
    const double coordinate = std::abs(marker.local().coordinate(RefPoint::axisOf(kind)));
    if (error.relative == asFraction)
        return size;
    // At coordinate 10, a size of 0.5 is the fraction 0.05, and back. At coordinate 0 the division
    // gives infinity or NaN, which becomes 0 below.
    const double converted = asFraction ? size / coordinate : size * coordinate;
    return std::isfinite(converted) ? converted : 0;
}

RefPoint::Error blendErrors(const RefPoint& first, const RefPoint& second, RefPoint::ErrorKind kind, double t)
{
    using Error = RefPoint::Error;
    Error error = first.error(kind);
    error.mode = Error::Asymmetric;

    for (const auto& [end, value] :
         {std::pair(&Error::plusPoint, &Error::plus), std::pair(&Error::minusPoint, &Error::minus)}) {
        // Picks the first marker if its end is out of reach, else the second. The test that
        // follows can therefore fail only when both ends are within reach, and then a plain pixel
        // blend will do.
        const RefPoint& open = first.isOutOfReach(first.error(kind).*end) ? first : second;
        if (!open.isOutOfReach(open.error(kind).*end)) {
            error.*end = blend(first.error(kind).*end, second.error(kind).*end, t);
            continue;
        }

        // An end that is out of reach tells no size, so the values are blended: as a logarithmic axis blends positions.
        error.*end = open.error(kind).*end + (blend(first.global(), second.global(), t) - open.global());
        // Positions may be extrapolated, but sizes stay between those of the two markers. Sizes 1
        // and 100 give 10 halfway. The second size is first converted to the unit of the first,
        // whose relative flag the result keeps.
        const double share = std::clamp(t, 0., 1.);
        error.*value = std::pow(sizeOf(first, kind, value, error.relative), 1 - share) *
                       std::pow(sizeOf(second, kind, value, error.relative), share);
    }
    return error;
}

} // namespace

RefPoint::PointF::PointF(const QPointF& point) : QPointF(point), Counter("RefPoint::PointF") {}

bool RefPoint::PointF::isSamePixel(const QPointF& other) const
{
    constexpr double bound = 1e-12;
    return std::abs(x() - other.x()) <= bound && std::abs(y() - other.y()) <= bound;
}

double RefPoint::PointF::distance(const QPointF& other) const
{
    return std::hypot(x() - other.x(), y() - other.y());
}

// Needs a nonzero vector: at length 0 the factor is infinite and the components become NaN.
RefPoint::PointF RefPoint::PointF::normalized() const
{
    return *this * (1 / norm());
}

// Dot and cross product with the direction, which must have length 1 for the result to stay in
// pixels. Along (0, 1), the point (3, 4) becomes (4, -3).
RefPoint::PointF RefPoint::PointF::toAxisFrame(const QPointF& direction) const
{
    return {x() * direction.x() + y() * direction.y(), y() * direction.x() - x() * direction.y()};
}

QString RefPoint::PointF::toString(const QString& format) const
{
    return '(' + NumberText::formatted(x(), format) + ',' + NumberText::formatted(y(), format) + ')';
}

RefPoint::Error::Error() : Counter("RefPoint::Error") {}

bool RefPoint::Error::isValid() const
{
    // A bar not placed yet has both ends at (0, 0), so it fails here even when the error has a
    // value.
    return _hasValue() && !plusPoint.isSamePixel(minusPoint);
}

bool RefPoint::Error::hasBar() const
{
    return !plusPoint.isIdentical(QPointF()) || !minusPoint.isIdentical(QPointF());
}

bool RefPoint::Error::isIdentical(const Error& other) const
{
    // clear() resets the mode only, so leftover values must not make two unset errors differ.
    if (mode == None && other.mode == None)
        return true;
    return mode == other.mode && plus == other.plus && minus == other.minus && relative == other.relative &&
           plusPoint.isIdentical(other.plusPoint) && minusPoint.isIdentical(other.minusPoint);
}

RefPoint::RefPoint() : RefPoint(QPointF(), QPointF()) {}

RefPoint::RefPoint(const QPointF& global, const QPointF& local) : Counter("RefPoint"), global_(global), local_(local) {}

RefPoint RefPoint::interpolate(const RefPoint& first, const RefPoint& second, double x)
{
    const double firstX = first.global_.x();
    const double secondX = second.global_.x();
    // Equal x would divide by zero below. Returning a marker itself at its own x also keeps its
    // graph position and errors unblended.
    if (x == firstX || firstX == secondX)
        return first;
    if (x == secondX)
        return second;

    // From x 10 to 30, an x of 15 gives 0.25. An x outside the two markers gives a value below 0
    // or above 1, which extends the line.
    const double t = (x - firstX) / (secondX - firstX);
    RefPoint result = first;
    // Takes x as given, since a blended one could be off by rounding.
    result.global_ = PointF(x, blend(first.global_, second.global_, t).y());

    for (const ErrorKind kind : ErrorKinds) {
        if (first.error(kind).isValid() && second.error(kind).isValid())
            result.error(kind) = blendErrors(first, second, kind, t);
    }
    return result;
}

void RefPoint::clear()
{
    valid_ = false;
    global_ = local_ = PointF();
    for (Error& error : errors_)
        error.clear();
}

bool RefPoint::setGlobal(const QPointF& point)
{
    if (global_.isSamePixel(point))
        return false;
    global_ = point;
    return true;
}

bool RefPoint::setLocal(const QPointF& point)
{
    // Exact, unlike setGlobal(): graph values may be so small that a change below 1e-12 matters.
    if (local_.isIdentical(point))
        return false;
    local_ = point;
    return true;
}

void RefPoint::moveBarEnd(DragMode mode, const QPointF& position)
{
    // The cast holds only while both enums list their values in the same order.
    const auto end = HoverMode(mode);
    for (const ErrorKind kind : ErrorKinds) {
        if (end != plusEndOf(kind) && end != minusEndOf(kind))
            continue;
        Error& moved = error(kind);
        // Must come before the mode changes: from then on minus counts by itself, and the end that
        // is not dragged has to keep its size.
        if (moved.mode == Error::Symmetric)
            moved.minus = moved.plus;
        moved.mode = Error::Asymmetric;
        (end == plusEndOf(kind) ? moved.plusPoint : moved.minusPoint) = position;
    }
}

bool RefPoint::isOutOfReach(const QPointF& barEnd) const
{
    // The margin allows for a marker that has moved since the end was placed.
    constexpr double threshold = 0.9 * Error::MaximumReach;
    return global_.distance(barEnd) >= threshold;
}

bool RefPoint::isIdentical(const RefPoint& other) const
{
    return valid_ == other.valid_ && global_.isIdentical(other.global_) && local_.isIdentical(other.local_) &&
           std::ranges::equal(errors_, other.errors_, &Error::isIdentical);
}

RefPoint::Set::Set(const QOrderedSet<RefPoint>& points) : QOrderedSet(points), Counter("RefPoint::Set") {}

RefPoint::List::List(const QList<RefPoint>& points) : QList(points), Counter("RefPoint::List") {}

RefPoint::Set RefPoint::List::toSet() const
{
    Set set{QOrderedSet<RefPoint>(*this)};
    // The points alone carry no flags, so without this the set would fall back to drawing markers
    // only.
    set.setDrawFlags(drawFlags());
    return set;
}

bool RefPoint::List::isIdentical(const List& other) const
{
    return drawFlags() == other.drawFlags() && std::ranges::equal(*this, other, &RefPoint::isIdentical);
}
