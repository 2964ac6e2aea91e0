// The pointer's read-out and hints, drags and the arrow keys.

#include "app/window/MainWindow.h"

#include "app/markers/MarkerGeometry.h"
#include "app/markers/RefPointListWidget.h"
#include "app/undo/MarkerCommands.h"
#include "app/window/NotificationWidget.h"
#include "digitizer/view/DisplayWidget.h"
#include "digitizer/view/RefPointPanel.h"
#include "foundation/Debug.h"
#include "widgets/window/BaseStatusBar.h"
#include "widgets/window/StatusBarLabel.h"

namespace {

// Not meant for HoverNone, which _updateDragHint keeps out; it would get the text for error bars.
QString dragHint(RefPoint::HoverMode mode)
{
    switch (mode) {
    case RefPoint::HoverMarker:
        return MainWindow::tr("Press left mouse button to drag the current marker");
    case RefPoint::HoverRefPoint:
        return MainWindow::tr("Press left mouse button to drag the current reference point");
    default:
        return MainWindow::tr("Press left mouse button to drag the error bar of current marker");
    }
}

} // namespace

void MainWindow::_pointerMoved(const QPoint& position, RefPoint::HoverMode mode)
{
    // A move that arrives after the pointer has left would fill the labels that _displayWidgetLeft
    // has just cleared.
    if (!display_->_pointerInside())
        return;

    statusBar_->label(PointerLabel)->setText(RefPoint::PointF(position).toString("%.0f"), true);
    if (panel_->isValid()) {
        // From widget to image pixels, rounded to whole ones: at a zoom of 2, x = 101 gives 50.5
        // and then 51.
        const QPointF pixel = (QPointF(position) / display_->realZoomFactor()).toPoint();
        statusBar_->label(GraphLabel)->setText(panel_->globalToLocal(pixel).toString(localFormat_), true);
    }
    _updateDragHint(mode);
}

void MainWindow::_updateDragHint(RefPoint::HoverMode mode)
{
    // No drag hint is put up while a drag is under way, and one still showing is cleared by the
    // branch below.
    if (mode != RefPoint::HoverNone && display_->dragMode() == RefPoint::DragNone) {
        dragHintShown_ = true;
        notification_->setText(dragHint(mode));
    } else if (dragHintShown_) {
        _clearHint();
    }
}

void MainWindow::_displayWidgetEntered()
{
    Debug::entry();
    notification_->setText(panel_->isValid() ? tr("Press left mouse button to add a new marker")
                                             : tr("Press left mouse button to add a new reference point"));
    // Marks the text as no drag hint, so it stays while the pointer crosses empty parts of the
    // image.
    dragHintShown_ = false;
}

void MainWindow::_displayWidgetLeft()
{
    Debug::entry();
    statusBar_->label(PointerLabel)->clear();
    statusBar_->label(GraphLabel)->clear();
    // On leaving, the text goes whatever its kind, unlike in _updateDragHint.
    _clearHint();
}

void MainWindow::_clearHint()
{
    notification_->clear();
    dragHintShown_ = false;
}

void MainWindow::_dragPoint(const QPointF& position, RefPoint::DragMode mode)
{
    Debug::line(1, "MainWindow::_dragPoint - dragMode: ", static_cast<int>(mode));
    const std::optional<RefPoint> dragged =
        mode == RefPoint::DragRefPoint ? _dragRefPoint(position) : _dragMarker(position, mode);
    // The point is gone or no longer selected, so there is nothing to hand back to the display.
    if (!dragged)
        return;

    // The refresh has ended the display's drag, as the point is no longer where it was.
    display_->setDraggedPoint(*dragged);
    display_->setDragMode(mode);
}

// The point being dragged is taken to be the selected one. It is read back after the move, so the
// display gets what the panel really holds.
std::optional<RefPoint> MainWindow::_dragRefPoint(const QPointF& position)
{
    const int index = panel_->selectedIndex();
    if (index < 0)
        return std::nullopt;
    _moveRefPoint(index, position, tr("Move Reference Point"));
    return panel_->point(index);
}

std::optional<RefPoint> MainWindow::_dragMarker(const QPointF& position, RefPoint::DragMode mode)
{
    // The list's marker, not the display's copy: a key may have changed it since the last move.
    const int row = list_->index(display_->draggedPoint());
    if (row < 0)
        return std::nullopt;

    // A copy, because the push below changes the list while the command still needs the old state.
    const RefPoint marker = list_->points().at(row);
    const bool isMoved = mode == RefPoint::DragMarker;
    const RefPoint changed = isMoved ? MarkerGeometry::movedTo(marker, position, panel_->frame())
                                     : MarkerGeometry::withBarEndAt(marker, mode, position, panel_->frame());
    _push(new MarkerChangedCommand(this, list_->dataSetIndex(), marker, changed),
          isMoved ? tr("Move Marker") : tr("Edit Marker Errors"));
    // Relies on the replacement keeping its row. The display gets the marker as the list now has
    // it, and the next move looks it up by that.
    return list_->points().at(row);
}

void MainWindow::_movePoints(const QPoint& direction)
{
    Debug::entry();
    // One key press is one pixel on the screen: at a zoom of 2 the point moves by 0.5 image
    // pixels, at 0.5 by 2.
    const QPointF step = QPointF(direction) / display_->realZoomFactor();
    const RefPoint::List selection = list_->selection();
    // Selected markers take the arrow keys first; the reference point moves only when no marker is
    // selected.
    if (selection.isEmpty()) {
        if (panel_->hasSelection())
            _moveRefPoint(panel_->selectedIndex(), panel_->selectedPoint().global() + step);
        return;
    }

    MarkerEdit edit;
    for (const RefPoint& marker : selection)
        edit.replaced.append(MarkerGeometry::movedTo(marker, marker.global() + step, panel_->frame()));

    // One marker uses the same command class as a drag, with the command's own text. Several go
    // into one edit, so that one undo takes the whole step back.
    if (selection.size() == 1)
        _push(new MarkerChangedCommand(this, list_->dataSetIndex(), selection.first(), edit.replaced.first()));
    else
        _pushEdit(edit, tr("Move Markers"));
}
