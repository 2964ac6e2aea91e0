// The main window's record, the operations of the undo commands, and what keeps its parts in step.

#include "app/window/MainWindow.h"

#include "app/markers/MarkerGeometry.h"
#include "app/markers/RefPointListWidget.h"
#include "app/window/Menu.h"
#include "app/window/RecentImagesMenu.h"
#include "digitizer/view/DisplayWidget.h"
#include "digitizer/view/RefPointPanel.h"
#include "digitizer/view/ZoomWidget.h"
#include "foundation/Debug.h"

#include <QLabel>
#include <QUndoStack>

namespace {

/// A stored record's pixel positions are rounded, which must not change the error values that were typed.
ImageRecord::Collection restored(ImageRecord::Collection collection, const ReferenceFrame& frame)
{
    // An invalid frame cannot place anything, so the sets then come back just as they were stored.
    if (frame.isValid()) {
        for (RefPoint::List& set : collection) {
            for (RefPoint& marker : set)
                marker = frame.restore(marker);
        }
    }
    return collection;
}

/// Qt takes "[*]" in a title for the place of the "modified" mark, unless it is doubled.
QString literalTitle(QString title)
{
    // For example, "a[*].png" becomes "a[*][*].png", which Qt shows as "a[*].png".
    return title.replace("[*]", "[*][*]");
}

} // namespace

// Fills the window in the order in which its parts depend on each other: the panel's frame first,
// because restoring and converting the markers both read it, then the list, then the display,
// which copies from both. imageRecord() goes the opposite way.
void MainWindow::setImageRecord(const ImageRecord& record)
{
    Debug::entry();
    currentRecord_ = record;
    clear();

    _setFrame(currentRecord_);
    list_->setDataSetIndex(currentRecord_.dataSetIndex());
    list_->setCollection(restored(currentRecord_.collection(), panel_->frame()));
    // _setFrame() kept the panel silent, so the list and the display learn of the new frame here,
    // once for all its points.
    _updateRefPoints();

    const File file = currentRecord_.path();
    fileLabel_->setText(file.expand());
    menu_->recentImagesMenu()->setCurrentFile(currentRecord_);
    setWindowTitle(literalTitle(file.localName() + " - " + file.path()));

    // The image comes last: the record must be whole if the program quits under the dialog of a failed load.
    display_->setFile(file);
    // The new image takes over the zoom mode and factor that the panel already shows.
    display_->zoomModified(panel_->zoomWidget()->mode(), panel_->zoomWidget()->factor());
}

void MainWindow::_setFrame(const ImageRecord& record)
{
    // Without the blocker, listeners would react to a half-set frame after each of these calls. It
    // ends with the function, so later edits are announced again.
    const QSignalBlocker blocker(panel_);
    panel_->setLogX(record.hasFlag(ImageRecord::LogX));
    panel_->setLogY(record.hasFlag(ImageRecord::LogY));
    const RefPoint::List& points = record.refPoints();
    // The shorter side sets the limit: points missing from the record stay as clear() left them,
    // and surplus ones are ignored.
    for (int row = 0; row < points.size() && row < ReferenceFrame::PointCount; ++row)
        panel_->setPoint(row, points.at(row));
}

// Gathers the present state of the panel and the list into currentRecord_ itself before returning
// a copy, so the call also refreshes the window's own record.
ImageRecord MainWindow::imageRecord()
{
    Debug::entry();
    currentRecord_.setFile(currentRecord_.path());
    currentRecord_.setFlag(ImageRecord::LogX, panel_->logX());
    currentRecord_.setFlag(ImageRecord::LogY, panel_->logY());
    currentRecord_.setRefPoints(panel_->refPoints());
    currentRecord_.setCollection(list_->collection());
    currentRecord_.setDataSetIndex(list_->dataSetIndex());
    return currentRecord_;
}

void MainWindow::renumberImageRecord(const File& file, int version, int newVersion)
{
    Debug::entry();
    // Only the version on display is concerned. With version 2 open, renumbering version 3 of the
    // same file to 4 changes nothing here.
    if (currentRecord_.path() != file || currentRecord_.version() != version)
        return;
    currentRecord_.setVersion(newVersion);
    // The menu finds the entry to check by file and version, so it needs the new number as well.
    menu_->recentImagesMenu()->setCurrentFile(currentRecord_);
}

void MainWindow::clear()
{
    Debug::entry();
    // This deletes the commands without undoing them. They refer to the points and data sets that
    // are dropped next, so none may outlive those.
    undoStack_->clear();
    // The list goes first, or each row of the panel would convert its markers once more.
    list_->clear();
    panel_->clear();
    display_->clear();
    _clearHint();
}

void MainWindow::updateReferencePoint(int index, const RefPoint& point)
{
    Debug::entry();
    panel_->setPoint(index, point);
    panel_->select(index);
    _updateSelection();
}

void MainWindow::removeReferencePoint(int index)
{
    Debug::entry();
    panel_->clear(index);
}

// The common course of every marker operation. An unknown data set changes nothing and yields an
// empty edit. Otherwise the set becomes the current one first, because the list's operations take
// no set of their own, and the user sees where an undo has its effect. The display is renewed only
// after the change, and the caller gets the edit that the list returned.
template <typename Change>
MarkerEdit MainWindow::_changeSet(int dataSet, Change change)
{
    if (!list_->hasDataSet(dataSet))
        return {};

    list_->setDataSetIndex(dataSet);
    const MarkerEdit inverse = change();
    _updatePoints();
    _updateSelection();
    return inverse;
}

MarkerEdit MainWindow::addPoint(int dataSet, const RefPoint& point)
{
    Debug::entry();
    // Conversion happens at each call, not once for all: defining or editing a reference point is
    // no undo step, so the frame may differ from the one in force when the marker was stored.
    return _changeSet(dataSet, [&] { return list_->add(_inFrame(point)); });
}

MarkerEdit MainWindow::addPoint(int dataSet, int row, const RefPoint& point)
{
    Debug::entry();
    return _changeSet(dataSet, [&] { return list_->add(row, _inFrame(point)); });
}

MarkerEdit MainWindow::removePoint(int dataSet, const RefPoint& point)
{
    Debug::entry();
    // The point only tells the list which marker to take out, so it is passed on unconverted.
    return _changeSet(dataSet, [&] { return list_->remove(point); });
}

MarkerEdit MainWindow::replacePoint(int dataSet, const RefPoint& oldPoint, const RefPoint& newPoint)
{
    Debug::entry();
    // The old point identifies a marker and stays as given; only its replacement is fitted to the
    // frame.
    return _changeSet(dataSet, [&] { return list_->replace(oldPoint, _inFrame(newPoint)); });
}

MarkerEdit MainWindow::editPoints(int dataSet, MarkerEdit edit)
{
    Debug::entry();
    // The edit came by value, so converting its markers in place leaves the caller's copy alone.
    for (RefPoint& marker : edit.replaced)
        marker = _inFrame(marker);
    for (MarkerEdit::Insertion& insertion : edit.inserted)
        insertion.marker = _inFrame(insertion.marker);
    return _changeSet(dataSet, [&] { return list_->apply(edit); });
}

RefPoint MainWindow::_inFrame(const RefPoint& marker) const
{
    return MarkerGeometry::inFrame(marker, panel_->frame());
}

// Carries a changed frame to everything that depends on it. The markers are converted before
// _updatePoints() copies them to the display, which would otherwise show the old graph
// coordinates.
void MainWindow::_updateRefPoints()
{
    Debug::entry();
    display_->setRefPoints(panel_->refPoints().toSet());
    display_->setValid(panel_->isValid());
    list_->setValid(panel_->isValid());
    list_->transformAll([this](const RefPoint& marker) { return _inFrame(marker); });
    _updatePoints();
}

void MainWindow::_updatePoints()
{
    Debug::entry();
    display_->setCollection(list_->collection());
    display_->setDataSetIndex(list_->dataSetIndex());
    display_->setPoints(list_->points().toSet());
}

// At most one side keeps a selection, and the list has precedence: when it has one, the panel's is
// dropped.
void MainWindow::_updateSelection()
{
    Debug::entry();
    if (list_->hasSelection()) {
        panel_->clearSelection();
        display_->setSelection(list_->selection());
    } else if (panel_->hasSelection()) {
        display_->setSelection(panel_->selectedPoint());
    } else {
        display_->clearSelection();
    }
}

void MainWindow::_updateRefPointSelection()
{
    Debug::entry();
    // The list must give way first, or _updateSelection() would prefer its old selection and
    // discard the one just made in the panel.
    if (panel_->hasSelection())
        list_->clearSelection();
    _updateSelection();
}

void MainWindow::_selectPoint()
{
    const RefPoint::HoverMode mode = display_->hoverMode();
    Debug::line(1, "MainWindow::_selectPoint - hover mode: ", static_cast<int>(mode));

    // A copy, since showing another set renews the display's hover state.
    const RefPoint point = display_->hoverPoint();
    // The other side is cleared before the hovered point is selected, so that the two never
    // compete in _updateSelection().
    if (mode == RefPoint::HoverRefPoint) {
        list_->clearSelection();
        panel_->select(point);
    } else {
        panel_->clearSelection();
        if (mode != RefPoint::HoverNone)
            list_->select(point);
    }
    _updateSelection();
}
