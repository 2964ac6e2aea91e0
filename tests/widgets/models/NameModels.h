/*
 * Supplies the value type and the two small models on which the tests of ListModel and TreeModel
 * run. names() turns text into values and outline() turns a model back into text of similar form,
 * so a test can write its input and its expectation alike. NameModel adds the columns and cell
 * texts to either generic base, and NameList and NameTree add the sorting.
 */
#pragma once

#include "widgets/models/ListModel.h"
#include "widgets/models/TreeModel.h"

#include <QStringList>

/// A value for tests. The path is its identity and its place in a tree: "a/1" belongs under "a".
struct Name
{
    QString path;
    QString note;

    // The note is left out, so "a=old" and "a=new" are the same value to a model, and comparing
    // two lists of names does not check their notes.
    bool operator==(const Name& other) const { return path == other.path; }
    bool operator<(const Name& other) const { return path < other.path; }
    // Only the direct parent matches: "a/1/x" belongs under "a/1", not under "a". Without the test
    // for a slash, a plain "a" would count as a child of an empty path.
    bool isChild(const Name& parent) const { return path.contains('/') && path.section('/', 0, -2) == parent.path; }
};

using Names = QList<Name>;

/// Reads words of the form "path" or "path=note".
inline Names names(const QString& text)
{
    Names values;
    // The note is all that follows the first "=", so "a=b=c" gives the path "a" and the note
    // "b=c".
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        values.append({word.section('=', 0, 0), word.section('=', 1)});
    return values;
}

/// The rows as a view gets them, in the form "a=note(a/1 a/2) b".
inline QString outline(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        QString text = index.data().toString();
        if (const QString note = index.siblingAtColumn(1).data().toString(); !note.isEmpty())
            text += '=' + note;
        if (model.hasChildren(index))
            text += '(' + outline(model, index) + ')';
        rows.append(text);
    }
    return rows.join(' ');
}

/// Three columns: "Path", "Note" and an empty one without a title.
template <typename Generic>
class NameModel : public Generic
{
public:
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 3; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // The base depends on the template parameter, so get() is found only through "this".
        return index.isValid() && role == Qt::DisplayRole ? _cell(this->get(index), index.column()) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation, int role) const override
    {
        // The titles are put into a Name, so that _cell() picks them by column just as it does for
        // a row.
        return role == Qt::DisplayRole ? _cell({"Path", "Note"}, section) : QVariant();
    }

protected:
    struct SortFTor : ItemModel::SortFTor
    {
        using ItemModel::SortFTor::SortFTor;

        bool operator()(const Name& left, const Name& right) const
        {
            const auto [first, second] = _operands(left, right);
            return _cell(first, column()) < _cell(second, column());
        }
    };

private:
    // value() gives an empty string beyond the end of the list, which is what leaves column 2
    // blank.
    static QString _cell(const Name& name, int column) { return QStringList{name.path, name.note}.value(column); }
};

class NameList : public NameModel<ListModel<Name>>
{
    void _sort(int column, Qt::SortOrder order) override
    {
        // Stable, so rows with equal cells keep their order; sorting by the empty column 2 changes
        // nothing.
        std::stable_sort(_values().begin(), _values().end(), SortFTor(column, order));
    }
};

class NameTree : public NameModel<TreeModel<Name>>
{
    void _sort(int column, Qt::SortOrder order) override { _root().sort(SortFTor(column, order)); }
};
