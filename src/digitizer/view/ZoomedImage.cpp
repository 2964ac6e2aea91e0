#include "digitizer/view/ZoomedImage.h"

#include "foundation/File.h"
#include "foundation/ImageFile.h"

#include <QImageReader>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

/// Enough for an A2 page at 600 dpi. Qt's own limit refuses an A4 page.
constexpr int LargestImageInMiB = 1024;

constexpr double LargestCopyInPixels = 4e6;

/// Below this factor the painter's own smoothing skips pixels of the image, and thin lines with them.
constexpr double SmallestFactorForPainter = 0.5;

} // namespace

bool ZoomedImage::load(const QString& path)
{
    image_ = scaledCopy_ = QImage();
    // The path may come from somebody else's record: only a regular file is read, as reading a pipe or a terminal
    // would never end.
    QImageReader::setAllocationLimit(LargestImageInMiB);
    image_ = readImageFile(File(path));
    // The two formats that are scaled and painted without a conversion.
    image_.convertTo(image_.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return !isNull();
}

void ZoomedImage::setFactor(double factor)
{
    const auto [shortSide, longSide] = std::minmax({image_.width(), image_.height()});
    const double usable = std::min(std::max(1. / shortSide, factor), double(QWIDGETSIZE_MAX) / longSide);
    size_ = imageSize().scaled(imageSize() * usable, Qt::KeepAspectRatio).expandedTo({1, 1});
    realFactor_ = double(size_.width()) / image_.width();
    scaledCopy_ = QImage();
}

QRect ZoomedImage::opaqueRect() const
{
    return isNull() || image_.hasAlphaChannel() ? QRect()
                                                : QRect(0, 0, size_.width(), int(_pictureSize().height()) - 1);
}

void ZoomedImage::paint(QPainter& painter, const QRect& exposed)
{
    const double pixelRatio = painter.device()->devicePixelRatio();
    if (_wantsCopy(pixelRatio))
        _paintCopy(painter, pixelRatio);
    else
        _paintPart(painter, exposed);
}

bool ZoomedImage::_wantsCopy(double pixelRatio) const
{
    const QSizeF pixels = _pictureSize() * pixelRatio;
    const bool isModest = pixels.width() * pixels.height() <= LargestCopyInPixels;
    return realFactor_ != 1 && (isModest || realFactor_ * pixelRatio < SmallestFactorForPainter);
}

void ZoomedImage::_paintCopy(QPainter& painter, double pixelRatio)
{
    const QSize pixels = (_pictureSize() * pixelRatio).toSize().expandedTo({1, 1});
    if (scaledCopy_.size() != pixels)
        scaledCopy_ = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(QRectF(QPointF(), pixels.toSizeF() / pixelRatio), scaledCopy_);
}

void ZoomedImage::_paintPart(QPainter& painter, const QRect& exposed) const
{
    // Smoothing reads the neighbours of the pixels that show.
    constexpr QMargins neighbours(2, 2, 2, 2);
    const QRectF shown(exposed.topLeft().toPointF() / realFactor_, exposed.size().toSizeF() / realFactor_);
    const QRect source = (shown.toAlignedRect() + neighbours) & image_.rect();
    if (source.isEmpty())
        return;

    // The part shares the image's memory. As an image of its own it keeps the painter's coordinates small.
    const QImage part(image_.constScanLine(source.top()) + source.left() * sizeof(QRgb), source.width(),
                      source.height(), image_.bytesPerLine(), image_.format());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, realFactor_ != 1);
    painter.drawImage(QRectF(source.topLeft().toPointF() * realFactor_, source.size().toSizeF() * realFactor_), part);
    painter.restore();
}
