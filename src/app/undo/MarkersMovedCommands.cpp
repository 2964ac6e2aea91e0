/*
 * Reorders markers by way of the list widget, and undoes one direction by running the other.
 * Nothing is recorded when a move is made: the markers given at construction serve both ways.
 */
#include "app/undo/MarkersMovedCommands.h"

#include "app/markers/RefPointListWidget.h"
#include "app/window/MainWindow.h"

MarkersMovedCommand::MarkersMovedCommand(MainWindow* window, int dataSet, const RefPoint::List& markers,
                                         const QString& text)
    : UndoCommand(window, text), dataSet_(dataSet), markers_(markers)
{
}

void MarkersMovedCommand::moveUp(MainWindow& window) const
{
    _listShowingSet(window).movePointsUp(markers_);
}

void MarkersMovedCommand::moveDown(MainWindow& window) const
{
    _listShowingSet(window).movePointsDown(markers_);
}

RefPointListWidget& MarkersMovedCommand::_listShowingSet(MainWindow& window) const
{
    // The move acts on the set that the list shows, and another one may have been chosen since the
    // last step, so the set is switched first.
    window.refPointListWidget().setDataSetIndex(dataSet_);
    return window.refPointListWidget();
}

MarkersMovedUpCommand::MarkersMovedUpCommand(MainWindow* window, int dataSet, const RefPoint::List& markers)
    : MarkersMovedCommand(window, dataSet, markers, tr("Move Selection Up"))
{
}

MarkersMovedDownCommand::MarkersMovedDownCommand(MainWindow* window, int dataSet, const RefPoint::List& markers)
    : MarkersMovedCommand(window, dataSet, markers, tr("Move Selection Down"))
{
}
