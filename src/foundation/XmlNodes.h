#pragma once

#include <QDomElement>
#include <QList>

/// Lists of an element's parts, for range-based loops.
namespace Xml {

QList<QDomAttr> attributes(const QDomElement& element);

/// The children that are elements.
QList<QDomElement> children(const QDomElement& element);

} // namespace Xml
