/*
 * Turns a marker set into columns of text and prints them as a plain table, a LaTeX tabular or C
 * arrays. The constructor formats all numbers and keeps only strings, so print() needs neither the
 * markers nor the formats. Each axis gives a column of values, followed by the errors of that
 * axis. _alignColumn() pads the cells for the two table forms, and _printArray() serves the C
 * form.
 */
#include "app/markers/MarkerTable.h"

#include "app/markers/ErrorText.h"
#include "digitizer/data/NumberText.h"

#include <algorithm>

namespace {

QString nameOf(Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? "x" : "y";
}

} // namespace

MarkerTable::MarkerTable(const RefPoint::List& markers, const QString& setName, const QString& valueFormat,
                         const QString& errorFormat)
    : setName_(setName), size_(markers.size())
{
    for (const Qt::Orientation axis : {Qt::Horizontal, Qt::Vertical}) {
        _addValues(markers, axis, valueFormat);
        for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
            // ErrorKinds covers both axes, and this test puts the errors of x before the y column.
            if (RefPoint::axisOf(kind) == axis)
                _addError(markers, kind, errorFormat);
        }
    }
}

QString MarkerTable::print(Form form) const
{
    if (size_ == 0)
        return {};

    switch (form) {
    case Raw:
        return _printDataSetRaw() + '\n';
    case LaTeX:
        return _printDataSetLatex() + '\n';
    case C:
        return _printDataSetC() + '\n';
    }
    // A value that is none of the three forms prints nothing.
    return {};
}

void MarkerTable::_addValues(const RefPoint::List& markers, Qt::Orientation axis, const QString& format)
{
    Column column{nameOf(axis), nameOf(axis), axis, false, {}, {}};
    for (const RefPoint& marker : markers)
        column.values << NumberText::formatted(marker.local().coordinate(axis), format);
    columns_ << column;
}

void MarkerTable::_addError(const RefPoint::List& markers, RefPoint::ErrorKind kind, const QString& format)
{
    // One marker with this error is enough for a column. If none has it, the column is left out.
    if (std::ranges::none_of(markers, [kind](const RefPoint& marker) { return marker.hasErrorValues(kind); }))
        return;

    const Qt::Orientation axis = RefPoint::axisOf(kind);
    const bool isSystematic = kind == RefPoint::ErrorKind::SystX || kind == RefPoint::ErrorKind::SystY;
    // The table header comes first, then the array name: a statistical y error is y_stat in a
    // table, and y_err_plus and y_err_minus in C.
    Column column{nameOf(axis) + (isSystematic ? "_syst" : "_stat"),
                  nameOf(axis) + (isSystematic ? "_err_syst" : "_err"),
                  axis,
                  true,
                  {},
                  {}};
    for (const RefPoint& marker : markers) {
        // A marker without this error gets empty strings, so that the later values stay in the
        // rows of their markers.
        const ErrorText text = ErrorText::of(marker, kind, format).value_or(ErrorText());
        column.values << text.plus;
        column.minusValues << text.minus;
    }
    columns_ << column;
}

QString MarkerTable::_printDataSetRaw() const
{
    // The additional row is for the header.
    QStringList rows(size_ + 1);
    for (const Column& column : columns_) {
        // One more blank sets the y column off from the x columns.
        const QString gap = column.axis == Qt::Vertical && !column.isError ? " " : "";
        const QStringList cells = _alignColumn(column, _columnName(column.header), "");
        for (qsizetype row = 0; row < rows.size(); ++row)
            rows[row] += gap + cells[row] + "  ";
    }
    return rows.join('\n') + '\n';
}

QString MarkerTable::_printDataSetLatex() const
{
    QStringList rows(size_ + 1);
    for (const Column& column : columns_) {
        // LaTeX allows a bare underscore in math mode only, so those in the header are escaped.
        const QStringList cells = _alignColumn(column, _columnName(column.header).replace("_", "\\_"), "$");
        for (qsizetype row = 0; row < rows.size(); ++row)
            rows[row] += (rows[row].isEmpty() ? " " : "& ") + cells[row] + " ";
    }
    for (QString& row : rows)
        row += "\\\\";

    // Index 1 is right behind the header, as long as this runs before the prepend() that shifts
    // the rows.
    rows.insert(1, "\\hline");
    // Three columns give c|c|c. There are at least the x and y columns, so the count is not
    // negative.
    rows.prepend("\\begin{tabular}{c" + QString("|c").repeated(columns_.size() - 1) + "}");
    rows.append("\\end{tabular}");
    return rows.join('\n') + '\n';
}

QString MarkerTable::_printDataSetC() const
{
    QString text = QString("    const int %1  = %2;\n").arg(_columnName("n_points")).arg(size_);
    for (const Column& column : columns_) {
        if (column.isError) {
            text += _printArray(column.arrayName + "_plus", column.values);
            text += _printArray(column.arrayName + "_minus", column.minusValues);
        } else {
            text += _printArray(column.arrayName, column.values);
        }
    }
    return text;
}

QString MarkerTable::_printArray(const QString& name, QStringList values) const
{
    // An array cannot have a gap.
    std::ranges::replace(values, QString(), QString("0"));
    // The name is completed here, after _plus or _minus was added, so the set name comes last, as
    // in y_err_plus_set2.
    return QString("    double %1[%2] = { %3 };\n").arg(_columnName(name), QString::number(size_), values.join(", "));
}

QString MarkerTable::_columnName(const QString& name) const
{
    return setName_.isEmpty() ? name : name + "_" + setName_;
}

/// The header and the cells, all of one length.
/// @param quote stands before and after each number
QStringList MarkerTable::_alignColumn(const Column& column, const QString& header, const QString& quote)
{
    // The list starts with the header as its one element. So the cell of marker 0 has index 1, and
    // the search for the widest cell below has at least one element even without values.
    QStringList cells(header);
    for (qsizetype row = 0; row < column.values.size(); ++row) {
        // With "$" as the quote, errors of 0.2 and 0.1 become $+0.2$, $-0.1$. All arguments go
        // into one arg() call, so a percent sign in a value is not taken for a place marker.
        cells << (column.isError ? QString("%1+%2%1, %1-%3%1").arg(quote, column.values[row], column.minusValues[row])
                                 : quote + column.values[row] + quote);
    }

    const qsizetype width = std::ranges::max(cells, {}, &QString::size).size();
    for (QString& cell : cells)
        cell = cell.leftJustified(width);
    return cells;
}
