#pragma once

#include "foundation/Counter.h"
#include "widgets/help/HelpItem.h"
#include "widgets/models/ListModel.h"

namespace Base {

/// The titles of the handbook's pages, in the order in which they were installed.
class HelpModel : public ListModel<HelpItem>, private Counter
{
public:
    explicit HelpModel(QObject* parent = nullptr) : ListModel(parent), Counter("HelpModel") {}

    int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
    QVariant headerData(int, Qt::Orientation, int) const override { return {}; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole && contains(index) ? get(index).label() : QVariant();
    }

protected:
    void _sort(int, Qt::SortOrder) override {}
};

} // namespace Base
