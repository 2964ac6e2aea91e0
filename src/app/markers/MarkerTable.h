#pragma once

#include "digitizer/data/RefPoint.h"

#include <QStringList>

/// One marker set as text for other tools: its graph coordinates, and those errors that any of its markers has.
class MarkerTable
{
public:
    /// The values are those of the setting PRINT_FORMAT.
    enum Form : int { Raw, LaTeX, C };

    /// @param setName is appended to every name, to tell several sets apart; may be empty
    MarkerTable(const RefPoint::List& markers, const QString& setName, const QString& valueFormat,
                const QString& errorFormat);

    /// Ends with an empty line. An empty set, or an unknown form, gives no text at all.
    QString print(Form form) const;

private:
    struct Column
    {
        QString header;
        QString arrayName;
        Qt::Orientation axis;
        bool isError;
        QStringList values; ///< of an error, the plus values; empty for a marker without it
        QStringList minusValues;
    };

    void _addValues(const RefPoint::List& markers, Qt::Orientation axis, const QString& format);
    void _addError(const RefPoint::List& markers, RefPoint::ErrorKind kind, const QString& format);

    QString _printDataSetRaw() const;
    QString _printDataSetLatex() const;
    QString _printDataSetC() const;
    QString _printArray(const QString& name, QStringList values) const;

    QString _columnName(const QString& name) const;
    static QStringList _alignColumn(const Column& column, const QString& header, const QString& quote);

    QString setName_;
    qsizetype size_;
    QList<Column> columns_;
};
