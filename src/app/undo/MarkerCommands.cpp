/*
 * Applies marker changes through the main window and keeps the edit that reverses each one. The
 * first _redo() calls the subclass's _perform(); after that, _redo() and _undo() both apply
 * nextEdit_ and replace it with the edit they get back. For an added marker, nextEdit_ thus
 * alternates between taking it out and putting it in.
 */
#include "app/undo/MarkerCommands.h"

#include "app/window/MainWindow.h"

#include <utility>

MarkerCommand::MarkerCommand(MainWindow* window, int dataSet, const QString& text)
    : UndoCommand(window, text), dataSet_(dataSet)
{
}

void MarkerCommand::_redo(MainWindow& window)
{
    nextEdit_ = nextEdit_ ? window.editPoints(dataSet_, *nextEdit_) : _perform(window);
}

void MarkerCommand::_undo(MainWindow& window)
{
    if (nextEdit_)
        nextEdit_ = window.editPoints(dataSet_, *nextEdit_);
}

MarkerAddedCommand::MarkerAddedCommand(MainWindow* window, int dataSet, const RefPoint& marker)
    : MarkerCommand(window, dataSet, tr("Add Marker")), marker_(marker)
{
}

MarkerEdit MarkerAddedCommand::_perform(MainWindow& window)
{
    return window.addPoint(dataSet(), marker_);
}

MarkerRemovedCommand::MarkerRemovedCommand(MainWindow* window, int dataSet, const RefPoint& marker)
    : MarkerCommand(window, dataSet, tr("Remove Marker")), marker_(marker)
{
}

MarkerRemovedCommand::MarkerRemovedCommand(MainWindow* window, int dataSet, int row, const RefPoint& marker)
    : MarkerRemovedCommand(window, dataSet, marker)
{
    setRow(row);
}

MarkerEdit MarkerRemovedCommand::_perform(MainWindow& window)
{
    // The window's inverse names the row that the marker had. A row given by setRow() replaces it,
    // but only if set before the first redo, as later steps no longer come here.
    MarkerEdit inverse = window.removePoint(dataSet(), marker_);
    if (row() >= 0) {
        for (MarkerEdit::Insertion& insertion : inverse.inserted)
            insertion.row = row();
    }
    return inverse;
}

MarkerChangedCommand::MarkerChangedCommand(MainWindow* window, int dataSet, const RefPoint& oldMarker,
                                           const RefPoint& newMarker)
    : MarkerCommand(window, dataSet, tr("Edit Marker")), oldMarker_(oldMarker), newMarker_(newMarker)
{
}

MarkerEdit MarkerChangedCommand::_perform(MainWindow& window)
{
    return window.replacePoint(dataSet(), oldMarker_, newMarker_);
}

bool MarkerChangedCommand::mergeWith(const QUndoCommand* other)
{
    const auto& next = static_cast<const MarkerChangedCommand&>(*other);
    const bool isSameMarker =
        next.dataSet() == dataSet() && next.oldMarker_ == newMarker_ && next.oldMarker_.id() == oldMarker_.id();
    if (!isSameMarker || !canMerge(next))
        return false;

    // Taking over the later time lets a long drag go on merging: with an interval of 400 ms, moves
    // at 0, 300 and 600 ms become one command, since 600 is compared with 300.
    setTime(next.time());
    newMarker_ = next.newMarker_;
    return true;
}

MarkersEditedCommand::MarkersEditedCommand(MainWindow* window, int dataSet, const MarkerEdit& edit, const QString& text)
    : MarkerCommand(window, dataSet, text), edit_(edit)
{
}

MarkerEdit MarkersEditedCommand::_perform(MainWindow& window)
{
    // The edit can be given away because _perform() runs once; from then on nextEdit_ carries all
    // that is needed.
    return window.editPoints(dataSet(), std::exchange(edit_, {}));
}
