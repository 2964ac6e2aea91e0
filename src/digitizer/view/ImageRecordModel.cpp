/*
 * Supplies the table's texts, tips and colours and sorts its records by the chosen column. data()
 * fetches the record of a row and leaves the display text to _text(), while _sort() orders the
 * stored values with SortFTor.
 */
#include "digitizer/view/ImageRecordModel.h"

#include <QPalette>

#include <algorithm>

// The sort order goes to the base class alone, so comparisons must use the pair from _operands(),
// not left and right, to respect it.
class ImageRecordModel::SortFTor : public ItemModel::SortFTor
{
public:
    using ItemModel::SortFTor::SortFTor;

    bool operator()(const ImageRecord& left, const ImageRecord& right) const
    {
        const auto [first, second] = _operands(left, right);
        switch (column()) {
        case PathColumn:
            return first.path().path() < second.path().path();
        case TimeColumn:
            if (first.file().time() != second.file().time())
                return first.file().time() < second.file().time();
            // Records with equal times are ordered by name.
            [[fallthrough]];
        case FileColumn:
            return first.path().localName() < second.path().localName();
        default:
            return false;
        }
    }
};

ImageRecordModel::ImageRecordModel(QObject* parent)
    : ListModel(parent), Counter("ImageRecordModel"), columnTitles_{tr("File"), tr("Path"), tr("Last Accessed")}
{
}

int ImageRecordModel::columnCount(const QModelIndex&) const
{
    return static_cast<int>(columnTitles_.size());
}

QVariant ImageRecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};

    const ImageRecord record = get(index);
    if (role == Qt::DisplayRole)
        return _text(record, index.column());
    if (role == Qt::ToolTipRole)
        return QString(record.path());
    if (role == Qt::ForegroundRole && !record.file().isValid())
        return QPalette().color(QPalette::Disabled, QPalette::Text);
    return {};
}

QVariant ImageRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range test guards the title list: with three titles, sections 0 to 2 pass.
    const bool hasTitle =
        orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount();
    return hasTitle ? columnTitles_[section] : QVariant();
}

void ImageRecordModel::_sort(int column, Qt::SortOrder order)
{
    // A stable sort keeps the former order among equals: sorting by name and then by path leaves
    // the names sorted within each directory.
    std::ranges::stable_sort(_values(), SortFTor(column, order));
}

QVariant ImageRecordModel::_text(const ImageRecord& record, int column)
{
    switch (column) {
    case FileColumn: {
        const QString name = record.path().localName();
        // The version suffix follows the substitute name too.
        return (name.isEmpty() ? tr("untitled") : name) + record.versionSuffix();
    }
    case PathColumn:
        return QString(record.path().path());
    case TimeColumn:
        return TimeStamp(record.file().time()).toString(TimeStamp::DateTime);
    default:
        return {};
    }
}
