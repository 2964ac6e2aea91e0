/*
 * Displays the image with its markers and keeps its zoom, either a fixed factor or one fitted to
 * the surrounding scroll area. Setters replace the marker sets, bring the hover and drag state in
 * line with them and request a repaint. Changes of file, zoom mode or scroll area size meet in
 * _updatePixmap(), which settles the factor, scales the image and resizes the widget. In the fit
 * modes this relies on eventFilter() seeing the resize events of the scroll area.
 */
#include "digitizer/view/DisplayWidget.h"

#include "digitizer/data/DigitizerSettings.h"
#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "widgets/dialogs/InformationDialog.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QScrollBar>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr int RefitDelayInMs = 200;

/// Left free in the scroll area by the fit modes.
constexpr int FitMargin = 4;

// Far above what the configuration dialog offers; they keep a damaged setting from making every marker fill the screen.
constexpr int LargestPointSize = 200;
constexpr int LargestPenSize = 20;

} // namespace

DisplayWidget::DisplayWidget(QWidget* parent) : QWidget(parent), Counter("DisplayWidget")
{
    Debug::entry();
    // Qt no longer erases the background, so painting has to cover every pixel of the exposed
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    // The actions have to exist before _updateConfiguration() runs, since it sets their check
    // marks.
    _installActions();

    onConfigurationChanged(this, &DisplayWidget::_updateConfiguration);
    _updateConfiguration();
}

void DisplayWidget::setFile(const File& file)
{
    Debug::entry();
    file_ = file;
    const bool loaded = image_.load(file);
    // Done before the message, whose exec() runs an event loop in which this widget can be
    // repainted.
    _updatePixmap();
    if (!loaded) {
        InformationDialog(this, tr("Unable to load image from file '%1'").arg(file)).exec();
        file_ = File();
    }
}

void DisplayWidget::clear()
{
    Debug::entry();
    file_ = File();
    for (RefPoint::Set* set : {&refPoints_, &points_, &selection_})
        set->clear();
    // Both modes refer to markers that have just been dropped.
    hoverMode_ = RefPoint::HoverNone;
    dragMode_ = RefPoint::DragNone;
    update();
}

void DisplayWidget::setRefPoints(const RefPoint::Set& points)
{
    Debug::entry();
    refPoints_ = points;
    if (hoverMode_ == RefPoint::HoverRefPoint)
        _updateHoverPoint();
    update();
}

void DisplayWidget::setPoints(const RefPoint::Set& points)
{
    Debug::line(1, "DisplayWidget::setPoints - drawMarkers: ", points.drawMarkers(), " drawLines: ", points.drawLines(),
                " drawFlags: ", points.drawFlags().toInt());
    points_ = points;
    _updateHoverPoint();
    // A drag survives the new set only if the dragged marker is still in it.
    if (!points_.contains(draggedPoint_))
        dragMode_ = RefPoint::DragNone;
    update();
}

void DisplayWidget::addPoint(const RefPoint& point)
{
    Debug::entry();
    points_.insert(point);
    _updateHoverPoint();
    update();
}

void DisplayWidget::setSelection(const RefPoint::List& points)
{
    Debug::entry();
    selection_ = points.toSet();
    update();
}

void DisplayWidget::zoomModified(ZoomWidget::Mode mode, double factor)
{
    Debug::line(1, "DisplayWidget::zoomModified - mode: ", int(mode), " factor: ", factor);
    // In a fit mode zoomFactor_ holds the computed factor, not the one passed in. Calling with
    // FitWidth and 1 while 0.37 is in force therefore does not return here, but fits again.
    if (mode == zoomMode_ && factor == zoomFactor_)
        return;

    zoomMode_ = mode;
    if (mode == ZoomWidget::Factor)
        zoomFactor_ = factor;
    _updatePixmap();
    _updateHoverPoint();
    updatePosition();
}

bool DisplayWidget::eventFilter(QObject*, QEvent* event)
{
    // Each resize restarts the timer, so dragging a window border scales the image once, 200 ms
    // after the last event, and not at every step. Returning false lets the watched object handle
    // the event as usual.
    if (event->type() == QEvent::Resize && zoomMode_ != ZoomWidget::Factor)
        resizeTimer_.start(RefitDelayInMs, this);
    return false;
}

void DisplayWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != resizeTimer_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    // The timer would go on firing until stopped. The mode is checked again because it may have
    // become Factor during the delay.
    resizeTimer_.stop();
    if (zoomMode_ != ZoomWidget::Factor)
        _updatePixmap();
}

void DisplayWidget::_updateConfiguration()
{
    Debug::entry();
    const Options& options = XmlOptions::get();
    // Clamped before halving, so pointSize_ lies between 0.5 and 100: a setting of 500 gives 100.
    pointSize_ = 0.5 * std::clamp(options.get<int>(Setting::POINT_SIZE), 1, LargestPointSize);
    penWidth_ = std::clamp(options.get<int>(Setting::PEN_SIZE), 1, LargestPenSize);

    inactivePointColor_ = options.get<QColor>(Setting::INACTIVE_POINT_COLOR);
    pointColor_ = options.get<QColor>(Setting::POINT_COLOR);
    refPointColor_ = options.get<QColor>(Setting::REF_POINT_COLOR);
    selectedPointColor_ = options.get<QColor>(Setting::SELECTED_POINT_COLOR);
    hoverPointColor_ = options.get<QColor>(Setting::HOVER_POINT_COLOR);

    showInactivePointsAction_->setChecked(options.get<bool>(Setting::SHOW_INACTIVE_POINTS));
    showRefPointsAction_->setChecked(options.get<bool>(Setting::SHOW_REF_POINTS));
    showScanLinesAction_->setChecked(options.get<bool>(Setting::SHOW_SCAN_LINES));
    update();
}

void DisplayWidget::_adjustZoomFactor()
{
    // A QScrollArea makes its widget a child of the viewport, so the area itself is the
    // grandparent. Without one, a release build keeps the previous factor.
    const auto* area = qobject_cast<QAbstractScrollArea*>(parent() ? parent()->parent() : nullptr);
    Q_ASSERT_X(area, "DisplayWidget", "the fit modes need a scroll area");
    if (!area)
        return;

    const int border = 2 * area->frameWidth() + FitMargin;
    // Taken from the whole area, not the viewport, whose size changes as scroll bars come and go
    // and would make the fit depend on them.
    const QSizeF room = area->size() - QSize(border, border);
    const QSizeF image = image_.imageSize();
    const double widthFactor = room.width() / image.width();
    // With room for 800 x 600 and an image of 1000 x 2000, the factors are 0.8 and 0.3. FitWidth
    // then overflows in height, so a vertical scroll bar appears; if it is 16 wide, the factor
    // drops to 0.784 and the image fills the remaining 784. Where no bar is needed, the smaller
    // factor shows the whole image.
    const double heightFactor = room.height() / image.height();

    // A scroll bar that has never been shown does not have its size yet, so the hint is asked.
    if (zoomMode_ == ZoomWidget::FitWidth && heightFactor < widthFactor)
        zoomFactor_ = widthFactor - area->verticalScrollBar()->sizeHint().width() / image.width();
    else if (zoomMode_ == ZoomWidget::FitHeight && widthFactor < heightFactor)
        zoomFactor_ = heightFactor - area->horizontalScrollBar()->sizeHint().height() / image.height();
    else
        zoomFactor_ = std::min(widthFactor, heightFactor);
}

/// Gives the image the zoom that is in force, and the widget its size.
void DisplayWidget::_updatePixmap()
{
    Debug::entry();
    update();
    // Also guards _adjustZoomFactor(), which divides by the image size.
    if (image_.isNull())
        return;

    if (zoomMode_ != ZoomWidget::Factor)
        _adjustZoomFactor();
    image_.setFactor(zoomFactor_);
    resize(image_.size());
    emit realZoomFactorChanged(realZoomFactor());
}

bool DisplayWidget::_showsRefPoints() const
{
    // The action can hide the reference points only while valid_ is set.
    return showRefPointsAction_->isChecked() || !valid_;
}

QList<const RefPoint::List*> DisplayWidget::_shownInactiveSets() const
{
    // The pointers lead into collection_, so the result must not outlive a change to it. With
    // three sets and dataSetIndex_ 1, it holds sets 0 and 2, or nothing when the action is
    // unchecked.
    QList<const RefPoint::List*> sets;
    for (qsizetype index = 0; index < collection_.size(); ++index) {
        if (index != dataSetIndex_ && showInactivePointsAction_->isChecked())
            sets << &collection_[index];
    }
    return sets;
}
