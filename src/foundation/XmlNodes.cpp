/*
 * Collects an element's attributes and direct child elements, skipping text and comments; the
 * entries are handles that share their nodes with the document, so changing one changes the
 * document.
 */
#include "foundation/XmlNodes.h"

QList<QDomAttr> Xml::attributes(const QDomElement& element)
{
    QList<QDomAttr> list;
    const QDomNamedNodeMap map = element.attributes();
    for (int index = 0; index < map.size(); ++index)
        list.append(map.item(index).toAttr());
    return list;
}

QList<QDomElement> Xml::children(const QDomElement& element)
{
    QList<QDomElement> list;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        list.append(child);
    return list;
}
