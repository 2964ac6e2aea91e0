#pragma once

#include "digitizer/data/RefPoint.h"
#include "digitizer/view/ZoomWidget.h"
#include "digitizer/view/ZoomedImage.h"
#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QBasicTimer>
#include <QWidget>

class MarkerPainter;

/// The picture that the user works on: the image at its zoom, under the reference points and the markers.
///
/// It draws its own copies of the points and never edits one. It reports what the user does, and its owner hands the
/// changed points back. Positions are in image pixels unless they are said to be in widget pixels.
///
/// It belongs in a scroll area. As an event filter on that area it follows its size in the fit modes.
class DisplayWidget : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit DisplayWidget(QWidget* parent = nullptr);

    /// @name The image
    /// @{
    const File& file() const { return file_; }
    /// When the image cannot be loaded, a dialog says so and file() is empty.
    void setFile(const File& file);
    /// Widget pixels for each image pixel.
    double realZoomFactor() const { return image_.realFactor(); }
    /// @}

    /// @name The points
    /// @{

    /// Forgets the file, the reference points, the current markers and the selection, and ends hover and drag. The
    /// image and the collection stay until they are replaced.
    void clear();
    void setRefPoints(const RefPoint::Set& points);
    /// Whether the reference frame is valid, so that a click adds a marker.
    void setValid(bool valid) { valid_ = valid; }

    /// The marker sets that are drawn, and which is current. They show with the setPoints() that must follow.
    void setCollection(const QList<RefPoint::List>& collection) { collection_ = collection; }
    void setDataSetIndex(int index) { dataSetIndex_ = index; }
    /// The markers of the current set. Ends a drag whose point is not among them.
    void setPoints(const RefPoint::Set& points);
    void addPoint(const RefPoint& point);

    void clearSelection() { setSelection(RefPoint::List()); }
    void setSelection(const RefPoint& point) { setSelection(RefPoint::List{point}); }
    void setSelection(const RefPoint::List& points);
    /// @}

    /// @name Hover and drag
    /// A drag begins right after pointSelected(). Whatever the pointer crosses, the dragged point changes only through
    /// setDraggedPoint(): the owner answers each pointDragged() by setPoints(), setDraggedPoint() and setDragMode().
    /// @{
    RefPoint::HoverMode hoverMode() const { return hoverMode_; }
    const RefPoint& hoverPoint() const { return hoverPoint_; }
    void setHoverPoint(const RefPoint& point) { hoverPoint_ = point; }

    RefPoint::DragMode dragMode() const { return dragMode_; }
    const RefPoint& draggedPoint() const { return draggedPoint_; }
    void setDragMode(RefPoint::DragMode mode) { dragMode_ = mode; }
    void setDraggedPoint(const RefPoint& point) { draggedPoint_ = point; }

    /// True when the pointer is over the visible part of the widget.
    bool _pointerInside() const;
    /// @}

    QAction* showRefPointsAction() const { return showRefPointsAction_; }
    QAction* showInactivePointsAction() const { return showInactivePointsAction_; }
    QAction* showScanLinesAction() const { return showScanLinesAction_; }
    /// Disabled until the owner enables it.
    QAction* pastePointAction() const { return pastePointAction_; }

    /// @name Actions that the owner carries out on hoverPoint()
    /// @{
    QAction* removePointAction() const { return removePointAction_; }
    QAction* copyPointAction() const { return copyPointAction_; }
    QAction* editErrorsAction() const { return editErrorsAction_; }
    QAction* addDefaultErrorsAction() const { return addDefaultErrorsAction_; }
    QAction* addDefaultErrorsSystAction() const { return addDefaultErrorsSystAction_; }
    /// @}

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    /// A fit mode ignores the factor.
    void zoomModified(ZoomWidget::Mode mode, double factor);
    /// Asks the system where the pointer is.
    void updatePosition();
    /// Takes the pointer's position in widget pixels. False when nothing changed.
    bool setPosition(const QPointF& position);

signals:
    /// The position is in widget pixels.
    void pointerMoved(const QPoint& position, RefPoint::HoverMode mode);
    void widgetEntered();
    void widgetLeft();
    void realZoomFactorChanged(double factor);
    /// A button was pressed over hoverPoint().
    void pointSelected();
    void pointAdded(const QPointF& position);
    void pointPasted(const QPointF& position);
    void pointDragged(const QPointF& position, RefPoint::DragMode mode);
    void selectionRemoved(const RefPoint::List& points);

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // State and zoom
    void _updateConfiguration();
    void _adjustZoomFactor();
    void _updatePixmap();
    bool _showsRefPoints() const;
    QList<const RefPoint::List*> _shownInactiveSets() const;

    // Painting
    void _drawRefPoints(MarkerPainter& painter) const;
    void _drawCollection(MarkerPainter& painter) const;
    void _drawDataSet(MarkerPainter& painter, const RefPoint::List& set, bool isCurrent) const;
    void _drawSelection(MarkerPainter& painter) const;
    void _drawHoverAndDrag(MarkerPainter& painter) const;
    void _repaintScanLines();
    bool _isHovered(const RefPoint& point) const { return hoverMode_ != RefPoint::HoverNone && point == hoverPoint_; }

    // Pointer
    QPointF _toImage(const QPointF& widgetPosition) const { return widgetPosition / realZoomFactor(); }
    bool _updateHoverPoint();
    std::pair<const RefPoint*, RefPoint::HoverMode> _findPoint(const QPointF& widgetPosition) const;
    void _beginDrag();
    void _endDrag();

    // Actions
    void _installActions();
    QAction* _addShowAction(const QString& text, QLatin1StringView setting);
    void _toggleShow(QLatin1StringView setting, bool on);
    void _updateActions();
    void _addPoint();
    void _pastePoint();
    void _removeSelection();

    File file_;
    ZoomedImage image_;
    ZoomWidget::Mode zoomMode_ = ZoomWidget::Factor;
    double zoomFactor_ = 1;
    QBasicTimer resizeTimer_;

    RefPoint::Set refPoints_;
    bool valid_ = false;
    QList<RefPoint::List> collection_;
    int dataSetIndex_ = 0;
    RefPoint::Set points_;
    RefPoint::Set selection_;

    QPointF position_;      ///< in widget pixels
    QPointF pressPosition_; ///< of the last plain left press, in widget pixels
    bool pressedOnPoint_ = false;
    bool menuIsOpen_ = false;
    RefPoint::HoverMode hoverMode_ = RefPoint::HoverNone;
    RefPoint hoverPoint_;
    RefPoint::DragMode dragMode_ = RefPoint::DragNone;
    RefPoint draggedPoint_;

    double pointSize_ = 0; ///< a marker's radius in image pixels
    int penWidth_ = 1;
    QColor inactivePointColor_;
    QColor pointColor_;
    QColor refPointColor_;
    QColor selectedPointColor_;
    QColor hoverPointColor_;

    QAction* showRefPointsAction_ = nullptr;
    QAction* showInactivePointsAction_ = nullptr;
    QAction* showScanLinesAction_ = nullptr;
    QAction* addPointAction_ = nullptr;
    QAction* removePointAction_ = nullptr;
    QAction* editErrorsAction_ = nullptr;
    QAction* addDefaultErrorsAction_ = nullptr;
    QAction* addDefaultErrorsSystAction_ = nullptr;
    QAction* copyPointAction_ = nullptr;
    QAction* pastePointAction_ = nullptr;
};
