#pragma once

#include "app/markers/MarkerEdit.h"
#include "digitizer/data/DefaultErrors.h"
#include "digitizer/data/ImageRecord.h"
#include "digitizer/data/RefPoint.h"
#include "foundation/Counter.h"
#include "widgets/window/BaseMainWindow.h"

#include <QBasicTimer>

#include <optional>

class BaseStatusBar;
class DisplayWidget;
class Menu;
class NotificationWidget;
class QLabel;
class QSplitter;
class QUndoCommand;
class QUndoStack;
class RefPointListWidget;
class RefPointPanel;
class ScrollArea;

/// Shows one image record, and keeps the display, the marker list and the reference point panel in step.
///
/// The application object must exist, with its actions and its record database, before the window is made.
class MainWindow : public BaseMainWindow, private Counter
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    DisplayWidget& displayWidget() const { return *display_; }
    RefPointPanel& refPointPanel() const { return *panel_; }
    RefPointListWidget& refPointListWidget() const { return *list_; }
    NotificationWidget& notificationWidget() const { return *notification_; }

    QAction* addDefaultErrorsAction() const { return addDefaultErrorsAction_; }
    QAction* addDefaultErrorsSystAction() const { return addDefaultErrorsSystAction_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }

    /// Replaces everything that is shown, and empties the undo history.
    void setImageRecord(const ImageRecord& record);
    bool hasImageRecord() const { return !currentRecord_.isEmpty(); }
    /// The record with the edits made so far, stamped with the present time. It keeps its file also when the image
    /// could not be loaded.
    ImageRecord imageRecord();
    /// When the record shown is that version of the file, it is the new version from now on. What is shown stays.
    void renumberImageRecord(const File& file, int version, int newVersion);
    /// Empties the panel, the display, the marker list and the history. The record keeps its file.
    void clear();

    /// @name What the undo commands call; none of these makes a command
    /// A marker operation shows its set, converts the markers that it brings with the present frame, and returns the
    /// edit that takes it back. It does nothing to a set that the record does not have.
    /// @{
    void updateReferencePoint(int index, const RefPoint& point);
    void removeReferencePoint(int index);
    MarkerEdit addPoint(int dataSet, const RefPoint& point);
    MarkerEdit addPoint(int dataSet, int row, const RefPoint& point);
    MarkerEdit removePoint(int dataSet, const RefPoint& point);
    MarkerEdit replacePoint(int dataSet, const RefPoint& oldPoint, const RefPoint& newPoint);
    MarkerEdit editPoints(int dataSet, MarkerEdit edit);
    /// @}

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    class Widget;
    enum StatusLabel { PointerLabel, GraphLabel, StatusLabelCount };

    // MainWindow.cpp: the parts of the window
    void _installActions();
    void _buildCentralArea();
    QSplitter* _makeSplitter();
    void _buildStatusBar();
    void _buildToolBar();
    void _connectDisplay();
    void _connectList();
    void _connectPanel();
    void _splitterMoved();
    void _updateConfiguration();

    // MainWindowRecord.cpp: the record, and keeping the parts in step
    void _setFrame(const ImageRecord& record);
    template <typename Change>
    MarkerEdit _changeSet(int dataSet, Change change);
    RefPoint _inFrame(const RefPoint& marker) const;
    void _updateRefPoints();
    void _updatePoints();
    void _updateSelection();
    void _updateRefPointSelection();
    void _selectPoint();

    // MainWindowRefPoints.cpp: editing reference points
    void _addRefPoint(const QPointF& position);
    void _editRefPoint(int index);
    void _clearRefPoint(int index);
    /// Sets the row to this pixel position and the coordinates typed. False when the user cancels.
    bool _askCoordinates(int index, const QPointF& position);
    void _selectRefPoint(int index);
    void _removeRefPoint(int index);
    void _moveRefPoint(int index, const QPointF& position, const QString& undoText = QString());

    // MainWindowMarkers.cpp: editing markers
    void _addPoint(const QPointF& position);
    void _addMarker(RefPoint marker, const QString& undoText = QString());
    void _removePoint();
    void _removeSelection();
    void _removeMarkers(const RefPoint::List& markers);
    void _movePointsUp(const RefPoint::List& markers);
    void _movePointsDown(const RefPoint::List& markers);
    void _copyPoint();
    void _pastePoint(const QPointF& position);
    void _editErrors(const RefPoint& marker);
    void _addDefaultErrors(const RefPoint& marker, DefaultErrors::Family family);
    void _addDefaultErrorsToAll(DefaultErrors::Family family);
    void _changeErrors(const RefPoint& marker, const RefPoint& edited);
    void _regularize();
    std::optional<RefPoint> _hoveredMarker() const;
    bool _confirm(const QString& question, const QString& title = QString());
    /// Takes ownership. Without a text the command keeps its own.
    void _push(QUndoCommand* command, const QString& text = QString());
    void _pushEdit(const MarkerEdit& edit, const QString& text);

    // MainWindowPointer.cpp: the read-out, hints, drags and arrow keys
    void _pointerMoved(const QPoint& position, RefPoint::HoverMode mode);
    void _updateDragHint(RefPoint::HoverMode mode);
    void _displayWidgetEntered();
    void _displayWidgetLeft();
    void _clearHint();
    void _dragPoint(const QPointF& position, RefPoint::DragMode mode);
    std::optional<RefPoint> _dragRefPoint(const QPointF& position);
    std::optional<RefPoint> _dragMarker(const QPointF& position, RefPoint::DragMode mode);
    void _movePoints(const QPoint& direction);

    ImageRecord currentRecord_;
    QUndoStack* undoStack_;

    Menu* menu_ = nullptr;
    Widget* listContainer_ = nullptr;
    ScrollArea* scrollArea_ = nullptr;
    RefPointPanel* panel_ = nullptr;
    DisplayWidget* display_ = nullptr;
    NotificationWidget* notification_ = nullptr;
    RefPointListWidget* list_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    BaseStatusBar* statusBar_ = nullptr;

    QAction* addDefaultErrorsAction_ = nullptr;
    QAction* addDefaultErrorsSystAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;

    /// The notification shows how to drag what is under the pointer. Only such a hint goes when the pointer moves on.
    bool dragHintShown_ = false;
    QBasicTimer listWidthTimer_;
    QString localFormat_;
};
