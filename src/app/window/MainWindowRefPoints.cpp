// Defining, editing, moving and removing reference points. Only the last two are undo steps.

#include "app/window/MainWindow.h"

#include "app/dialogs/RefPointDialog.h"
#include "app/undo/RefPointCommands.h"
#include "digitizer/view/DisplayWidget.h"
#include "digitizer/view/RefPointPanel.h"
#include "foundation/Debug.h"
#include "widgets/dialogs/InformationDialog.h"

namespace {

using Status = ReferenceFrame::Status;

/// What to say after a click has defined a point; empty when all is well so far.
QString reportOn(Status status)
{
    switch (status) {
    case Status::NonPositiveX:
    case Status::NonPositiveY:
        return MainWindow::tr("Cannot set non positive local coordinate in Log scale mode.");
    case Status::PixelsAligned:
        return MainWindow::tr(
            "Reference points' global coordinates are aligned.\nUnable to calculate a valid transformation.");
    case Status::GraphAligned:
        return MainWindow::tr(
            "Reference points' local coordinates are aligned.\nUnable to calculate a valid transformation.");
    default:
        return {};
    }
}

/// What to ask after graph coordinates were typed; empty unless other ones could help.
QString retryQuestionOn(Status status)
{
    // Aligned pixels raise no question, since typing other graph coordinates cannot move the
    // points on the image.
    switch (status) {
    case Status::NonPositiveX:
    case Status::NonPositiveY:
        return MainWindow::tr("Cannot set negative local coordinate in Log scale mode.\nRetry ?");
    case Status::GraphAligned:
        return reportOn(status) + MainWindow::tr("\nRetry ?");
    default:
        return {};
    }
}

} // namespace

// Cancelling the dialog leaves the point unset. Once accepted, the point stays in the panel even
// if a report follows, and the user can correct it by editing.
void MainWindow::_addRefPoint(const QPointF& position)
{
    Debug::entry();
    const int index = panel_->firstUnsetIndex();
    if (_askCoordinates(index, position)) {
        if (const QString report = reportOn(panel_->validityStatus()); !report.isEmpty())
            InformationDialog(this, report).exec();
        _selectRefPoint(index);
    }
    display_->updatePosition();
}

// Asks again until the coordinates fit or the user gives up, always for the same image position.
// Say x is on a log scale and 0 is typed: the point is stored with 0, the question appears, and
// "yes" opens the dialog with that 0 filled in. Declining, or cancelling the second dialog, keeps
// the 0.
void MainWindow::_editRefPoint(int index)
{
    Debug::entry();
    _selectRefPoint(index);
    const QPointF position = panel_->point(index).global();
    while (_askCoordinates(index, position)) {
        const QString question = retryQuestionOn(panel_->validityStatus());
        if (question.isEmpty() || !_confirm(question))
            return;
    }
}

// The point is selected first, so that the question visibly refers to it.
void MainWindow::_clearRefPoint(int index)
{
    Debug::entry();
    _selectRefPoint(index);
    if (_confirm(tr("Remove this reference point ?\n Existing markers will be invalidated.")))
        _removeRefPoint(index);
}

// False means that the dialog was cancelled and the panel is untouched.
bool MainWindow::_askCoordinates(int index, const QPointF& position)
{
    RefPointDialog dialog(this);
    dialog.setPoint(panel_->point(index).local());
    if (!dialog.exec())
        return false;
    panel_->setPoint(index, RefPoint(position, dialog.point()));
    return true;
}

void MainWindow::_selectRefPoint(int index)
{
    panel_->select(index);
    _updateRefPointSelection();
}

void MainWindow::_removeRefPoint(int index)
{
    // A negative index stands for no point, and then no command is made. Otherwise the removal
    // goes through a command, not straight to the panel, so that it can be undone.
    if (index >= 0)
        _push(new RefPointRemovedCommand(this, index));
}

// Moves the point on the image only. From pixel (10, 20) with graph coordinates (0, 1) to pixel
// (12, 20), the command gets the same (0, 1) for both states.
void MainWindow::_moveRefPoint(int index, const QPointF& position, const QString& undoText)
{
    const RefPoint& point = panel_->point(index);
    _push(new RefPointChangedCommand(this, index, point, RefPoint(position, point.local())), undoText);
}
