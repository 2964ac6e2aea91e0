#pragma once

#include "foundation/FileRecord.h"

#include <QDomDocument>

/// A file record as the XML element "record".
class XmlFileRecord : public FileRecord
{
public:
    static constexpr QLatin1StringView Tag{"record"};

    explicit XmlFileRecord(const FileRecord& record) : FileRecord(record) {}
    /// Never fails: an unknown attribute becomes a property, and an unknown child is traced and skipped.
    explicit XmlFileRecord(const QDomElement& element);

    QDomElement domElement(QDomDocument& document) const;

private:
    void _readAttribute(const QDomAttr& attribute);
    void _readProperty(const QDomElement& element);
};
