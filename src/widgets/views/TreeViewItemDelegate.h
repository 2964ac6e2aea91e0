#pragma once

#include <QStyledItemDelegate>

/// The default delegate of a TreeView: the style's own, with a margin above and below each row.
class TreeViewItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit TreeViewItemDelegate(QObject* parent = nullptr);

    void setItemMargin(int margin);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int itemMargin_ = 1;
};
