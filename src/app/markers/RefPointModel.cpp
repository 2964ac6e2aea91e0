/*
 * Presents the markers held by the base list model as table cells. data() chooses by role, and
 * text goes on through _text() and, for the four error columns, _errorText(). The formats and the
 * validity flag belong to the model, so changing them alters how all rows look but touches no
 * marker.
 */
#include "app/markers/RefPointModel.h"

#include "app/markers/ErrorText.h"

#include <QPalette>

#include <cmath>

namespace {

// The order must be that of Column, whose values index this array. The strings are only marked
// here and are looked up by tr() in headerData(), so their context has to stay the class name.
constexpr const char* ColumnTitles[RefPointModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("RefPointModel", "Index "),
    QT_TRANSLATE_NOOP("RefPointModel", "Global"),
    QT_TRANSLATE_NOOP("RefPointModel", "Local"),
    QT_TRANSLATE_NOOP("RefPointModel", "Stat. Errors (x)"),
    QT_TRANSLATE_NOOP("RefPointModel", "Stat. Errors (y)"),
    QT_TRANSLATE_NOOP("RefPointModel", "Syst. Errors (x)"),
    QT_TRANSLATE_NOOP("RefPointModel", "Syst. Errors (y)"),
};

QVariant alignmentOf(int column)
{
    return column == RefPointModel::IndexColumn ? (Qt::AlignRight | Qt::AlignVCenter).toInt() : QVariant();
}

} // namespace

RefPointModel::RefPointModel(QObject* parent) : ListModel(parent) {}

QVariant RefPointModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};

    switch (role) {
    case Qt::DisplayRole:
        return _text(index);
    case Qt::ForegroundRole:
        return valid_ ? QVariant() : QPalette().color(QPalette::Disabled, QPalette::Text);
    case Qt::TextAlignmentRole:
        return alignmentOf(index.column());
    default:
        return {};
    }
}

QVariant RefPointModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return tr(ColumnTitles[section]);
    return role == Qt::TextAlignmentRole ? alignmentOf(section) : QVariant();
}

size_t RefPointModel::_hash(const RefPoint& marker) const
{
    // Equal markers may differ by rounding, so the cells are shifted away from the round numbers where markers lie.
    constexpr double Shift = 0.3819660112501051;
    // After the shift, 9.9999999 and 10 both floor to 10; without it they would fall into cells 9
    // and 10 and hash differently.
    return qHashMulti(0, std::floor(marker.global().x() + Shift), std::floor(marker.global().y() + Shift));
}

void RefPointModel::_setFormat(QString& member, const QString& format)
{
    _changeInPlace([&] { member = format; });
}

QVariant RefPointModel::_text(const QModelIndex& index) const
{
    const RefPoint marker = get(index);
    switch (index.column()) {
    case IndexColumn:
        return index.row();
    case GlobalColumn:
        return marker.global().toString(globalFormat_);
    case LocalColumn:
        return marker.local().toString(localFormat_);
    case ErrorXColumn:
    case ErrorYColumn:
    case ErrorSystXColumn:
    case ErrorSystYColumn:
        // ErrorKinds has to list the kinds in the order of the error columns: ErrorSystXColumn is
        // 5, less ErrorXColumn, which is 3, gives entry 2.
        return _errorText(marker, RefPoint::ErrorKinds[index.column() - ErrorXColumn]);
    default:
        return {};
    }
}

QVariant RefPointModel::_errorText(const RefPoint& marker, RefPoint::ErrorKind kind) const
{
    const std::optional<ErrorText> text = ErrorText::of(marker, kind, errorFormat_);
    // Without a text the variant is null and the cell stays blank.
    return text ? QString("( +%1, -%2 )").arg(text->plus, text->minus) : QVariant();
}
