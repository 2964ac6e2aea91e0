#pragma once

#include <QFont>
#include <QImage>

/// Finds things in screenshots and plots. Images are in QImage::Format_RGB32, and what is not found is a null
/// rectangle.
namespace Pixels {

/// The picture in a file of the X window dump format, with 32 bits for each pixel.
QImage readWindowDump(const QString& path);

/// The smallest rectangle around all pixels of the colour.
QRect boundsOf(const QImage& image, QRgb color);

/// The font of the texts that findText() can find. Without smoothing, a text has the same shape on every background.
QFont legibleFont();

/// A place where the text stands, in any colour. It must be a whole label, or the beginning of a line.
QRect findText(const QImage& image, const QString& text);

} // namespace Pixels
