#pragma once

#include "foundation/Counter.h"

#include <QAbstractItemDelegate>

/// Draws an item as a large icon above its centred, wrapped text.
class SimpleListViewDelegate : public QAbstractItemDelegate, private Counter
{
    Q_OBJECT

public:
    explicit SimpleListViewDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
