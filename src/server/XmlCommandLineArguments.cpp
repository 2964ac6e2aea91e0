/*
 * Writes an argument list as an element with one child for each argument, and reads it back in
 * document order. The text is protected when written and restored when read, so the two steps must
 * stay a pair.
 */
#include "server/XmlCommandLineArguments.h"

#include "foundation/Debug.h"
#include "foundation/XmlNodes.h"
#include "foundation/XmlString.h"

namespace {

constexpr QLatin1StringView ArgumentTag{"c"};

} // namespace

XmlCommandLineArguments::XmlCommandLineArguments(const QDomElement& element)
{
    for (const QDomElement& child : Xml::children(element)) {
        if (child.tagName() == ArgumentTag)
            append(XmlString(child.text()).restore());
        else
            Debug::line(1, "XmlCommandLineArguments::XmlCommandLineArguments - unrecognized child: ", child.tagName());
    }
}

QDomElement XmlCommandLineArguments::domElement(const QString& tag, QDomDocument& document) const
{
    QDomElement element = document.createElement(tag);
    for (const QString& argument : *this) {
        // The outer call acts on the node that the inner one returns, so the text lands inside the
        // new child. An empty argument gets a child too, and later ones keep their places.
        element.appendChild(document.createElement(ArgumentTag))
            .appendChild(document.createTextNode(XmlString(argument).protectElementText()));
    }
    return element;
}
