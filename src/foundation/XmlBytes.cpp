#include "foundation/XmlBytes.h"

#include <QDomDocument>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>

namespace {

/// A text or an attribute value that Qt's writer would escape, replaced by a placeholder while the document is written.
struct Escaped
{
    QDomNode node;
    QString value;
};

bool isAttribute(const QDomNode& node)
{
    return node.nodeType() == QDomNode::AttributeNode;
}

/// A text directly in an element keeps its quotes; any other escapes them.
bool escapesQuotes(const QDomNode& node)
{
    return isAttribute(node) || !node.parentNode().isElement();
}

/// The value as Qt's writer writes it: markup and quotes as references, and a ">" after "]]"; line ends and tabs of
/// an attribute as character references, so that a reader does not normalise them to blanks; a carriage return in a
/// text too, so that a reader does not turn it into a line feed.
void appendEscaped(QString& written, QStringView value, bool quotes, bool attribute)
{
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar character = value[i];
        if (character == u'<')
            written += u"&lt;";
        else if (character == u'"' && quotes)
            written += u"&quot;";
        else if (character == u'&')
            written += u"&amp;";
        else if (character == u'>' && i >= 2 && value[i - 1] == u']' && value[i - 2] == u']')
            written += u"&gt;";
        else if (character == u'\t' && attribute)
            written += u"&#x9;";
        else if (character == u'\n' && attribute)
            written += u"&#xa;";
        else if (character == u'\r')
            written += u"&#xd;";
        else
            written += character;
    }
}

/// Looked at for every text and value of the document, so that a document with nothing to escape costs little more
/// than Qt's own writing.
bool needsEscaping(QStringView value)
{
    return std::ranges::any_of(value, [](QChar character) {
        switch (character.unicode()) {
        case u'<':
        case u'>':
        case u'&':
        case u'"':
        case u'\t':
        case u'\n':
        case u'\r':
            return true;
        default:
            return false;
        }
    });
}

/// The texts and attribute values of the node and all that it holds that hold something to escape, in document order.
QList<Escaped> escapedValues(const QDomNode& root)
{
    QList<Escaped> values;
    const auto note = [&values](const QDomNode& node) {
        if (const QString value = node.nodeValue(); needsEscaping(value))
            values.append({node, value});
    };
    for (QDomNode node = root; !node.isNull();) {
        if (node.nodeType() == QDomNode::TextNode)
            note(node);
        const QDomNamedNodeMap attributes = node.attributes();
        for (int i = 0; i < attributes.length(); ++i)
            note(attributes.item(i));

        // Depth first, without recursion: the next node is the first child, else the next sibling of the node or of
        // the nearest ancestor within the root that has one.
        QDomNode next = node.firstChild();
        for (QDomNode up = node; next.isNull() && up != root; up = up.parentNode())
            next = up.nextSibling();
        node = next;
    }
    return values;
}

/// Puts the placeholders in place of the values, and the values back when it ends.
class Placeholders
{
public:
    Placeholders(QList<Escaped>& values, const QString& marker) : values_(values)
    {
        for (qsizetype i = 0; i < values_.size(); ++i)
            values_[i].node.setNodeValue(marker + QString::number(i) + Terminator);
    }
    ~Placeholders()
    {
        for (Escaped& escaped : values_)
            escaped.node.setNodeValue(escaped.value);
    }
    Placeholders(const Placeholders&) = delete;
    Placeholders& operator=(const Placeholders&) = delete;

    static constexpr QChar Terminator = u'#';

private:
    QList<Escaped>& values_;
};

} // namespace

QByteArray Xml::toBytes(const QDomDocument& document, int indentation, const QDomNode& within)
{
    QList<Escaped> values = escapedValues(within.isNull() ? document : within);
    if (values.isEmpty())
        return document.toByteArray(indentation);

    // The marker's first character is found nowhere else in it, so no two of its occurrences can overlap, and one that
    // the document itself holds shows in the count.
    const QString marker = QString("@%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QChar(u'0'));
    QString placed;
    {
        const Placeholders placeholders(values, marker);
        placed = document.toString(indentation);
    }

    QString written;
    written.reserve(placed.size());
    QList<bool> seen(values.size(), false);
    qsizetype from = 0;
    for (qsizetype found = placed.indexOf(marker); found >= 0; found = placed.indexOf(marker, from)) {
        const qsizetype digits = found + marker.size();
        const qsizetype end = placed.indexOf(Placeholders::Terminator, digits);
        bool isNumber = false;
        const qsizetype index = end < 0 ? -1 : QStringView(placed).sliced(digits, end - digits).toLongLong(&isNumber);
        if (!isNumber || index < 0 || index >= values.size() || seen[index])
            return document.toByteArray(indentation);
        seen[index] = true;

        written.append(QStringView(placed).sliced(from, found - from));
        const Escaped& escaped = values[index];
        appendEscaped(written, escaped.value, escapesQuotes(escaped.node), isAttribute(escaped.node));
        from = end + 1;
    }
    if (!std::ranges::all_of(seen, std::identity()))
        return document.toByteArray(indentation);
    written.append(QStringView(placed).sliced(from));
    return written.toUtf8();
}
