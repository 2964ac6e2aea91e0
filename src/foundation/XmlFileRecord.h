#pragma once

#include "foundation/FileRecord.h"

#include <QDomDocument>

/// A file record as the XML element "record".
class XmlFileRecord : public FileRecord
{
public:
    static constexpr QLatin1StringView Tag{"record"};
    /// The attributes of the file record itself. Any other attribute is read as a property.
    static constexpr QLatin1StringView FileAttribute{"file"};
    static constexpr QLatin1StringView TimeAttribute{"time"};
    static constexpr QLatin1StringView FlagsAttribute{"flags"};
    static constexpr QLatin1StringView ValidAttribute{"valid"};
    /// A property is written as a child of this tag, with its name and value protected.
    static constexpr QLatin1StringView PropertyTag{"property"};
    static constexpr QLatin1StringView NameAttribute{"name"};
    static constexpr QLatin1StringView ValueAttribute{"value"};

    explicit XmlFileRecord(const FileRecord& record) : FileRecord(record) {}
    /// Never fails: an unknown attribute becomes a property, and an unknown child is traced and skipped.
    explicit XmlFileRecord(const QDomElement& element);

    QDomElement domElement(QDomDocument& document) const;

private:
    void _readAttribute(const QDomAttr& attribute);
    void _readProperty(const QDomElement& element);
};
