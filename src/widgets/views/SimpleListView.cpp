#include "widgets/views/SimpleListView.h"

#include "widgets/views/SimpleListViewDelegate.h"

namespace {

constexpr unsigned FirstColumnOnly = 1;
constexpr int RoomForScrollBar = 25;

} // namespace

SimpleListView::SimpleListView(QWidget* parent) : TreeView(parent)
{
    setSortingEnabled(false);
    setItemDelegate(new SimpleListViewDelegate(this));

    // Only the weight is set, so that the family and the size follow the application's font.
    QFont bold;
    bold.setBold(true);
    setFont(bold);
}

void SimpleListView::setModel(QAbstractItemModel* model)
{
    disconnect(widthConnection_);
    TreeView::setModel(model);
    if (!model)
        return;

    setMask(FirstColumnOnly);
    setHeaderHidden(true);
    widthConnection_ = connect(model, &QAbstractItemModel::layoutChanged, this, &SimpleListView::_adjustWidth);
    _adjustWidth();
}

void SimpleListView::_adjustWidth()
{
    setFixedWidth(sizeHintForColumn(0) + RoomForScrollBar);
}
