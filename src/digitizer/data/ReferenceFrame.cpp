#include "digitizer/data/ReferenceFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Triangle = std::array<QPointF, ReferenceFrame::PointCount>;

/// The relative error of a coordinate that was typed, and has been through a few operations.
constexpr double Rounding = 4 * std::numeric_limits<double>::epsilon();

/// Pixel positions this close differ only by the rounding of a conversion.
constexpr double ConversionNoise = 1e-6;

/// The relative error of a pixel position that was stored with six digits.
constexpr double StorageRounding = 5e-6;

bool isFinite(const QPointF& point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

double makeFinite(double value)
{
    constexpr double largest = std::numeric_limits<double>::max();
    return std::isnan(value) ? 0 : std::clamp(value, -largest, largest);
}

/// The largest size of each coordinate.
QPointF extentOf(std::initializer_list<QPointF> points)
{
    QPointF extent;
    for (const QPointF& point : points)
        extent = {std::max(extent.x(), std::abs(point.x())), std::max(extent.y(), std::abs(point.y()))};
    return extent;
}

double cross(const QPointF& first, const QPointF& second)
{
    return first.x() * second.y() - second.x() * first.y();
}

/// Seen from one corner alone, two others that are many decades smaller would be the same point.
bool isExactlyAligned(const Triangle& corners)
{
    const auto isFlatAt = [](const QPointF& corner, const QPointF& first, const QPointF& second) {
        const auto product = [&](const QPointF& a, const QPointF& b) {
            return static_cast<long double>(a.x() - corner.x()) * (b.y() - corner.y());
        };
        return product(first, second) == product(second, first);
    };
    const auto& [a, b, c] = corners;
    return isFlatAt(a, b, c) && isFlatAt(b, c, a) && isFlatAt(c, a, b);
}

} // namespace

double ReferenceFrame::Axis::offsetOf(double value) const
{
    if (!isLogarithmic)
        return value - origin;
    const double ratio = value / origin;
    return std::isnormal(ratio) ? std::log(ratio) : std::log(value) - std::log(origin);
}

double ReferenceFrame::Axis::valueAt(double offset) const
{
    if (!isLogarithmic)
        return makeFinite(origin + offset);
    const double ratio = std::exp(offset);
    return makeFinite(std::isnormal(ratio) ? origin * ratio : std::exp(std::log(origin) + offset));
}

ReferenceFrame::Basis::Basis(const QPointF& first, const QPointF& second)
    : first_(first), second_(second), unit_(extentOf({first, second}))
{
}

bool ReferenceFrame::Basis::isFlat(const QPointF& uncertainty) const
{
    const double area = std::abs(cross(_scaled(first_), _scaled(second_)));
    // Sides without an extent, or too long for a double, give no number at all.
    return !(area > 2 * _scaled(uncertainty).manhattanLength());
}

QPointF ReferenceFrame::Basis::decompose(const QPointF& vector) const
{
    const QPointF first = _scaled(first_);
    const QPointF second = _scaled(second_);
    const QPointF scaled = _scaled(vector);
    const double determinant = cross(first, second);
    return {cross(scaled, second) / determinant, cross(first, scaled) / determinant};
}

/// In units of the triangle's extent, where products neither overflow nor vanish.
QPointF ReferenceFrame::Basis::_scaled(const QPointF& vector) const
{
    return {vector.x() / unit_.x(), vector.y() / unit_.y()};
}

void ReferenceFrame::update(const QList<RefPoint>& points, bool logX, bool logY)
{
    status_ = _rebuild(points, logX, logY);
}

ReferenceFrame::Status ReferenceFrame::_rebuild(const QList<RefPoint>& points, bool logX, bool logY)
{
    if (points.size() < PointCount)
        return Status::PointMissing;

    const Triangle global{points[0].global(), points[1].global(), points[2].global()};
    const Triangle local{points[0].local(), points[1].local(), points[2].local()};
    for (const QPointF& corner : local) {
        if (logX && corner.x() <= 0)
            return Status::NonPositiveX;
        if (logY && corner.y() <= 0)
            return Status::NonPositiveY;
    }

    const Basis pixels(global[1] - global[0], global[2] - global[0]);
    if (pixels.isFlat(Rounding * extentOf({global[0], global[1], global[2]})))
        return Status::PixelsAligned;

    const Axis x{local[0].x(), logX};
    const Axis y{local[0].y(), logY};
    const QPointF first(x.offsetOf(local[1].x()), y.offsetOf(local[1].y()));
    const QPointF second(x.offsetOf(local[2].x()), y.offsetOf(local[2].y()));
    const Basis graph(first, second);

    // A logarithm turns the relative error of a value into an absolute one, and adds its own.
    const QPointF linear = extentOf({local[0], local[1], local[2]});
    const QPointF logarithmic = QPointF(1, 1) + extentOf({first, second});
    const QPointF magnitude((logX ? logarithmic : linear).x(), (logY ? logarithmic : linear).y());
    if (graph.isFlat(Rounding * magnitude) || isExactlyAligned(local))
        return Status::GraphAligned;

    transformation_ = Transformation{x, y, global[0], pixels, graph};
    return Status::Valid;
}

RefPoint::PointF ReferenceFrame::globalToLocal(const QPointF& global) const
{
    return transformation_ ? _toGraph(global) : QPointF();
}

RefPoint::PointF ReferenceFrame::localToGlobal(const QPointF& local) const
{
    const QPointF global = transformation_ ? _toPixels(local) : QPointF();
    return isFinite(global) ? global : QPointF();
}

RefPoint ReferenceFrame::globalToLocal(const RefPoint& marker) const
{
    RefPoint result = marker;
    result.setLocal(globalToLocal(marker.global()));
    if (!transformation_)
        return result;

    for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
        RefPoint::Error& error = result.error(kind);
        if (error.mode == RefPoint::Error::None)
            continue;
        if (!error.hasBar())
            _placeBar(result, kind);

        _measure(result, kind, End::Plus);
        if (error.mode == RefPoint::Error::Symmetric)
            error.minus = error.plus;
        else
            _measure(result, kind, End::Minus);
    }
    return result;
}

RefPoint ReferenceFrame::restore(const RefPoint& marker) const
{
    // A value that had to be measured agrees with its bar only afterwards.
    return _withoutStorageRounding(globalToLocal(_withoutStorageRounding(marker)));
}

RefPoint ReferenceFrame::shown(const RefPoint& marker) const
{
    RefPoint result = isValid() ? restore(marker) : marker;
    result.setValid(isValid());
    return result;
}

bool ReferenceFrame::isShown(const RefPoint& marker) const
{
    if (marker.isValid() != isValid())
        return false;
    if (!isValid())
        return true;

    // Without errors, to restore a marker is only to derive its graph position anew.
    const auto hasMode = [&marker](RefPoint::ErrorKind kind) {
        return marker.error(kind).mode != RefPoint::Error::None;
    };
    if (std::ranges::none_of(RefPoint::ErrorKinds, hasMode))
        return marker.local().isIdentical(_toGraph(marker.global()));
    return restore(marker).isIdentical(marker);
}

RefPoint ReferenceFrame::localToGlobal(const RefPoint& marker) const
{
    RefPoint result = marker;
    if (!transformation_)
        return result;

    const QPointF global = _toPixels(marker.local());
    if (isFinite(global) && marker.global().distance(global) > ConversionNoise)
        result.setGlobal(global);
    for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
        if (result.error(kind).mode != RefPoint::Error::None)
            _placeBar(result, kind);
    }
    return result;
}

QPointF ReferenceFrame::_toGraph(const QPointF& global) const
{
    const auto& [x, y, pixelOrigin, pixels, graph] = *transformation_;
    const QPointF offset = graph.compose(pixels.decompose(global - pixelOrigin));
    return {x.valueAt(offset.x()), y.valueAt(offset.y())};
}

/// Not finite for a position that the axes do not have.
QPointF ReferenceFrame::_toPixels(const QPointF& local) const
{
    const auto& [x, y, pixelOrigin, pixels, graph] = *transformation_;
    return pixelOrigin + pixels.compose(graph.decompose({x.offsetOf(local.x()), y.offsetOf(local.y())}));
}

/// True when the six digits of the reference points and of the stored position can account for the difference.
bool ReferenceFrame::_agreesAsStored(const QPointF& computed, const RefPoint::PointF& stored) const
{
    // A position is a weighted sum of the three reference points, and so is its error. The weights grow with the
    // distance from their triangle.
    const auto& [x, y, pixelOrigin, pixels, graph] = *transformation_;
    const QPointF weights = pixels.decompose(computed - pixelOrigin);
    const auto share = [origin = pixelOrigin](double weight, const QPointF& side) {
        return std::abs(weight) * (origin + side).manhattanLength();
    };
    const double magnitude = share(1 - weights.x() - weights.y(), QPointF()) +
                             share(weights.x(), pixels.compose({1, 0})) + share(weights.y(), pixels.compose({0, 1}));
    return std::isfinite(magnitude) && stored.distance(computed) <= StorageRounding * (magnitude + stored.norm());
}

/// The marker at the graph position of its pixel, with every bar end that told the same as its value telling so again.
RefPoint ReferenceFrame::_withoutStorageRounding(const RefPoint& stored) const
{
    if (!transformation_ || !_agreesAsStored(_toPixels(stored.local()), stored.global()))
        return stored;

    RefPoint result = stored;
    result.setLocal(_toGraph(stored.global()));
    for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
        RefPoint::Error& error = result.error(kind);
        if (error.mode == RefPoint::Error::None)
            continue;
        for (const End end : {End::Plus, End::Minus}) {
            RefPoint::PointF& point = end == End::Plus ? error.plusPoint : error.minusPoint;
            if (stored.isOutOfReach(point) || !_agreesAsStored(_barEnd(stored, kind, end), point))
                continue;
            if (const QPointF placed = _barEnd(result, kind, end); point.distance(placed) > ConversionNoise)
                point = placed;
        }
    }
    return result;
}

void ReferenceFrame::_measure(RefPoint& marker, RefPoint::ErrorKind kind, End end) const
{
    RefPoint::Error& error = marker.error(kind);
    const RefPoint::PointF& point = end == End::Plus ? error.plusPoint : error.minusPoint;
    double& value = end == End::Plus ? error.plus : error.minus;
    const Qt::Orientation axis = RefPoint::axisOf(kind);
    const double coordinate = marker.local().coordinate(axis);

    value = std::abs(value);
    if (marker.isOutOfReach(point))
        return;
    if (error.relative && coordinate == 0) {
        value = 0;
        return;
    }

    if (point.distance(_barEnd(marker, kind, end)) > ConversionNoise) {
        const double size = globalToLocal(point).coordinate(axis) - coordinate;
        value = makeFinite(std::abs(error.relative ? size / coordinate : size));
    }
}

void ReferenceFrame::_placeBar(RefPoint& marker, RefPoint::ErrorKind kind) const
{
    marker.error(kind).plusPoint = _barEnd(marker, kind, End::Plus);
    marker.error(kind).minusPoint = _barEnd(marker, kind, End::Minus);
}

/// Where an error's value puts one end of its bar.
QPointF ReferenceFrame::_barEnd(const RefPoint& marker, RefPoint::ErrorKind kind, End end) const
{
    const RefPoint::Error& error = marker.error(kind);
    const Qt::Orientation axis = RefPoint::axisOf(kind);
    const auto along = [axis](double length) {
        return axis == Qt::Horizontal ? QPointF(length, 0) : QPointF(0, length);
    };

    const double value =
        std::abs(end == End::Plus || error.mode == RefPoint::Error::Symmetric ? error.plus : error.minus);
    const double size = error.relative ? value * marker.local().coordinate(axis) : value;
    const double step = end == End::Plus ? size : -size;

    const QPointF point = _toPixels(marker.local() + along(step));
    if (isFinite(point) && marker.global().distance(point) <= RefPoint::Error::MaximumReach)
        return point;

    const RefPoint::PointF direction = transformation_->pixels.compose(transformation_->graph.decompose(along(1)));
    return marker.global() + direction.normalized() * std::copysign(RefPoint::Error::MaximumReach, step);
}
