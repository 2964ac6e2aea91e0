#include "app/markers/Regularization.h"

#include "app/markers/MarkerGeometry.h"

#include <algorithm>

namespace {

RefPoint between(const RefPoint& left, const RefPoint& right, double x)
{
    // An error that could not be blended is the left marker's, and its bar is still over there.
    RefPoint marker = RefPoint::interpolate(left, right, x);
    for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
        if (!left.error(kind).isValid() || !right.error(kind).isValid())
            MarkerGeometry::shiftBar(marker.error(kind), marker.global() - left.global());
    }
    return marker;
}

} // namespace

QList<RefPoint> regularized(QList<RefPoint> markers, int count)
{
    if (markers.isEmpty())
        return {};

    std::stable_sort(markers.begin(), markers.end());
    const double firstX = markers.first().global().x();
    const double lastX = markers.last().global().x();
    const double step = (lastX - firstX) / (count - 1);
    if (step == 0 || !qIsFinite(step))
        return {};

    QList<RefPoint> result;
    auto right = markers.cbegin();
    for (int i = 0; i < count; ++i) {
        // By rounding, the steps may add up to a little more or less than the width.
        const double x = i == count - 1 ? lastX : std::min(firstX + i * step, lastX);
        while (right->global().x() < x)
            ++right;
        result.append(right->global().x() == x ? *right : between(*std::prev(right), *right, x));
    }
    return result;
}
