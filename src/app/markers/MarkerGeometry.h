#pragma once

#include "digitizer/data/RefPoint.h"

class ReferenceFrame;

/// What each edit makes of a marker, so that its pixels and its graph values tell the same.
///
/// While the frame is not valid only the pixels change, and the graph values follow with inFrame() once it is.
namespace MarkerGeometry {

/// Moves the error's bar, if it has one, by so many pixels.
void shiftBar(RefPoint::Error& error, const QPointF& shift);

/// The marker with the frame's validity, and with the graph values that a valid frame gives to its pixels.
RefPoint inFrame(RefPoint marker, const ReferenceFrame& frame);

/// The marker at another pixel position. Its errors keep their values, and their bars come along.
RefPoint movedTo(RefPoint marker, const QPointF& position, const ReferenceFrame& frame);

/// The marker with the bar end that the mode names as near to the position as the bar's axis allows.
RefPoint withBarEndAt(RefPoint marker, RefPoint::DragMode mode, const QPointF& position, const ReferenceFrame& frame);

/// `edited`, which is `marker` with other error values, with the bars of these values.
RefPoint withEditedErrors(const RefPoint& marker, RefPoint edited, const ReferenceFrame& frame);

} // namespace MarkerGeometry
