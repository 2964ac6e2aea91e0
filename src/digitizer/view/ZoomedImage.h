#pragma once

#include <QImage>

class QPainter;

/// An image at a zoom factor, with memory and painting time that do not grow with the factor.
///
/// At a modest size it is painted from a smoothly scaled copy, made when it is first needed; above that, each exposed
/// part is painted from the image itself.
class ZoomedImage
{
public:
    /// False, leaving no image, when the file holds none or too large a one.
    [[nodiscard]] bool load(const QString& path);

    bool isNull() const { return image_.isNull(); }
    QSize imageSize() const { return image_.size(); }

    /// Needs an image. A factor that would leave no pixel, or more than a widget can have, is brought into range.
    void setFactor(double factor);
    QSize size() const { return size_; }
    /// The factor after rounding the width to whole pixels. The picture is true to it in both directions.
    double realFactor() const { return realFactor_; }

    /// The part of the zoomed image that is sure to hide its background.
    QRect opaqueRect() const;
    /// Paints a part of the zoomed image, whose corner is at the painter's origin.
    void paint(QPainter& painter, const QRect& exposed);

private:
    QSizeF _pictureSize() const { return image_.size().toSizeF() * realFactor_; }
    bool _wantsCopy(double pixelRatio) const;
    void _paintCopy(QPainter& painter, double pixelRatio);
    void _paintPart(QPainter& painter, const QRect& exposed) const;

    QImage image_;
    QImage scaledCopy_;
    QSize size_;
    double realFactor_ = 1;
};
