/*
 * Converts a named option to and from its DOM element. Attributes and children both pass through
 * _readField(), attributes first, so a name given in both places ends up as the child's.
 * DomElement() writes children alone.
 */
#include "foundation/XmlOption.h"

#include "foundation/Debug.h"
#include "foundation/XmlNodes.h"
#include "foundation/XmlString.h"

XmlOption::XmlOption(const QDomElement& element)
{
    Debug::entry();
    for (const QDomAttr& attribute : Xml::attributes(element)) {
        if (!_readField(attribute.name(), attribute.value()))
            Debug::line(0, "XmlOption::XmlOption - unrecognized attribute ", attribute.name(), ".");
    }
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement child = node.toElement();
        // A text or comment node converts to a null element with an empty tag name, which matches
        // no field and is traced like an unknown child.
        if (!_readField(child.tagName(), child.text()))
            Debug::line(0, "XmlOption::XmlOption - unrecognized child ", child.tagName(), ".");
    }
}

QDomElement XmlOption::DomElement(QDomDocument& document) const
{
    Debug::line(1, "XmlOption::DomElement - ", name_, " - ", text());

    QDomElement element = document.createElement(Tag);
    const auto addField = [&](const QString& field, const QString& content) {
        // appendChild() returns the node just added, so the text lands inside the new field
        // element and not beside it.
        element.appendChild(document.createElement(field)).appendChild(document.createTextNode(content));
    };
    // The name is written as it is because _readField() takes it back without restore(); the two
    // sides must change together.
    addField(NameField, name_);
    addField(ValueField, XmlString(text()).protectElementText());
    addField(FlagsField, QString::number(flags().toInt()));
    if (!comments().isEmpty())
        addField(CommentsField, XmlString(comments()).protectElementText());
    return element;
}

bool XmlOption::_readField(const QString& field, const QString& text)
{
    if (field == NameField)
        name_ = text;
    else if (field == ValueField)
        setRaw(XmlString(text).restore());
    else if (field == CommentsField)
        setComments(XmlString(text).restore());
    else if (field == FlagsField)
        setFlags(Flags::fromInt(text.toInt()));
    else
        return false;
    // True means that the field is known, not that its content was usable.
    return true;
}
