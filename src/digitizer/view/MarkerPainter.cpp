/*
 * Draws points, error bars, connecting lines and crosshairs with a borrowed QPainter, skipping
 * what lies outside the exposed region. Points come in image pixels and are multiplied by the
 * zoom, but drawCrosshair() takes widget pixels. pen_ carries the current colour, and
 * _setHighlighted() swaps in hoverPen_ for single parts. The public drawing methods return with
 * pen_ set again.
 */
#include "digitizer/view/MarkerPainter.h"

#include "digitizer/view/BarShape.h"

#include <QPainter>

#include <cmath>
#include <numbers>
#include <utility>

MarkerPainter::MarkerPainter(QPainter& painter, const QRegion& exposed, const Style& style)
    : painter_(painter),
      exposed_(exposed),
      zoom_(style.zoom),
      radius_(style.zoom * style.pointSize),
      pen_(Qt::black, style.penWidth),
      hoverPen_(style.hoverColor, style.penWidth)
{
    // These settings stay on the caller's painter and are not restored afterwards.
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setBrush(Qt::NoBrush);
    painter_.setPen(pen_);
}

void MarkerPainter::setColor(const QColor& color)
{
    pen_.setColor(color);
    painter_.setPen(pen_);
}

void MarkerPainter::drawPoint(const RefPoint& point, RefPoint::HoverMode highlight)
{
    _setHighlighted(highlight == RefPoint::HoverMarker || highlight == RefPoint::HoverRefPoint);
    // The cross marks a point without errors.
    _drawSymbol(point.global() * zoom_, !point.hasErrors());
    _setHighlighted(false);

    for (const BarShape& shape : BarShapes) {
        if (point.error(shape.kind).isValid())
            _drawBar(point.error(shape.kind), shape, highlight);
    }
}

void MarkerPainter::drawLines(const QList<RefPoint>& points)
{
    // Starting at 1 means that fewer than two points draw nothing.
    for (qsizetype i = 1; i < points.size(); ++i)
        _drawLine(points[i - 1].global() * zoom_, points[i].global() * zoom_);
}

void MarkerPainter::drawCrosshair(const QPointF& position)
{
    const QPen dotted(pen_.color(), 1, Qt::DotLine);
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(dotted);

    // The lines begin on a dot of the whole line, so that parts that are painted at different times join up.
    constexpr int dotPeriod = 3;
    const QRect bounds = exposed_.boundingRect().adjusted(0, 0, dotPeriod, dotPeriod);
    // An exposed left edge of 100 moves back to 99, a multiple of the period.
    const int left = bounds.left() - bounds.left() % dotPeriod;
    const int top = bounds.top() - bounds.top() % dotPeriod;
    const double x = std::trunc(position.x());
    const double y = std::trunc(position.y());
    _drawLine(QPointF(left, y), QPointF(bounds.right(), y));
    _drawLine(QPointF(x, top), QPointF(x, bounds.bottom()));
    painter_.restore();
}

void MarkerPainter::_drawSymbol(const QPointF& centre, bool withCross)
{
    const QPointF extent(radius_, radius_);
    if (!_isExposed(centre - extent, centre + extent))
        return;

    painter_.drawEllipse(centre, radius_, radius_);
    if (withCross) {
        // This puts the ends of the cross on the circle: a radius of 10 gives arms of about 7.07
        // in x and y.
        const double d = radius_ / std::numbers::sqrt2;
        for (const QPointF& arm : {QPointF(d, d), QPointF(d, -d)})
            painter_.drawLine(centre - arm, centre + arm);
    }
}

void MarkerPainter::_drawBar(const RefPoint::Error& error, const BarShape& shape, RefPoint::HoverMode highlight)
{
    const QPointF minus = error.minusPoint * zoom_;
    const QPointF plus = error.plusPoint * zoom_;
    const QLineF across = QLineF(minus, plus).normalVector();
    // A half width of 0.5 and a radius of 6 give a tick that reaches 3 to either side. If both
    // ends coincide, the length is 0 and tick becomes NaN, so _isExposed() rejects the lines built
    // from it.
    const QPointF tick = (across.p2() - across.p1()) * (shape.halfWidth * radius_ / across.length());

    if (shape.isBox) {
        _drawLine(minus - tick, plus - tick);
        _drawLine(minus + tick, plus + tick);
    } else {
        _drawLine(minus, plus);
    }

    _setHighlighted(highlight == RefPoint::minusEndOf(shape.kind));
    _drawLine(minus - tick, minus + tick);
    _setHighlighted(highlight == RefPoint::plusEndOf(shape.kind));
    _drawLine(plus - tick, plus + tick);
    _setHighlighted(false);
}

void MarkerPainter::_drawLine(const QPointF& from, const QPointF& to)
{
    if (_isExposed(from, to))
        painter_.drawLine(from, to);
}

void MarkerPainter::_setHighlighted(bool highlighted)
{
    if (std::exchange(highlighted_, highlighted) != highlighted)
        painter_.setPen(highlighted ? hoverPen_ : pen_);
}

bool MarkerPainter::_isExposed(const QPointF& corner, const QPointF& opposite) const
{
    // Only a damaged file has positions this far out, where the painter's own arithmetic breaks down.
    constexpr double farthest = 1e10;
    // The negated test also rejects NaN, for which the comparison is false.
    if (!(corner.manhattanLength() + opposite.manhattanLength() < farthest))
        return false;

    // A horizontal or vertical line has an empty rectangle, which would meet nothing without this
    // margin.
    const double reach = pen_.widthF() + 1;
    const QRectF bounds = QRectF(corner, opposite).normalized().adjusted(-reach, -reach, reach, reach);
    // Cutting down to the exposed bounds first keeps the conversion to integers in range.
    return exposed_.intersects((bounds & exposed_.boundingRect()).toAlignedRect());
}
