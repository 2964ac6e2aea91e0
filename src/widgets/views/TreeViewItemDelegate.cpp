/*
 * Adds the margin twice to a valid height from the style, once above and once below: 18 with a
 * margin of 2 gives 22.
 */
#include "widgets/views/TreeViewItemDelegate.h"

TreeViewItemDelegate::TreeViewItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void TreeViewItemDelegate::setItemMargin(int margin)
{
    itemMargin_ = margin;
}

QSize TreeViewItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (size.isValid() && itemMargin_ > 0)
        size.rheight() += 2 * itemMargin_;
    return size;
}
