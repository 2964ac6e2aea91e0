/*
 * Keeps three rows of reference points and derives the reference frame from those that are set. A
 * change in a row or an axis scale runs through _updateTransformation(), which renews the frame
 * before it emits modified(). Selection and hover are flags in the rows: _mark() sets them and
 * asks for a repaint, and paintEvent() draws them behind the labels. Mouse events on the labels
 * come in through eventFilter(), and presses elsewhere through mousePressEvent().
 */
#include "digitizer/view/RefPointPanel.h"

#include "digitizer/view/RefPointWidget.h"
#include "digitizer/view/ZoomWidget.h"
#include "foundation/Debug.h"
#include "widgets/dialogs/GridLayout.h"
#include "widgets/views/BaseContextMenu.h"
#include "widgets/window/CustomToolBar.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

// Holds the point by reference, so the predicate must not outlive it. A row that is not set never
// matches, whatever its point still contains.
auto isSetTo(const RefPoint& point)
{
    return [&point](const RefPointWidget* row) { return row->isSet() && row->point() == point; };
}

} // namespace

/// -1 when there is none.
template <typename Predicate>
int RefPointPanel::_firstRow(Predicate predicate) const
{
    const auto found = std::ranges::find_if(rows_, predicate);
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

/// Gives a state to the rows that meet the predicate and takes it from the others. True when a row changed.
template <typename Predicate>
bool RefPointPanel::_mark(bool (RefPointWidget::*setState)(bool), Predicate predicate)
{
    // The setter has to run for each row, so the loop must not stop at the first change. Moving
    // the selection from row 0 to row 2 takes the flag from one and gives it to the other in the
    // same pass.
    bool changed = false;
    for (RefPointWidget* row : std::as_const(rows_))
        changed |= (row->*setState)(predicate(row));
    if (changed)
        update();
    return changed;
}

RefPointPanel::RefPointPanel(QWidget* parent)
    : QWidget(parent),
      Counter("RefPointPanel"),
      listView_(new QListView(this)),
      editActionGroup_(new QActionGroup(this)),
      clearActionGroup_(new QActionGroup(this)),
      zoomWidget_(new ZoomWidget(this)),
      logXBox_(new QCheckBox(tr("Use log scale for horizontal axis"), this)),
      logYBox_(new QCheckBox(tr("Use log scale for vertical axis"), this))
{
    Debug::entry();
    // Stays hidden. It is there for paintEvent(), which hands it to the style so that a
    // highlighted row is drawn like an item of a list view.
    listView_->hide();
    editActionGroup_->setExclusive(false);
    clearActionGroup_->setExclusive(false);

    // The rows must exist before the layout is built, which walks through rows_.
    for (const QString& title : {tr(" First reference:"), tr(" Second reference:"), tr(" Third reference:")})
        _addRow(title);
    _buildLayout();

    for (QCheckBox* box : {logXBox_, logYBox_})
        connect(box, &QCheckBox::toggled, this, &RefPointPanel::_updateTransformation);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &RefPointPanel::_updateContextMenu);
}

void RefPointPanel::_addRow(const QString& title)
{
    auto* row = new RefPointWidget(this);
    rows_ << row;
    row->label()->setText(title);
    // The filter lets the panel react to hovering and presses on a label, which would otherwise go
    // to the label first.
    for (QLabel* label : row->labels())
        label->installEventFilter(this);
    editActionGroup_->addAction(row->editAction());
    clearActionGroup_->addAction(row->removeAction());
    // Qt calls the receivers in the order of connection, so the frame is up to date and modified()
    // is out before selectionChanged() follows.
    connect(row, &RefPointWidget::modified, this, &RefPointPanel::_updateTransformation);
    connect(row, &RefPointWidget::modified, this, &RefPointPanel::selectionChanged);
}

void RefPointPanel::_buildLayout()
{
    // Three labels and one tool bar for each reference point.
    constexpr int cellsInRow = 4;
    auto* grid = new GridLayout;
    grid->setMaxCount(cellsInRow);
    grid->setContentsMargins({});
    grid->setSpacing(0);
    for (const RefPointWidget* row : std::as_const(rows_)) {
        for (QLabel* label : row->labels())
            grid->addWidget(label);
        grid->addWidget(row->toolBar());
    }
    auto* points = new QVBoxLayout;
    points->addLayout(grid);
    points->addStretch(1);

    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::VLine);

    auto* controls = new QVBoxLayout;
    controls->setContentsMargins({});
    controls->setSpacing(2);
    controls->addWidget(zoomWidget_);
    controls->addWidget(logXBox_);
    controls->addWidget(logYBox_);
    controls->addStretch();

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(2, 2, 2, 2);
    columns->setSpacing(5);
    columns->addLayout(points);
    columns->addWidget(line);
    columns->addLayout(controls);
    columns->addStretch(1);
}

const RefPoint& RefPointPanel::point(int index) const
{
    // The index must be in range here. The -1 that index() or selectedIndex() can return must not
    // be passed on.
    return rows_.at(index)->point();
}

bool RefPointPanel::isSet(int index) const
{
    return rows_.at(index)->isSet();
}

void RefPointPanel::setPoint(int index, const RefPoint& point)
{
    // A changed row emits modified(), which renews the frame before this call returns.
    rows_.at(index)->setPoint(point);
}

void RefPointPanel::clear(int index)
{
    rows_.at(index)->clear();
}

void RefPointPanel::clear()
{
    Debug::entry();
    // Goes first, so that whoever hears of the first cleared row no longer finds a selection. Each
    // row then emits its own modified(), which renews the frame three times.
    clearSelection();
    for (RefPointWidget* row : std::as_const(rows_))
        row->clear();
}

RefPoint::List RefPointPanel::refPoints() const
{
    RefPoint::List points;
    for (const RefPointWidget* row : rows_) {
        if (row->isSet())
            points << row->point();
    }
    return points;
}

int RefPointPanel::index(const RefPoint& point) const
{
    return _firstRow(isSetTo(point));
}

int RefPointPanel::firstUnsetIndex() const
{
    // With rows 0 and 1 set this gives 2. With all three set the search gives -1, which is raised
    // to 0, so the result is always a usable index.
    return std::max(0, _firstRow(std::not_fn(&RefPointWidget::isSet)));
}

int RefPointPanel::selectedIndex() const
{
    return _firstRow(&RefPointWidget::isSelected);
}

RefPoint RefPointPanel::selectedPoint() const
{
    return hasSelection() ? point(selectedIndex()) : RefPoint();
}

void RefPointPanel::select(const RefPoint& point)
{
    _mark(&RefPointWidget::setSelected, isSetTo(point));
}

bool RefPointPanel::select(int index)
{
    // Unlike at(), value() accepts an index out of range, such as -1 or 3, and gives null for it.
    const RefPointWidget* chosen = rows_.value(index);
    if (!chosen || chosen->isSelected())
        return false;
    return _mark(&RefPointWidget::setSelected, [chosen](const RefPointWidget* row) { return row == chosen; });
}

void RefPointPanel::clearSelection()
{
    _mark(&RefPointWidget::setSelected, [](const RefPointWidget*) { return false; });
}

bool RefPointPanel::hasHover() const
{
    return _firstRow(&RefPointWidget::isHovered) >= 0;
}

bool RefPointPanel::logX() const
{
    return logXBox_->isChecked();
}

bool RefPointPanel::logY() const
{
    return logYBox_->isChecked();
}

void RefPointPanel::setLogX(bool on)
{
    // The box emits toggled() only when its state changes, so setting the present value neither
    // renews the frame nor emits modified().
    logXBox_->setChecked(on);
}

void RefPointPanel::setLogY(bool on)
{
    logYBox_->setChecked(on);
}

bool RefPointPanel::eventFilter(QObject* watched, QEvent* event)
{
    const auto owns = [watched](const RefPointWidget* row) { return row->owns(watched); };
    // Rows that are not set can be neither hovered nor selected with the mouse. Entering or
    // pressing one therefore just takes the state from the other rows.
    const auto isTarget = [&](const RefPointWidget* row) { return owns(row) && row->isSet(); };

    switch (event->type()) {
    case QEvent::HoverEnter:
        _mark(&RefPointWidget::setHovered, isTarget);
        return false;
    case QEvent::HoverLeave:
        // Takes the hover only from the row being left. If another row has already been entered,
        // it keeps its own.
        _mark(&RefPointWidget::setHovered, [&](const RefPointWidget* row) { return row->isHovered() && !owns(row); });
        return false;
    // The second press of a double click would otherwise reach the panel, and undo the selection.
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
        if (_mark(&RefPointWidget::setSelected, isTarget))
            emit selectionChanged();
        // A press on a label is consumed even when its row is not set or was selected already.
        // Passed on, it would reach mousePressEvent() and clear the selection.
        return _firstRow(owns) >= 0;
    default:
        return false;
    }
}

void RefPointPanel::mousePressEvent(QMouseEvent* event)
{
    Debug::entry();
    clearSelection();
    // Sent even if nothing was selected, whereas a press on a label reports only a change.
    emit selectionChanged();
    QWidget::mousePressEvent(event);
}

void RefPointPanel::paintEvent(QPaintEvent* event)
{
    if (hasSelection() || hasHover()) {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        for (const RefPointWidget* row : std::as_const(rows_)) {
            if (!row->isSelected() && !row->isHovered())
                continue;
            QStyleOptionViewItem option;
            option.initFrom(this);
            option.showDecorationSelected = true;
            // The labels are children of the panel, so their geometry is in its coordinates. The
            // united rectangle spans the first to the last label, with the global one between
            // them, and leaves out the tool bar.
            option.rect = row->label()->geometry() | row->localLabel()->geometry();
            option.state.setFlag(QStyle::State_Selected, row->isSelected());
            option.state.setFlag(QStyle::State_MouseOver, row->isHovered());
            style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, listView_);
        }
    }
    QWidget::paintEvent(event);
}

void RefPointPanel::_updateTransformation()
{
    // The frame comes before the signal, since listeners read it through the panel. Blocking the
    // panel's signals silences modified() but does not stop this slot.
    frame_.update(refPoints(), logX(), logY());
    Debug::line(1, "RefPointPanel::_updateTransformation - valid: ", isValid());
    // A row that was cleared has lost its highlight.
    update();
    emit modified();
}

void RefPointPanel::_updateContextMenu(const QPoint& position)
{
    Debug::entry();
    // The menu belongs to the selected row, not to the one at the position. A press with any
    // button on the label of a set row selects it in eventFilter(). Without a selection the index
    // is -1, the row is null and no menu appears.
    const RefPointWidget* row = rows_.value(selectedIndex());
    if (!row)
        return;

    BaseContextMenu menu(this);
    menu.setHideDisabledActions(true);
    menu.addAction(row->editAction());
    menu.addAction(row->removeAction());
    menu.exec(mapToGlobal(position));
}
