#pragma once

#include "digitizer/data/ImageRecord.h"
#include "foundation/XmlDocument.h"

#include <QFile>

/// An "Image" element as someone may write it by hand: one marker whose graph values the frame does not give, with a
/// vertical error that has no bar. The frame maps the pixels (0, 0), (10, 0) and (0, 10) to (0, 0), (1, 0) and (0, 1).
inline QByteArray handWrittenRecord(const QString& path, bool hasFrame)
{
    const QString frame = R"(<Point><Local x="0" y="0"/><Global x="0" y="0"/></Point>
        <Point><Local x="1" y="0"/><Global x="10" y="0"/></Point>
        <Point><Local x="0" y="1"/><Global x="0" y="10"/></Point>)";
    return QString(R"(<Image><record file="%1" time="100" valid="1"/><RefPoints>%2</RefPoints><DataSet>
        <Point><Local x="5" y="5"/><Global x="5" y="5"/><ErrorY ErrorMode="1" Plus="0.1" Minus="0.1"/></Point>
        </DataSet></Image>)")
        .arg(path, hasFrame ? frame : QString())
        .toUtf8();
}

/// The records as the file holds them, read without the record database.
inline ImageRecord::List storedRecords(const QString& file)
{
    XmlDocument document;
    QFile device(file);
    if (!document.setContent(&device))
        return {};
    return ImageRecord::List(XmlDocument::findElement(document, ImageRecord::List::Tag));
}
