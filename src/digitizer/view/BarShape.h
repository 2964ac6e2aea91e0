#pragma once

#include "digitizer/data/RefPoint.h"

#include <array>

/// How the display shows one kind of error.
struct BarShape
{
    RefPoint::ErrorKind kind;
    double halfWidth; ///< of the strokes across its ends, in marker radii
    bool isBox;       ///< two sides join the strokes, instead of a centre line
};

/// In the order of drawing and of picking. The systematic x error is not shown.
inline constexpr std::array BarShapes{BarShape{RefPoint::ErrorKind::X, 0.5, false},
                                      BarShape{RefPoint::ErrorKind::Y, 0.5, false},
                                      BarShape{RefPoint::ErrorKind::SystY, 1.5, true}};
