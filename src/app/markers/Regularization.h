#pragma once

#include "digitizer/data/RefPoint.h"

/// Resamples a curve: `count` markers, at least two, evenly spaced in image x from its leftmost to its rightmost
/// marker, on the straight lines between its markers. They are complete in pixels only.
///
/// Empty when the markers span no width.
QList<RefPoint> regularized(QList<RefPoint> markers, int count);
