/*
 * Tests one marker at a time against the pointer: the end of an error bar wins at once, while a
 * marker's body only competes to be the nearest.
 */
#include "digitizer/view/PointFinder.h"

#include "digitizer/view/BarShape.h"

#include <cmath>

RefPoint::HoverMode PointFinder::test(const RefPoint& point)
{
    // A bar end replaces even a nearer body that an earlier call remembered.
    for (const BarShape& shape : BarShapes) {
        if (const RefPoint::HoverMode end = _testBar(point, shape.kind, shape.halfWidth); end != RefPoint::HoverNone) {
            point_ = &point;
            return end;
        }
    }

    // The sum of both offsets limits the reach to a diamond: with a tolerance of 5, an offset of
    // (3, 3) misses, though its distance is about 4.2.
    if ((point.global() - position_).manhattanLength() <= tolerance_) {
        const double distance = position_.distance(point.global());
        if (!bestDistance_ || distance < *bestDistance_) {
            bestDistance_ = distance;
            point_ = &point;
        }
    }
    return RefPoint::HoverNone;
}

RefPoint::HoverMode PointFinder::_testBar(const RefPoint& point, RefPoint::ErrorKind kind, double halfWidth)
{
    const RefPoint::Error& error = point.error(kind);
    if (!error.isValid())
        return RefPoint::HoverNone;

    std::optional<QPointF>& axis = RefPoint::axisOf(kind) == Qt::Horizontal ? xAxis_ : yAxis_;
    if (!axis)
        axis = RefPoint::PointF(error.plusPoint - error.minusPoint).normalized();

    const QPointF pointer = position_.toAxisFrame(*axis);
    // Seen along the bar, the target is a thin box: 1 pixel either way lengthwise, and halfWidth
    // times the tolerance across.
    const auto isHit = [&](const RefPoint::PointF& end) {
        constexpr double reachAlongBar = 1;
        const QPointF offset = pointer - end.toAxisFrame(*axis);
        return std::abs(offset.x()) <= reachAlongBar && std::abs(offset.y()) <= halfWidth * tolerance_;
    };
    if (isHit(error.plusPoint))
        return RefPoint::plusEndOf(kind);
    return isHit(error.minusPoint) ? RefPoint::minusEndOf(kind) : RefPoint::HoverNone;
}
