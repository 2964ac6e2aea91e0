#pragma once

#include "app/markers/MarkerEdit.h"
#include "digitizer/data/RefPoint.h"

#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class DataSetWidget;
class QAction;
class RefPointModel;
class TreeView;

/// Holds the marker sets of the open image, and shows the current one as a table.
///
/// What can be undone is only asked for, by a signal; the undo commands then call the operations below. A marker given
/// to one of them names the marker at its position and, of several there, the one with its id.
class RefPointListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RefPointListWidget(QWidget* parent = nullptr);

    /// @name Marker sets. An index that names no set shows an empty table, which takes no markers.
    /// @{
    const QList<RefPoint::List>& collection() const { return collection_; }
    /// Gives every marker a new id. The current index stays.
    void setCollection(const QList<RefPoint::List>& collection);
    int dataSetIndex() const { return dataSetIndex_; }
    void setDataSetIndex(int index);
    bool hasDataSet(int index) const { return index >= 0 && index < collection_.size(); }
    /// The set that holds the marker, the current one first; -1 when none does.
    int dataSetOf(const RefPoint& marker) const;
    /// Forgets the sets and the copied marker.
    void clear();
    /// @}

    /// @name Markers of the current set. A change returns the edit that takes it back.
    /// @{
    RefPoint::List points() const { return collection_.value(dataSetIndex_); }
    /// The marker's row, or -1.
    int index(const RefPoint& marker) const;
    bool contains(const RefPoint& marker) const { return index(marker) >= 0; }

    MarkerEdit apply(const MarkerEdit& edit);
    /// Replaces the marker at the same position, or appends.
    MarkerEdit add(const RefPoint& marker);
    /// Inserts before the row; adds as above when the table has no such row.
    MarkerEdit add(int row, const RefPoint& marker);
    MarkerEdit remove(const RefPoint& marker);
    /// False when the old marker is not there.
    bool replace(const RefPoint& oldMarker, const RefPoint& newMarker);

    /// These move the markers by one row, and select them.
    void movePointsUp(const RefPoint::List& markers);
    void movePointsDown(const RefPoint::List& markers);
    /// @}

    /// @name Markers of any set
    /// @{
    bool replace(int dataSet, const RefPoint& oldMarker, const RefPoint& newMarker);
    /// Replaces every marker by what the function makes of it, and refreshes the table once.
    void transformAll(const std::function<RefPoint(const RefPoint&)>& transform);
    /// @}

    /// @name Selection
    /// @{
    /// In the order of the rows.
    RefPoint::List selection() const;
    bool hasSelection() const;
    void clearSelection();
    /// Selects this marker alone, making its set current. False when no set holds it.
    bool select(const RefPoint& marker);
    /// @}

    /// @name The copied marker
    /// @{
    void copy(const RefPoint& marker);
    bool hasClipboard() const { return clipboard_.has_value(); }
    RefPoint clipboard() const { return clipboard_.value_or(RefPoint()); }
    /// @}

    /// The table is grey while the reference frame is not valid.
    void setValid(bool valid);

    QAction* printAction() const { return printAction_; }
    QAction* printAllAction() const { return printAllAction_; }
    /// "Configure Marker Format for Printing..."
    QAction* configureFormatAction() const { return configureFormatAction_; }
    QAction* regularizeAction() const { return regularizeAction_; }

    void updateActions();

signals:
    /// A set was added, removed, made current or reordered, or is drawn in another way.
    void modified();
    /// The sets after the removed one have other indexes now. Comes before modified().
    void dataSetRemoved();
    void selectionChanged();
    void selectionRemoved(const RefPoint::List& markers);
    void selectionMovedUp(const RefPoint::List& markers);
    void selectionMovedDown(const RefPoint::List& markers);
    void errorsEdited(const RefPoint& marker);
    void defaultErrorsAdded(const RefPoint& marker);
    void defaultErrorsSystAdded(const RefPoint& marker);
    void clipboardAvailable(bool available);
    void refPointFormatChanged();

private:
    using Ids = QSet<RefPoint::Id>;
    using MarkerSignal = void (RefPointListWidget::*)(const RefPoint&);
    using SelectionSignal = void (RefPointListWidget::*)(const RefPoint::List&);

    void _buildTable();
    void _installActions();
    QWidget* _makeToolBar();
    void _updateConfiguration();
    void _updateContextMenu(const QPoint& position);
    void _updateDrawActions();

    void _addDataSet();
    void _removeDataSet();
    void _selectDataSet(int index);
    void _toggleDrawMarkers(bool on);
    void _toggleDrawLines(bool on);
    void _setDrawFlags(bool markers, bool lines);
    void _sort();
    void _print();
    void _printAll();
    void _runPrintDialog(int preselectedSet);
    void _configureRefPointFormat();
    void _reportCurrentMarker(MarkerSignal signal);
    void _reportSelection(SelectionSignal signal);

    void _movePoints(const RefPoint::List& markers, bool up);
    void _showDataSet();
    void _refreshTable();
    void _refreshTable(const Ids& selected);
    QList<int> _selectedRows() const;
    std::optional<RefPoint> _currentMarker() const;

    /// Always up to date: the model only shows a copy of the current set.
    QList<RefPoint::List> collection_;
    std::optional<RefPoint> clipboard_;
    int dataSetIndex_ = 0;

    QAction* moveUpAction_ = nullptr;
    QAction* moveDownAction_ = nullptr;
    QAction* sortAction_ = nullptr;
    QAction* removeAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* printAllAction_ = nullptr;
    QAction* editErrorsAction_ = nullptr;
    QAction* addDefaultErrorsAction_ = nullptr;
    QAction* addDefaultErrorsSystAction_ = nullptr;
    QAction* configureFormatAction_ = nullptr;
    QAction* regularizeAction_ = nullptr;
    QAction* drawMarkersAction_ = nullptr;
    QAction* drawLinesAction_ = nullptr;

    DataSetWidget* dataSetWidget_ = nullptr;
    TreeView* view_ = nullptr;
    RefPointModel* model_ = nullptr;
};
