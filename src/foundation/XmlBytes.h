#pragma once

#include <QByteArray>

class QDomDocument;

namespace Xml {

/// The document as QDomDocument::toByteArray() writes it, byte for byte, in time linear in its size.
///
/// Qt's writer escapes the characters of a text or an attribute value one at a time and moves the rest of the value at
/// each, so a value full of "&" or quotes would take time by the square of its length. Here such values are escaped
/// the same way beforehand, and stand in the document as placeholders while Qt writes the rest. The document is
/// therefore changed while it is written, and restored before this returns. GUI thread only.
QByteArray toBytes(const QDomDocument& document, int indentation);

} // namespace Xml
