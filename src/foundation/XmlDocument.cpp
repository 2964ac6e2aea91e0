#include "foundation/XmlDocument.h"

#include "foundation/Debug.h"

#include <QStringConverter>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

constexpr size_t Npos = std::string_view::npos;

/// The position just after the first `end` from `at` on, or npos when the text ends before one.
size_t after(std::string_view text, size_t at, std::string_view end)
{
    const size_t found = text.find(end, at);
    return found == Npos ? Npos : found + end.size();
}

/// The end of a document type declaration, from just after its "<!". Its internal subset may hold comments and
/// processing instructions, and declarations that quote values. An attribute list declaration gives its element the
/// default values that it quotes, so the values of each declaration count as attributes.
size_t afterDeclaration(std::string_view text, size_t at, int& attributes)
{
    int brackets = 0;
    int quoted = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const char byte = rest.front();
        if (rest.starts_with("<!--")) {
            at = after(text, at + 4, "-->");
        } else if (rest.starts_with("<?")) {
            at = after(text, at + 2, "?>");
        } else if (byte == '"' || byte == '\'') {
            attributes = std::max(attributes, ++quoted);
            if (attributes > XmlDocument::MaximumAttributes)
                return Npos;
            at = after(text, at + 1, rest.substr(0, 1));
        } else if (byte == '>' && brackets <= 0) {
            return at + 1;
        } else {
            brackets += int(byte == '[') - int(byte == ']');
            quoted = byte == '<' ? 0 : quoted;
            ++at;
        }
    }
    return Npos;
}

/// The end of an element's tag, from just after its "<", counting its quoted attribute values. A "<" before the
/// tag's end shows that the tag was cut short, and starts the next markup.
size_t afterTag(std::string_view text, size_t at, int& attributes)
{
    for (; at < text.size(); ++at) {
        const char byte = text[at];
        if (byte == '>')
            return at + 1;
        if (byte == '<')
            return at;
        if (byte == '"' || byte == '\'') {
            // One too many is enough to know.
            if (++attributes > XmlDocument::MaximumAttributes)
                return Npos;
            at = text.find_first_of(byte == '"' ? "\"<" : "'<", at + 1);
            if (at == Npos || text[at] == '<')
                return at;
        }
    }
    return Npos;
}

/// The end of the markup that starts with the "<" at `at`, or npos when the text ends first, and the attributes that
/// it gives an element. Comments, CDATA sections and processing instructions may quote anything.
size_t afterMarkup(std::string_view text, size_t at, int& attributes)
{
    const std::string_view markup = text.substr(at);
    if (markup.starts_with("<!--"))
        return after(text, at + 4, "-->");
    if (markup.starts_with("<![CDATA["))
        return after(text, at + 9, "]]>");
    if (markup.starts_with("<?"))
        return after(text, at + 2, "?>");
    if (markup.starts_with("<!"))
        return afterDeclaration(text, at + 2, attributes);
    return afterTag(text, at + 1, attributes);
}

/// The scan below reads bytes as ASCII. In UTF-16 and UTF-32, bytes that look like markup can be parts of other
/// characters, so such a document is scanned in UTF-8.
QByteArray asciiCompatible(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes, u'<');
    if (!encoding || *encoding == QStringConverter::Utf8)
        return bytes;
    return QString(QStringDecoder(*encoding).decode(bytes)).toUtf8();
}

/// Reading an element takes time by the square of its attributes: a megabyte of them would take minutes.
bool hasTooManyAttributes(const QByteArray& bytes)
{
    const QByteArray scanned = asciiCompatible(bytes);
    const std::string_view text(scanned.constData(), scanned.size());
    for (size_t at = text.find('<'); at != Npos; at = text.find('<', at)) {
        int attributes = 0;
        at = afterMarkup(text, at, attributes);
        if (attributes > XmlDocument::MaximumAttributes)
            return true;
    }
    return false;
}

/// True when counting tags is enough to rule out too great a depth, as it is in the files that the program writes.
/// Whatever could hide a tag or feign one (a comment, a declaration, a wide encoding) is left to checkDepth().
bool isPlainlyShallow(const QByteArray& bytes)
{
    const std::string_view text(bytes.constData(), bytes.size());
    int depth = 0;
    for (size_t start = text.find('<'); start != text.npos;) {
        const size_t next = text.find('<', start + 1);
        const std::string_view tag = text.substr(start, next - start);
        if (tag.starts_with("<!") || tag.starts_with("<?") || depth >= XmlDocument::MaximumDepth)
            return false;

        // With a second '>' before the next tag, either could be this one's end.
        const size_t end = tag.find('>');
        const bool closesItself = end != tag.npos && end == tag.rfind('>') && tag[end - 1] == '/';
        depth += tag.starts_with("</") ? -1 : !closesItself;
        start = next;
    }
    return !bytes.contains('\0');
}

/// A pass before the DOM parser, whose time grows with the square of the depth.
bool checkDepth(QXmlStreamReader& reader, XmlError& error)
{
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        depth += reader.isStartElement() - reader.isEndElement();
        if (depth > XmlDocument::MaximumDepth) {
            error.set(QCoreApplication::translate("XmlDocument", "Elements are nested too deeply."),
                      static_cast<int>(reader.lineNumber()), static_cast<int>(reader.columnNumber()));
            return false;
        }
    }
    return true;
}

/// The document is always written as UTF-8, so a declaration of the encoding that it was read in must not stay.
void dropDeclaration(QDomDocument& document)
{
    const QDomProcessingInstruction first = document.firstChild().toProcessingInstruction();
    if (first.target() == "xml")
        document.removeChild(first);
}

/// @param bytes the text once more, for the checks that come before the parser
template <typename Text>
bool parse(QDomDocument& document, const Text& text, const QByteArray& bytes, XmlError& error)
{
    document.clear();
    error.clear();
    if (hasTooManyAttributes(bytes)) {
        error.set(QCoreApplication::translate("XmlDocument", "An element has too many attributes."), 0, 0);
        return false;
    }
    if (QXmlStreamReader reader(text); !isPlainlyShallow(bytes) && !checkDepth(reader, error))
        return false;

    QString message;
    int line = 0;
    int column = 0;
    const bool parsed = document.setContent(text, &message, &line, &column);
    if (!parsed)
        error.set(message, line, column);
    dropDeclaration(document);
    return parsed;
}

} // namespace

XmlDocument::XmlDocument() : Counter("XmlDocument"), rootName_("Resources") {}

bool XmlDocument::setContent(QFile* file, XmlError& error)
{
    const bool parsed = setContent(static_cast<QIODevice*>(file), error);
    error.setFile(file->fileName());
    return parsed;
}

bool XmlDocument::setContent(QIODevice* device, XmlError& error)
{
    if (device->isOpen() || device->open(QIODevice::ReadOnly))
        return setContent(device->readAll(), error);

    clear();
    error.clear();
    error.set(device->errorString(), 0, 0);
    return false;
}

bool XmlDocument::setContent(const QString& text, XmlError& error)
{
    return parse(*this, text, text.toUtf8(), error);
}

bool XmlDocument::setContent(const QByteArray& bytes, XmlError& error)
{
    return parse(*this, bytes, bytes, error);
}

bool XmlDocument::hasOwnRoot() const
{
    return documentElement().tagName() == rootName_;
}

void XmlDocument::replaceChild(const QDomElement& element)
{
    if (!hasOwnRoot()) {
        Debug::line(1, "XmlDocument - creating document element named ", rootName_);
        clear();
        appendChild(createElement(rootName_)).appendChild(element);
        return;
    }

    QDomElement root = documentElement();
    const QDomElement old = root.firstChildElement(element.tagName());
    Debug::line(1, "XmlDocument -", old.isNull() ? " creating node " : " replacing node ", element.tagName(),
                " inside ", rootName_);
    if (old.isNull())
        root.appendChild(element);
    else
        root.replaceChild(element, old);
}

QDomElement XmlDocument::findElement(const QDomDocument& document, const QString& tag)
{
    const QDomElement child = document.documentElement().firstChildElement(tag);
    return child.isNull() ? document.elementsByTagName(tag).item(0).toElement() : child;
}
