#include "foundation/XmlDocument.h"

#include "foundation/Debug.h"

#include <QXmlStreamReader>

#include <string_view>

namespace {

/// Reading an element takes time by the square of its attributes: a megabyte of them would take minutes.
bool hasTooManyAttributes(const QByteArray& bytes)
{
    bool inTag = false;
    char openQuote = 0;
    int attributes = 0;
    for (const char byte : bytes) {
        if (byte == '<') {
            inTag = true;
            openQuote = 0;
            attributes = 0;
        } else if (openQuote) {
            openQuote = byte == openQuote ? 0 : openQuote;
        } else if (byte == '>') {
            inTag = false;
        } else if (inTag && (byte == '"' || byte == '\'')) {
            openQuote = byte;
            if (++attributes > XmlDocument::MaximumAttributes)
                return true;
        }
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
