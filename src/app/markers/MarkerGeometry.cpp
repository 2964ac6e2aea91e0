#include "app/markers/MarkerGeometry.h"

#include "digitizer/data/ReferenceFrame.h"

namespace MarkerGeometry {

void shiftBar(RefPoint::Error& error, const QPointF& shift)
{
    if (error.hasBar()) {
        error.plusPoint += shift;
        error.minusPoint += shift;
    }
}

RefPoint inFrame(RefPoint marker, const ReferenceFrame& frame)
{
    marker.setValid(frame.isValid());
    if (!frame.isValid())
        return marker;

    // A fraction of zero has a bar of no length. Measuring it would cost a marker its error as it crosses an axis.
    RefPoint result = frame.globalToLocal(marker);
    for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
        const RefPoint::Error& error = marker.error(kind);
        const bool isOnAxis = result.local().coordinate(RefPoint::axisOf(kind)) == 0;
        if (isOnAxis && error.relative && error.plusPoint.isSamePixel(error.minusPoint)) {
            result.error(kind).plus = error.plus;
            result.error(kind).minus = error.minus;
        }
    }
    return result;
}

RefPoint movedTo(RefPoint marker, const QPointF& position, const ReferenceFrame& frame)
{
    const QPointF shift = position - marker.global();
    marker.setGlobal(position);
    if (frame.isValid()) {
        marker.setLocal(frame.globalToLocal(position));
        return frame.localToGlobal(marker);
    }

    for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds)
        shiftBar(marker.error(kind), shift);
    return marker;
}

RefPoint withBarEndAt(RefPoint marker, RefPoint::DragMode mode, const QPointF& position, const ReferenceFrame& frame)
{
    marker.moveBarEnd(mode, position);
    return frame.isValid() ? frame.localToGlobal(frame.globalToLocal(marker)) : marker;
}

RefPoint withEditedErrors(const RefPoint& marker, RefPoint edited, const ReferenceFrame& frame)
{
    if (frame.isValid())
        return frame.localToGlobal(edited);

    // The next valid frame would measure an old bar, and so take the new values away.
    for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
        if (!edited.error(kind).isIdentical(marker.error(kind)))
            edited.error(kind).clearBar();
    }
    return edited;
}

} // namespace MarkerGeometry
