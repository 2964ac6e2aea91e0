/*
 * Paints the background, the image and then the scan lines and points, with later steps covering
 * earlier ones. paintEvent() hands one MarkerPainter through the steps. It keeps its colour
 * between calls, so a step sets its own before it draws.
 */
#include "digitizer/view/DisplayWidget.h"

#include "digitizer/view/MarkerPainter.h"

#include <QAction>
#include <QPaintEvent>
#include <QPainter>

void DisplayWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Filling only what the image does not cover opaquely avoids painting those pixels twice.
    for (const QRect& part : event->region() - image_.opaqueRect())
        painter.fillRect(part, palette().color(QPalette::Window));
    if (image_.isNull())
        return;
    image_.paint(painter, event->rect());

    MarkerPainter markers(painter, event->region(), {realZoomFactor(), pointSize_, penWidth_, hoverPointColor_});
    if (showScanLinesAction_->isChecked() && _pointerInside()) {
        markers.setColor(Qt::black);
        // position_ is in widget pixels already, as drawCrosshair() expects, whereas drawPoint()
        // scales image positions itself.
        markers.drawCrosshair(position_);
    }
    _drawRefPoints(markers);
    _drawCollection(markers);
    _drawSelection(markers);
    _drawHoverAndDrag(markers);
}

void DisplayWidget::_drawRefPoints(MarkerPainter& painter) const
{
    if (!_showsRefPoints())
        return;
    painter.setColor(refPointColor_);
    for (const RefPoint& point : refPoints_) {
        // _drawSelection() draws the selected ones, even while the reference points are hidden.
        if (!selection_.contains(point))
            painter.drawPoint(point);
    }
}

void DisplayWidget::_drawCollection(MarkerPainter& painter) const
{
    painter.setColor(inactivePointColor_);
    for (const RefPoint::List* set : _shownInactiveSets())
        _drawDataSet(painter, *set, false);

    painter.setColor(pointColor_);
    // The index can lie outside the collection, as the initial 0 does while the collection is
    // empty. No set is current then.
    if (dataSetIndex_ >= 0 && dataSetIndex_ < collection_.size())
        _drawDataSet(painter, collection_[dataSetIndex_], true);
}

/// The selected markers and the one under the pointer are drawn later, on top.
void DisplayWidget::_drawDataSet(MarkerPainter& painter, const RefPoint::List& set, bool isCurrent) const
{
    if (set.drawMarkers()) {
        for (const RefPoint& point : set) {
            if (!_isHovered(point) && !(isCurrent && selection_.contains(point)))
                painter.drawPoint(point);
        }
    }
    // The lines run through all points of the set, including those skipped above.
    if (set.drawLines())
        painter.drawLines(set);
}

void DisplayWidget::_drawSelection(MarkerPainter& painter) const
{
    painter.setColor(selectedPointColor_);
    for (const RefPoint& point : selection_) {
        if (refPoints_.contains(point))
            painter.drawCrosshair(point.global() * realZoomFactor());
        if (!_isHovered(point))
            painter.drawPoint(point);
    }
}

void DisplayWidget::_drawHoverAndDrag(MarkerPainter& painter) const
{
    if (hoverMode_ != RefPoint::HoverNone) {
        // This colour shows on the parts that drawPoint() does not highlight, such as the bars of
        // a hovered marker.
        const QColor& unselected = points_.contains(hoverPoint_) ? pointColor_ : inactivePointColor_;
        painter.setColor(selection_.contains(hoverPoint_) ? selectedPointColor_ : unselected);
        painter.drawPoint(hoverPoint_, hoverMode_);
    }
    if (dragMode_ != RefPoint::DragNone) {
        painter.setColor(hoverPointColor_);
        painter.drawPoint(draggedPoint_);
    }
}

/// Repaints only the two strips under the scan lines, which keeps pointer moves cheap among many markers.
void DisplayWidget::_repaintScanLines()
{
    if (!showScanLinesAction_->isChecked())
        return;
    // The reach makes up for toPoint() rounding where drawCrosshair() truncates: at y = 100.7 the
    // strip covers rows 99 to 102, and the line lies in row 100.
    constexpr int reach = 2;
    const QPoint pointer = position_.toPoint();
    update(0, pointer.y() - reach, width(), 2 * reach);
    update(pointer.x() - reach, 0, 2 * reach, height());
}
