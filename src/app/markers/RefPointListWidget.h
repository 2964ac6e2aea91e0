#pragma once

#include "app/markers/MarkerEdit.h"
#include "digitizer/data/RefPoint.h"

#include <QModelIndex>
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
    /// The set that holds this very marker, else one with a marker at its position, the current set first; else -1.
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
    /// The new marker takes over the row and the id. The result is empty when the old marker is not there.
    MarkerEdit replace(const RefPoint& oldMarker, const RefPoint& newMarker);

    /// These move markers that came from this list by one row, and select them.
    void movePointsUp(const RefPoint::List& markers);
    void movePointsDown(const RefPoint::List& markers);
    /// @}

    /// @name Markers of any set
    /// @{
    /// False when there is no such set, or the old marker is not in it.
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

    void _setUpTable();
    void _installActions();
    QAction* _addDrawAction(const QString& text, RefPoint::Container::DrawFlag flag);
    void _buildLayout();
    QWidget* _makeToolBar();
    void _updateConfiguration();
    void _updateDrawActions();
    void _toggleDrawFlag(RefPoint::Container::DrawFlag flag, bool on);
    void _updateContextMenu(const QPoint& position);
    void _reportCurrentMarker(MarkerSignal signal);
    void _reportSelection(SelectionSignal signal);
    void _print(int preselectedSet);
    void _configureRefPointFormat();

    void _selectDataSet(int index);
    void _addDataSet();
    void _removeDataSet();
    void _sort();
    void _reorder(const Ids& selected, const std::function<void(RefPoint::List&)>& reorder);

    void _showDataSet();
    void _refreshTable(const Ids& selected);
    /// Changes the model, then selects these markers and finds the current row's marker again.
    void _updateModel(const Ids& selected, const std::function<void()>& change);
    QModelIndex _cellOfRow(int row) const;
    QList<int> _selectedRows() const;
    Ids _selectedIds() const;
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
