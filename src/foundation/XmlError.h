#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"

#include <QTextStream>

/// Why and where an XML text could not be parsed.
class XmlError : private Counter
{
public:
    explicit XmlError(const File& file = File());

    void setFile(const File& file) { file_ = file; }
    void set(const QString& message, int line, int column);
    void clear();

    const QString& message() const { return message_; }
    int line() const { return line_; }
    int column() const { return column_; }

    /// One line, with the file's name in front when there is one.
    QString toString() const;

private:
    File file_;
    QString message_;
    int line_ = 0;
    int column_ = 0;
};

QTextStream& operator<<(QTextStream& stream, const XmlError& error);
