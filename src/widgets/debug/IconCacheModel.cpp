#include "widgets/debug/IconCacheModel.h"

#include <algorithm>

namespace {

using Entry = Base::IconCache::Pair;

QString sizesText(const QIcon& icon)
{
    QStringList sizes;
    for (const QSize& size : icon.availableSizes())
        sizes.append(QString("%1x%2").arg(size.width()).arg(size.height()));
    return sizes.join(", ");
}

QString cellText(const Entry& entry, int column, const QString& fileSeparator)
{
    switch (column) {
    case IconCacheModel::FilesColumn:
        return entry.second.files().join(fileSeparator);
    case IconCacheModel::SizesColumn:
        return sizesText(entry.second);
    default:
        return entry.first;
    }
}

} // namespace

class IconCacheModel::SortFTor : public ItemModel::SortFTor
{
public:
    using ItemModel::SortFTor::SortFTor;

    bool operator()(const Entry& left, const Entry& right) const
    {
        const auto [first, second] = _operands(left, right);
        return cellText(first, column(), QString()) < cellText(second, column(), QString());
    }
};

IconCacheModel::IconCacheModel(QObject* parent) : ListModel(parent), Counter("IconCacheModel") {}

QVariant IconCacheModel::data(const QModelIndex& index, int role) const
{
    if (!contains(index))
        return {};

    if (role == Qt::DisplayRole)
        return cellText(get(index), index.column(), "\n");
    if (role == Qt::DecorationRole && index.column() == IconColumn)
        return QIcon(get(index).second);
    return {};
}

QVariant IconCacheModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return QVariantList{tr("Icon"), tr("Files"), tr("Sizes")}.value(section);
}

void IconCacheModel::_sort(int column, Qt::SortOrder order)
{
    std::stable_sort(_values().begin(), _values().end(), SortFTor(column, order));
}
