#pragma once

#include <QByteArray>
#include <QDomNode>

class QDomDocument;

namespace Xml {

/// The document as QDomDocument::toByteArray() writes it, byte for byte, in time linear in its size.
///
/// Qt's writer escapes the characters of a text or an attribute value one at a time and moves the rest of the value at
/// each, so a value full of "&" or quotes would take time by the square of its length. Here such values are escaped
/// the same way beforehand, and stand in the document as placeholders while Qt writes the rest. The document is
/// therefore changed while it is written, and restored before this returns. GUI thread only.
///
/// Looking at every value costs about half as much as Qt's writing of a document with many attributes. A caller that
/// knows that nothing outside one node holds anything to escape names that node: it writes the same bytes, and what
/// is outside it costs what Qt's writer makes of it.
QByteArray toBytes(const QDomDocument& document, int indentation, const QDomNode& within = QDomNode());

} // namespace Xml
