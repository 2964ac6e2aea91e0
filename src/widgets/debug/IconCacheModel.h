#pragma once

#include "foundation/Counter.h"
#include "widgets/icons/IconCache.h"
#include "widgets/models/ListModel.h"

#include <QCoreApplication>

/// One row for each icon that was asked for, with the files and the sizes that were found.
class IconCacheModel : public ListModel<Base::IconCache::Pair>, private Counter
{
    Q_DECLARE_TR_FUNCTIONS(IconCacheModel)

public:
    enum Column { IconColumn, FilesColumn, SizesColumn, ColumnCount };

    explicit IconCacheModel(QObject* parent = nullptr);

    int columnCount(const QModelIndex& = QModelIndex()) const override { return ColumnCount; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    void _sort(int column, Qt::SortOrder order) override;

private:
    class SortFTor;
};
