/*
 * Holds why, where and in which file a parse failed and formats it as one line; clear() empties
 * the file as well, so a reused object needs setFile() before its text names one again.
 */
#include "foundation/XmlError.h"

XmlError::XmlError(const File& file) : Counter("XmlError"), file_(file) {}

void XmlError::set(const QString& message, int line, int column)
{
    message_ = message;
    line_ = line;
    column_ = column;
}

void XmlError::clear()
{
    file_.clear();
    set(QString(), -1, -1);
}

QString XmlError::toString() const
{
    const QString text =
        QString("message: %1 at line %2, column %3").arg(message_, QString::number(line_), QString::number(column_));
    return file_.isEmpty() ? text : QString("%1: ").arg(file_) + text;
}

QTextStream& operator<<(QTextStream& stream, const XmlError& error)
{
    return stream << error.toString();
}
