#pragma once

#include "widgets/views/TreeView.h"

/// One column of large icons with their labels, as wide as its contents.
class SimpleListView : public TreeView
{
    Q_OBJECT

public:
    explicit SimpleListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

private:
    void _adjustWidth();

    QMetaObject::Connection widthConnection_;
};
