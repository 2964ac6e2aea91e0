#pragma once

#include "digitizer/data/RefPoint.h"

#include <optional>

/// One search for what lies at a position, in image pixels. The points that it is shown must outlive it.
class PointFinder
{
public:
    PointFinder(const QPointF& position, double tolerance) : position_(position), tolerance_(tolerance) {}

    /// The bar end of the point that is hit. Without one, the point is remembered if it is the nearest within reach.
    RefPoint::HoverMode test(const RefPoint& point);

    /// Tests the points in turn, until a bar end is hit.
    template <typename Points>
    RefPoint::HoverMode testAll(const Points& points)
    {
        for (const RefPoint& point : points) {
            if (const RefPoint::HoverMode end = test(point); end != RefPoint::HoverNone)
                return end;
        }
        return RefPoint::HoverNone;
    }

    /// The owner of the bar end that was hit, or the nearest point. Null when there is neither.
    const RefPoint* point() const { return point_; }

private:
    RefPoint::HoverMode _testBar(const RefPoint& point, RefPoint::ErrorKind kind, double halfWidth);

    RefPoint::PointF position_;
    double tolerance_;
    const RefPoint* point_ = nullptr;
    std::optional<double> bestDistance_;

    // All bars of one axis share a direction, which is taken from the first.
    std::optional<QPointF> xAxis_;
    std::optional<QPointF> yAxis_;
};
