/*
 * Declares a table model whose rows are image records, shown and sorted by the column numbers of
 * Column.
 */
#pragma once

#include "digitizer/data/ImageRecord.h"
#include "foundation/Counter.h"
#include "widgets/models/ListModel.h"

/// Image records as rows of name, directory and time of last use. Those of missing images are greyed.
class ImageRecordModel : public ListModel<ImageRecord>, private Counter
{
    Q_DECLARE_TR_FUNCTIONS(ImageRecordModel)

public:
    // The values are column numbers and must match the order of columnTitles_.
    enum Column { FileColumn, PathColumn, TimeColumn };

    explicit ImageRecordModel(QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    void _sort(int column, Qt::SortOrder order) override;
    // The hash depends on the path alone, so records that differ only in their time share it.
    size_t _hash(const ImageRecord& record) const override { return qHash(QStringView(record.path())); }

private:
    class SortFTor;

    static QVariant _text(const ImageRecord& record, int column);

    QStringList columnTitles_;
};
