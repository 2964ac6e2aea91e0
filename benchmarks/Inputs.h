#pragma once

#include "digitizer/data/ImageRecord.h"
#include "foundation/File.h"

#include <QRect>
#include <QRgb>

/// What the program is given to work on: the same in every run, and made in the home directory when first asked for.
namespace Inputs {

/// The background of both images. Nothing else on the screen has this colour.
inline constexpr QRgb Paper = 0xfffbf6e4;

inline constexpr QSize PlotSize{1000, 700};
/// The part of the plot over which markers are strewn. The reference points lie outside it.
inline constexpr QRect MarkerArea{80, 40, 880, 580};

/// The zoom buttons lead from the first factor to the second in this many steps.
inline constexpr double SmallestZoom = 0.12;
inline constexpr double LargestZoom = 8;
inline constexpr int ZoomSteps = 21;

File plot();
/// An A4 page at 600 dpi.
File scan();

/// With a valid reference frame, and one set of markers without errors.
ImageRecord record(const File& image, int markerCount);
/// 200 images of 100 markers. The first is the plot.
ImageRecord::List manyRecords();

/// Writes the resource file anew, with a port of its own and a window that shows the whole plot at 100 %.
File writeResourceFile(const ImageRecord::List& records = {}, double zoom = 1);

} // namespace Inputs
