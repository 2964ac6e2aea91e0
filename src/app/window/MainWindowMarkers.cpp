// Turns what the user does to markers into undo commands.

#include "app/window/MainWindow.h"

#include "app/dialogs/RefPointErrorDialog.h"
#include "app/dialogs/RegularizeDialog.h"
#include "app/markers/MarkerGeometry.h"
#include "app/markers/RefPointListWidget.h"
#include "app/markers/Regularization.h"
#include "app/undo/MarkerCommands.h"
#include "app/undo/MarkersMovedCommands.h"
#include "digitizer/view/DisplayWidget.h"
#include "digitizer/view/RefPointPanel.h"
#include "foundation/Debug.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/dialogs/WarningDialog.h"

#include <QUndoStack>

namespace {

// Markers are named by id alone, so they must come from the list with the ids that they have
// there. No markers give an empty edit.
MarkerEdit removalOf(const RefPoint::List& markers)
{
    MarkerEdit edit;
    for (const RefPoint& marker : markers)
        edit.removed.append(marker.id());
    return edit;
}

} // namespace

// Until the reference points give a valid frame, a click sets a reference point instead of a
// marker. The empty second coordinate is only a start: the window's addPoint converts the marker
// with the present frame.
void MainWindow::_addPoint(const QPointF& position)
{
    Debug::entry();
    if (panel_->isValid())
        _addMarker(RefPoint(position, QPointF()));
    else
        _addRefPoint(position);
}

void MainWindow::_addMarker(RefPoint marker, const QString& undoText)
{
    // Without a current data set there is nothing to add to, and the click or paste is dropped
    // silently.
    if (!list_->hasDataSet(list_->dataSetIndex()))
        return;
    // A pasted marker still has the id of its original, and two markers must not share one.
    marker.setId(RefPoint::NoId);
    _push(new MarkerAddedCommand(this, list_->dataSetIndex(), marker), undoText);
    // Pushing has already run the command, so the list holds the marker by now.
    list_->select(marker);
}

// Works on what is under the pointer, not on the selection, and does not ask first. The data set
// is looked up from the marker rather than taken to be the current one.
void MainWindow::_removePoint()
{
    Debug::entry();
    if (const std::optional<RefPoint> marker = _hoveredMarker())
        _push(new MarkerRemovedCommand(this, list_->dataSetOf(*marker), *marker));
    else if (display_->hoverMode() == RefPoint::HoverRefPoint)
        _removeRefPoint(panel_->index(display_->hoverPoint()));
}

void MainWindow::_removeSelection()
{
    Debug::entry();
    // Selected markers go before a selected reference point: with both selected, only the markers
    // are removed. Their question is asked in _removeMarkers, so it is not asked here.
    if (list_->hasSelection())
        _removeMarkers(list_->selection());
    else if (panel_->hasSelection() &&
             _confirm(tr("Remove selected reference point ?"), tr("Remove Reference Point - Dravinote")))
        _removeRefPoint(panel_->selectedIndex());
}

void MainWindow::_removeMarkers(const RefPoint::List& markers)
{
    Debug::entry();
    const QString question = markers.size() == 1 ? tr("Remove selected marker ?") : tr("Remove selected markers ?");
    // All markers go in one edit, so a single undo brings them all back.
    if (_confirm(question, tr("Remove Markers - Dravinote")))
        _pushEdit(removalOf(markers), tr("Remove Markers"));
}

void MainWindow::_movePointsUp(const RefPoint::List& markers)
{
    Debug::entry();
    // No text is passed, so the command keeps its own.
    _push(new MarkersMovedUpCommand(this, list_->dataSetIndex(), markers));
}

void MainWindow::_movePointsDown(const RefPoint::List& markers)
{
    Debug::entry();
    _push(new MarkersMovedDownCommand(this, list_->dataSetIndex(), markers));
}

void MainWindow::_copyPoint()
{
    Debug::entry();
    if (const std::optional<RefPoint> marker = _hoveredMarker())
        list_->copy(*marker);
}

void MainWindow::_pastePoint(const QPointF& position)
{
    Debug::entry();
    if (!list_->hasClipboard())
        return;

    RefPoint marker = MarkerGeometry::movedTo(list_->clipboard(), position, panel_->frame());
    // Also without a valid frame, where the last one still tells more than the coordinates of the copied marker.
    marker.setLocal(panel_->globalToLocal(position));
    // The clipboard is left as it is, so the same marker can be pasted again.
    _addMarker(marker, tr("Paste Marker"));
}

void MainWindow::_editErrors(const RefPoint& marker)
{
    Debug::entry();
    RefPoint proposal = marker;
    // The dialog opens with the defaults filled in. The result is ignored on purpose, as a marker
    // that takes no defaults can still be edited.
    DefaultErrors(DefaultErrors::Statistical).addTo(proposal);

    RefPointErrorDialog dialog(this);
    dialog.setRefPoint(proposal);
    // The change is measured against the untouched marker, so accepting the dialog as it opened
    // stores the defaults. Cancelling drops the proposal.
    if (dialog.exec())
        _changeErrors(marker, dialog.refPoint());
}

void MainWindow::_addDefaultErrors(const RefPoint& marker, DefaultErrors::Family family)
{
    Debug::entry();
    // When the defaults add nothing, no command is made and the history gets no empty step.
    if (RefPoint edited = marker; DefaultErrors(family).addTo(edited))
        _changeErrors(marker, edited);
}

void MainWindow::_addDefaultErrorsToAll(DefaultErrors::Family family)
{
    Debug::entry();
    const DefaultErrors defaults(family);
    const RefPoint::List markers = list_->points();
    MarkerEdit edit;
    for (const RefPoint& marker : markers) {
        // Works on a copy, as the edit needs the marker both before and after. Markers that the
        // defaults do not change stay out of the edit.
        if (RefPoint edited = marker; defaults.addTo(edited))
            edit.replaced.append(MarkerGeometry::withEditedErrors(marker, edited, panel_->frame()));
    }
    _pushEdit(edit, tr("Edit Marker Errors"));
}

void MainWindow::_changeErrors(const RefPoint& marker, const RefPoint& edited)
{
    const RefPoint changed = MarkerGeometry::withEditedErrors(marker, edited, panel_->frame());
    // The set is found by the old marker, since the changed one is not in the list yet.
    _push(new MarkerChangedCommand(this, list_->dataSetOf(marker), marker, changed), tr("Edit Marker Errors"));
}

void MainWindow::_regularize()
{
    Debug::entry();
    const RefPoint::List markers = list_->points();
    if (markers.size() < RegularizeDialog::MinimumPoints) {
        WarningDialog(this, tr("Not enough markers to perform regularization. At least 2 markers are needed.")).exec();
        return;
    }

    RegularizeDialog dialog(this);
    dialog.setNumberOfPoints(static_cast<int>(markers.size()));
    if (!dialog.exec())
        return;

    // Removal and insertion share one edit, so one undo restores the old markers. Nothing changes
    // before the push, and leaving early is harmless to the list.
    MarkerEdit edit = removalOf(markers);
    for (RefPoint& marker : regularized(markers, dialog.numberOfPoints())) {
        // These are new markers and must not claim the ids of those being removed.
        marker.setId(RefPoint::NoId);
        edit.inserted.append({marker});
    }

    // No result means that the points could not be regularized. The edit would then only remove,
    // so it is not pushed and the old markers stay.
    if (edit.inserted.isEmpty())
        WarningDialog(this, tr("Software limitation: cannot regularize points if all x axis values are identical"))
            .exec();
    else
        _pushEdit(edit, tr("Regularize Markers"));
}

// Empty also over a reference point or an error bar, so the marker actions do nothing there.
std::optional<RefPoint> MainWindow::_hoveredMarker() const
{
    return display_->hoverMode() == RefPoint::HoverMarker ? std::optional(display_->hoverPoint()) : std::nullopt;
}

bool MainWindow::_confirm(const QString& question, const QString& title)
{
    QuestionDialog dialog(this, question);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    // Closing the dialog in another way counts as a no.
    return dialog.exec() == QDialog::Accepted;
}

void MainWindow::_push(QUndoCommand* command, const QString& text)
{
    if (!text.isEmpty())
        command->setText(text);
    // The stack runs the command at once and may merge it into the previous one and delete it. The
    // text must be set before, and the pointer not used after.
    undoStack_->push(command);
}

void MainWindow::_pushEdit(const MarkerEdit& edit, const QString& text)
{
    _push(new MarkersEditedCommand(this, list_->dataSetIndex(), edit, text));
}
