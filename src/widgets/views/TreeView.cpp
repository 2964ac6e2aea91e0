/*
 * Sets up a tree view and handles its delegate, item margin, hover state and the tint behind the
 * sorted column. Pointer events and entered() both lead to _setHoveredIndex(), which emits
 * hovered() only on a change. The public setters for margin and icon size first clear a flag,
 * which makes later configuration updates leave that value alone.
 */
#include "widgets/views/TreeView.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "widgets/views/TreeViewItemDelegate.h"

#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

TreeView::TreeView(QWidget* parent) : QTreeView(parent), Counter("TreeView")
{
    Debug::entry();
    setItemDelegate(new TreeViewItemDelegate(this));
    _installActions();

    setAllColumnsShowFocus(true);
    setRootIsDecorated(false);
    setSortingEnabled(true);
    setExpandsOnDoubleClick(false);
    // Without tracking, moves arrive only while a button is held, and entered() would miss plain
    // hovering.
    setMouseTracking(true);
    header()->setContextMenuPolicy(Qt::CustomContextMenu);
    header()->setSortIndicator(0, Qt::AscendingOrder);

    connect(header(), &QWidget::customContextMenuRequested, this, &TreeView::_raiseHeaderMenu);
    connect(header(), &QHeaderView::sortIndicatorChanged, this, &TreeView::saveSortOrder);
    connect(this, &QAbstractItemView::entered, this, &TreeView::_indexEntered);
    onConfigurationChanged(this, &TreeView::_updateConfiguration);
    _updateConfiguration();
}

void TreeView::setItemDelegate(QAbstractItemDelegate* delegate)
{
    // A delegate with another parent is left alone, and so is one that is set again. Deletion
    // waits for the event loop, so the former one still exists while the base class lets go of it.
    if (QAbstractItemDelegate* former = itemDelegate(); former && former != delegate && former->parent() == this)
        former->deleteLater();
    QTreeView::setItemDelegate(delegate);
    _setItemMargin(itemMargin_);
}

void TreeView::setItemMargin(int margin)
{
    itemMarginFromOptions_ = false;
    _setItemMargin(margin);
}

void TreeView::setIconSize(const QSize& size)
{
    iconSizeFromOptions_ = false;
    QTreeView::setIconSize(size);
}

bool TreeView::event(QEvent* event)
{
    if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave)
        _setHoveredIndex(QModelIndex());
    return QTreeView::event(event);
}

void TreeView::mousePressEvent(QMouseEvent* event)
{
    _setHoveredIndex(QModelIndex());
    if (event->button() == Qt::RightButton && !indexAt(event->position().toPoint()).isValid())
        clearSelection();
    QTreeView::mousePressEvent(event);
}

void TreeView::mouseMoveEvent(QMouseEvent* event)
{
    // entered() tells of reaching an item, not of moving from one into empty space, so that case
    // is caught here.
    if (!indexAt(event->position().toPoint()).isValid())
        _setHoveredIndex(QModelIndex());
    QTreeView::mouseMoveEvent(event);
}

void TreeView::paintEvent(QPaintEvent* event)
{
    // The tint goes under the rows, so it is painted before the base class draws them. More than
    // one visible column also implies a model, which _tintSortColumn() uses unchecked.
    if (tintSortColumn_ && visibleColumnCount() > 1 && header()->isVisible() && header()->isSortIndicatorShown())
        _tintSortColumn(event->region());
    QTreeView::paintEvent(event);
}

void TreeView::_installActions()
{
    Debug::entry();
    _addShortcutAction(tr("Select All"), QKeySequence::SelectAll, &TreeView::selectAll);
    _installFindActions();

    showHeaderAction_ = new QAction(tr("Show List Header"), this);
    showHeaderAction_->setCheckable(true);
    showHeaderAction_->setChecked(true);
    // Connected after the initial check, so that toggleShowHeader() does not run during
    // construction.
    connect(showHeaderAction_, &QAction::toggled, this, &TreeView::toggleShowHeader);
}

QAction* TreeView::_addShortcutAction(const QString& text, const QKeySequence& shortcut, void (TreeView::*slot)())
{
    QAction* action = addAction(text, shortcut);
    // The shortcut works only while this view has the focus, so several views in one window do not
    // compete for the same keys.
    action->setShortcutContext(Qt::WidgetShortcut);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

void TreeView::_setItemMargin(int margin)
{
    Debug::line(1, "TreeView::_setItemMargin - value: ", margin);
    itemMargin_ = margin;
    // With another kind of delegate the margin is only remembered; setItemDelegate() passes it on
    // later.
    if (auto* delegate = qobject_cast<TreeViewItemDelegate*>(itemDelegate())) {
        delegate->setItemMargin(margin);
        scheduleDelayedItemsLayout();
    }
}

void TreeView::_tintSortColumn(const QRegion& region)
{
    // The first row only lends its horizontal extent. Without rows the rectangle has no width and
    // nothing is filled.
    const QRect cell = visualRect(model()->index(0, header()->sortIndicatorSection()));
    QPainter painter(viewport());
    painter.setClipRegion(region);
    painter.fillRect(cell.left(), 0, cell.width(), height(), palette().alternateBase());
}

void TreeView::_indexEntered(const QModelIndex& index)
{
    if (updatesEnabled())
        _setHoveredIndex(index);
}

void TreeView::_setHoveredIndex(const QModelIndex& index)
{
    // Both parts count. When the hovered row is removed, hoveredIndex_ turns invalid by itself and
    // equals an empty index, but isHovering_ is still true, so the signal goes out.
    if (index == hoveredIndex_ && index.isValid() == isHovering_)
        return;
    hoveredIndex_ = index;
    isHovering_ = index.isValid();
    emit hovered(index);
}
