#pragma once

#include "digitizer/data/RefPoint.h"

#include <QPen>
#include <QRegion>

class QPainter;
struct BarShape;

/// Draws markers over a zoomed image, and skips whatever lies outside the region that is being repainted.
class MarkerPainter
{
public:
    struct Style
    {
        double zoom;
        double pointSize; ///< a marker's radius in image pixels
        int penWidth;
        QColor hoverColor;
    };

    MarkerPainter(QPainter& painter, const QRegion& exposed, const Style& style);

    void setColor(const QColor& color);

    /// The part that the mode names takes the hover colour.
    void drawPoint(const RefPoint& point, RefPoint::HoverMode highlight = RefPoint::HoverNone);
    /// Joins the points in list order.
    void drawLines(const QList<RefPoint>& points);
    /// Two thin dotted lines through the whole widget, which cross at a position in widget pixels.
    void drawCrosshair(const QPointF& position);

private:
    void _drawSymbol(const QPointF& centre, bool withCross);
    void _drawBar(const RefPoint::Error& error, const BarShape& shape, RefPoint::HoverMode highlight);
    void _drawLine(const QPointF& from, const QPointF& to);
    void _setHighlighted(bool highlighted);
    bool _isExposed(const QPointF& corner, const QPointF& opposite) const;

    QPainter& painter_;
    QRegion exposed_;
    double zoom_;
    double radius_; ///< in widget pixels
    QPen pen_;
    QPen hoverPen_;
    bool highlighted_ = false;
};
