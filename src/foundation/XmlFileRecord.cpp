/*
 * Converts a file record to and from its DOM element. Reading takes the attributes first and the
 * property children after them, so properties can come from either place, while writing puts each
 * property in a child of its own. Text that domElement() protects is restored on the way back in.
 */
#include "foundation/XmlFileRecord.h"

#include "foundation/Debug.h"
#include "foundation/XmlNodes.h"
#include "foundation/XmlString.h"

XmlFileRecord::XmlFileRecord(const QDomElement& element)
{
    Debug::entry();
    for (const QDomAttr& attribute : Xml::attributes(element))
        _readAttribute(attribute);

    for (const QDomElement& child : Xml::children(element)) {
        if (child.tagName() == PropertyTag)
            _readProperty(child);
        else
            Debug::line(0, "XmlFileRecord::XmlFileRecord - unrecognized child ", child.tagName());
    }
}

QDomElement XmlFileRecord::domElement(QDomDocument& document) const
{
    Debug::entry();
    QDomElement element = document.createElement(Tag);
    element.setAttribute(FileAttribute, XmlString(file()).protect());
    element.setAttribute(TimeAttribute, QString::number(time()));
    element.setAttribute(ValidAttribute, isValid() ? "1" : "0");
    // Zero flags are left out, so a record read back without this attribute keeps the flags it was
    // constructed with.
    if (flags() != 0)
        element.setAttribute(FlagsAttribute, QString::number(flags()));

    // The map is keyed by id, but the element carries the name that belongs to the id, as
    // _readProperty() passes a name to addProperty().
    for (const auto& [id, value] : properties().asKeyValueRange()) {
        QDomElement child = document.createElement(PropertyTag);
        child.setAttribute(NameAttribute, XmlString(PropertyId::get(id)).protect());
        child.setAttribute(ValueAttribute, XmlString(value).protect());
        element.appendChild(child);
    }
    return element;
}

// Numbers that do not parse become 0 rather than an error: valid="1" gives true, while valid="0"
// and valid="yes" both give false.
void XmlFileRecord::_readAttribute(const QDomAttr& attribute)
{
    const QString name = attribute.name();
    const QString value = attribute.value();
    if (name == FileAttribute)
        setFile(XmlString(value).restore());
    else if (name == TimeAttribute)
        setTime(TimeStamp(value.toLongLong()));
    else if (name == FlagsAttribute)
        setFlags(value.toUInt());
    else if (name == ValidAttribute)
        setValid(value.toInt() != 0);
    else
        addProperty(name, value);
}

void XmlFileRecord::_readProperty(const QDomElement& element)
{
    for (const QDomAttr& attribute : Xml::attributes(element)) {
        // An unknown attribute is traced, but the property is still read.
        if (attribute.name() != NameAttribute && attribute.name() != ValueAttribute)
            Debug::line(0, "XmlFileRecord::XmlFileRecord - unrecognized attribute ", attribute.name());
    }

    const QString name = XmlString(element.attribute(NameAttribute)).restore();
    const QString value = XmlString(element.attribute(ValueAttribute)).restore();
    // A child whose name or value comes out empty adds no property and leaves no trace.
    if (!name.isEmpty() && !value.isEmpty())
        addProperty(name, value);
}
