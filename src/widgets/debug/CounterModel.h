#pragma once

#include "widgets/models/ListModel.h"

#include <QCoreApplication>

#include <utility>

/// A class name with its number of live instances. Pairs compare by name alone.
struct CounterPair : std::pair<QString, int>
{
    using pair::pair;

    bool operator==(const CounterPair& other) const { return first == other.first; }
};

/// One row for each counted class.
class CounterModel : public ListModel<CounterPair>
{
    Q_DECLARE_TR_FUNCTIONS(CounterModel)

public:
    enum Column { NameColumn, CountColumn, ColumnCount };

    using ListModel::ListModel;

    int columnCount(const QModelIndex& = QModelIndex()) const override { return ColumnCount; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    void _sort(int column, Qt::SortOrder order) override;

private:
    class SortFTor;
};
