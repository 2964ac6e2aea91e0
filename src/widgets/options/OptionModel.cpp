/*
 * Presents pairs of a name and an option as rows with five columns, and takes edits of the value
 * column back into the tree. An edit passes through flags(), which decides whether the cell is
 * editable, and then setData(), which changes the item in place. The view hears of it through
 * dataChanged(), and other listeners then get the changed pair through one of two further signals.
 * Sorting compares the stored options and not the cell texts.
 */
#include "widgets/options/OptionModel.h"

#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <tuple>

namespace {

QVariant cellText(const OptionPair& pair, int column)
{
    switch (column) {
    case OptionModel::NameColumn:
        return pair.first;
    case OptionModel::ValueColumn:
        return pair.second.text();
    case OptionModel::DefaultColumn:
        return QString::fromUtf8(pair.second.defaultRaw());
    case OptionModel::FlagsColumn:
        return static_cast<unsigned>(pair.second.flags().toInt());
    // The mark column ends up here: it has no text, and data() gives it an icon instead.
    default:
        return {};
    }
}

} // namespace

// Orders two rows by the column that was given at construction. Each case is a strict comparison,
// so equal rows are never less than each other, as sorting requires.
class OptionModel::SortFTor : public ItemModel::SortFTor
{
public:
    using ItemModel::SortFTor::SortFTor;

    bool operator()(const OptionPair& left, const OptionPair& right) const
    {
        const auto [first, second] = _operands(left, right);
        const Option& a = first.second;
        const Option& b = second.second;
        switch (column()) {
        case NameColumn:
            // The raw value decides only between equal names: of two rows with the same name, the
            // one with A comes before the one with B.
            return std::tie(first.first, a.raw()) < std::tie(second.first, b.raw());
        case CurrentMarkColumn:
            // An unmarked row is less than a marked one. Two marked or two unmarked rows count as
            // equal.
            return !a.isCurrent() && b.isCurrent();
        case ValueColumn:
            return a.raw() < b.raw();
        case DefaultColumn:
            return a.defaultRaw() < b.defaultRaw();
        case FlagsColumn:
            return a.flags().toInt() < b.flags().toInt();
        default:
            return false;
        }
    }
};

OptionModel::OptionModel(QObject* parent) : TreeModel(parent), Counter("OptionModel")
{
    Debug::entry();
}

Qt::ItemFlags OptionModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    // Without ItemIsEnabled the row appears disabled and cannot be edited, even when the model is
    // not read-only.
    if (!get(index).second.isRecordable())
        return Qt::ItemIsSelectable;

    Qt::ItemFlags flags = TreeModel::flags(index);
    // A false condition also clears the flag, so the result does not depend on what the base class
    // gave for it.
    return flags.setFlag(Qt::ItemIsEditable, !readOnly_ && index.column() == ValueColumn && !_isNameRow(index));
}

QVariant OptionModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};

    if (role == Qt::DisplayRole)
        return cellText(get(index), index.column());
    if (role == Qt::ToolTipRole && index.column() == NameColumn)
        return get(index).second.comments();
    if (role == Qt::DecorationRole && index.column() == CurrentMarkColumn && get(index).second.isCurrent())
        return IconEngine::get(IconNames::DialogOkApply);
    return {};
}

bool OptionModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Debug::entry();
    if (!index.isValid() || index.column() != ValueColumn || role != Qt::EditRole)
        return false;

    OptionPair pair = get(index);
    const QString text = value.toString();
    // A null text, such as an invalid variant gives, and an unchanged text count as success but
    // send no signal. A text that is empty but not null goes on and empties the value.
    if (text.isNull() || text == pair.second.text())
        return true;

    // Not replace(), which would take an emptied value for its name row.
    Item* item = _root().find(get(index.parent()))->findBelow(pair);
    // The pair may change only now, because the item above had to be found by the old value.
    pair.second.setRaw(text);
    item->set(pair);
    emit dataChanged(index, index);

    if (XmlOptions::get().isSpecialOption(pair.first))
        emit specialOptionModified(pair);
    else
        emit optionModified(pair);
    return true;
}

QVariant OptionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // A section outside 0 to 4 gives an invalid variant. The title of the mark column is empty.
    return QVariantList{tr("Name"), QString(""), tr("Current Value"), tr("Default Value"), tr("Flags")}.value(section);
}

void OptionModel::_sort(int column, Qt::SortOrder order)
{
    _root().sort(SortFTor(column, order));
}

bool OptionModel::_isNameRow(const QModelIndex& index) const
{
    // Children belong to the first column, so the index is moved there before they are counted.
    if (rowCount(index.siblingAtColumn(NameColumn)) > 0)
        return true;

    // A special option may have no values.
    const OptionPair pair = get(index);
    // A row without children is a name row only if it is at the top level, has no value and is
    // named like a special option. A value that was emptied under its name row has a parent, so it
    // can still be edited.
    return !index.parent().isValid() && !pair.second.isSet() && XmlOptions::get().isSpecialOption(pair.first);
}
