#pragma once

#include "digitizer/data/ReferenceFrame.h"
#include "foundation/Counter.h"

#include <QWidget>

class QActionGroup;
class QCheckBox;
class QListView;
class RefPointWidget;
class ZoomWidget;

/// Shows the three reference points, the axis scales and the zoom selector, and holds the frame that follows from them.
///
/// An index is 0, 1 or 2. To change several inputs with one refresh, block the panel's signals: the frame still
/// follows.
class RefPointPanel : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit RefPointPanel(QWidget* parent = nullptr);

    /// @name Reference points
    /// @{
    const RefPoint& point(int index) const;
    bool isSet(int index) const;
    void setPoint(int index, const RefPoint& point);
    void clear(int index);
    void clear();
    /// The points of the rows that are set, in row order.
    RefPoint::List refPoints() const;
    /// The first row that is set to the point's pixel, else -1.
    int index(const RefPoint& point) const;
    bool contains(const RefPoint& point) const { return index(point) >= 0; }
    /// 0 when all rows are set.
    int firstUnsetIndex() const;
    /// @}

    /// @name Selection. None of these emits a signal.
    /// @{
    bool hasSelection() const { return selectedIndex() >= 0; }
    int selectedIndex() const;
    /// A default point when no row is selected.
    RefPoint selectedPoint() const;
    /// Selects the rows that are set to the point's pixel, and no other.
    void select(const RefPoint& point);
    /// False, with nothing changed, when there is no such row or it is selected already.
    bool select(int index);
    void clearSelection();
    bool hasHover() const;
    /// @}

    /// @name The reference frame
    /// @{
    bool logX() const;
    bool logY() const;
    void setLogX(bool on);
    void setLogY(bool on);

    const ReferenceFrame& frame() const { return frame_; }
    ReferenceFrame::Status validityStatus() const { return frame_.status(); }
    bool isValid() const { return frame_.isValid(); }
    RefPoint::PointF globalToLocal(const QPointF& global) const { return frame_.globalToLocal(global); }
    RefPoint::PointF localToGlobal(const QPointF& local) const { return frame_.localToGlobal(local); }
    RefPoint globalToLocal(const RefPoint& marker) const { return frame_.globalToLocal(marker); }
    RefPoint localToGlobal(const RefPoint& marker) const { return frame_.localToGlobal(marker); }
    /// @}

    /// The rows' "Edit" and "Remove" actions, in row order. The owner carries them out.
    QActionGroup* editActionGroup() const { return editActionGroup_; }
    QActionGroup* clearActionGroup() const { return clearActionGroup_; }
    ZoomWidget* zoomWidget() const { return zoomWidget_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// A row or an axis scale has changed, and the frame with it.
    void modified();
    /// After a press on the panel, and after the modified() of a row.
    void selectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _addRow(const QString& title);
    void _buildLayout();
    void _updateTransformation();
    void _updateContextMenu(const QPoint& position);

    template <typename Predicate>
    int _firstRow(Predicate predicate) const;
    template <typename Predicate>
    bool _mark(bool (RefPointWidget::*setState)(bool), Predicate predicate);

    QListView* listView_;
    QActionGroup* editActionGroup_;
    QActionGroup* clearActionGroup_;
    ZoomWidget* zoomWidget_;
    QCheckBox* logXBox_;
    QCheckBox* logYBox_;
    QList<RefPointWidget*> rows_;
    ReferenceFrame frame_;
};
