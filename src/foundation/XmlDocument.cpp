#include "foundation/XmlDocument.h"

#include "foundation/Debug.h"

#include <QBuffer>
#include <QStringConverter>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace {

constexpr size_t Npos = std::string_view::npos;
constexpr std::string_view Blanks = " \t\r\n";

/// What the parser must not be given, found before it reads anything, and where it starts.
struct Refusal
{
    enum Kind { None, TooManyAttributes, TooManyDeclaredAttributes, DefaultsTooLarge, DeclaresEntity };

    Kind kind = None;
    size_t at = 0;
};

/// The position just after the first `end` from `at` on, or npos when the text ends before one.
size_t after(std::string_view text, size_t at, std::string_view end)
{
    const size_t found = text.find(end, at);
    return found == Npos ? Npos : found + end.size();
}

/// The name that starts at `at`, as far as a blank, a quote or a character of markup.
std::string_view nameAt(std::string_view text, size_t at)
{
    const size_t end = std::min(text.find_first_of(" \t\r\n\"'<>/=()[]|,", at), text.size());
    return text.substr(at, end - std::min(at, end));
}

/// The names of the attributes that a tag gives: each is the word before the "=" that comes before its value.
std::set<std::string_view> attributeNames(std::string_view tag)
{
    std::set<std::string_view> names;
    for (size_t quote = tag.find_first_of("\"'"); quote != Npos;) {
        const size_t equals = tag.find_last_not_of(Blanks, quote - 1);
        const size_t end = equals == Npos || equals == 0 ? Npos : tag.find_last_not_of(Blanks, equals - 1);
        if (end != Npos) {
            const size_t begin = tag.find_last_of(" \t\r\n\"'<", end);
            names.insert(tag.substr(begin + 1, end - begin));
        }
        const size_t close = tag.find(tag[quote], quote + 1);
        quote = close == Npos ? Npos : tag.find_first_of("\"'", close + 1);
    }
    return names;
}

/// The size of an attribute when the document is written: its name, its value with the characters that are written as
/// references, and the blank, the equals sign and the quotes. A reference in the value is written at most one longer.
size_t writtenSize(std::string_view name, std::string_view value)
{
    size_t size = name.size() + value.size() + 4;
    for (const char byte : value)
        size += byte == '"' ? 5 : byte == '>' ? 3 : byte == '&' ? 1 : 0;
    return size;
}

/// Reads the markup of a text as the parser will, as far as it takes to find what the parser must not be given:
///  - an element with too many attributes, since reading one takes time by the square of their number; those that
///    attribute list declarations give it by default count too;
///  - more attribute declarations than a few elements need, since the parser compares each with all before it and goes
///    through all of them for each element;
///  - defaults that would make the document larger than twice its size and an allowance, since the parser gives them
///    to every element that does not give them itself, and a document written back holds them all;
///  - a declared entity, since the parser would put its whole value in place of each reference.
/// Comments, CDATA sections and processing instructions may quote anything.
class MarkupScan
{
public:
    explicit MarkupScan(std::string_view text)
        : text_(text), allowedDefaults_(text.size() + size_t(XmlDocument::DefaultsAllowance))
    {
    }

    Refusal run()
    {
        for (size_t at = text_.find('<'); at != Npos && refusal_.kind == Refusal::None; at = text_.find('<', at))
            at = _afterMarkup(at);
        return refusal_;
    }

private:
    /// The end of the markup that starts with the "<" at `at`, or npos when the text ends first or it is refused.
    size_t _afterMarkup(size_t at)
    {
        const std::string_view markup = text_.substr(at);
        if (markup.starts_with("<!--"))
            return after(text_, at + 4, "-->");
        if (markup.starts_with("<![CDATA["))
            return after(text_, at + 9, "]]>");
        if (markup.starts_with("<?"))
            return after(text_, at + 2, "?>");
        if (markup.starts_with("<!"))
            return _afterDeclarations(at);
        return _afterTag(at);
    }

    /// The end of a document type declaration, from its "<!". Its internal subset may hold comments, processing
    /// instructions and declarations, which quote values.
    size_t _afterDeclarations(size_t at)
    {
        int brackets = 0;
        while (at < text_.size()) {
            const std::string_view rest = text_.substr(at);
            const char byte = rest.front();
            if (rest.starts_with("<!--")) {
                at = after(text_, at + 4, "-->");
            } else if (rest.starts_with("<?")) {
                at = after(text_, at + 2, "?>");
            } else if (rest.starts_with("<!ENTITY")) {
                return _refuse(Refusal::DeclaresEntity, at);
            } else if (rest.starts_with("<!ATTLIST")) {
                at = _afterAttributeList(at + 9);
            } else if (byte == '"' || byte == '\'') {
                at = after(text_, at + 1, rest.substr(0, 1));
            } else if (byte == '>' && brackets <= 0) {
                return at + 1;
            } else {
                brackets += int(byte == '[') - int(byte == ']');
                ++at;
            }
        }
        return Npos;
    }

    /// The end of an attribute list declaration, from just after its "<!ATTLIST", noting the attributes to which it
    /// gives a default and their size. After the element's name, each attribute has its name, its type (a keyword,
    /// perhaps with a list in brackets) and a quoted default, unless that is "#REQUIRED" or "#IMPLIED". An attribute
    /// declared twice keeps its first default.
    size_t _afterAttributeList(size_t at)
    {
        at = text_.find_first_not_of(Blanks, at);
        if (at == Npos)
            return Npos;
        const std::string_view element = nameAt(text_, at);
        Defaults& defaults = defaults_[element];
        std::optional<std::string_view> attribute;
        for (at += element.size(); (at = text_.find_first_not_of(Blanks, at)) != Npos;) {
            const char byte = text_[at];
            if (byte == '>')
                return at + 1;
            if (byte == '<')
                return at;
            if (byte == '"' || byte == '\'') {
                const size_t end = after(text_, at + 1, text_.substr(at, 1));
                if (attribute) {
                    const std::string_view value = text_.substr(at + 1, std::min(end, text_.size() + 1) - at - 2);
                    const size_t size = writtenSize(*attribute, value);
                    if (defaults.sizes.try_emplace(*std::exchange(attribute, std::nullopt), size).second)
                        defaults.total += size;
                }
                if (defaults.sizes.size() > XmlDocument::MaximumAttributes)
                    return _refuse(Refusal::TooManyAttributes, at);
                at = end;
            } else if (byte == '(') {
                at = after(text_, at, ")");
            } else {
                const std::string_view word = nameAt(text_, at);
                if (word == "#REQUIRED" || word == "#IMPLIED")
                    attribute.reset();
                else if (!attribute && !word.starts_with('#')) {
                    if (++declared_ > XmlDocument::MaximumDeclaredAttributes)
                        return _refuse(Refusal::TooManyDeclaredAttributes, at);
                    attribute = word;
                }
                at += std::max<size_t>(word.size(), 1);
            }
        }
        return Npos;
    }

    /// The end of an element's tag, from its "<". A "<" before the tag's end shows that the tag was cut short, and
    /// starts the next markup.
    size_t _afterTag(size_t start)
    {
        int attributes = 0;
        size_t end = start + 1;
        for (; end < text_.size() && text_[end] != '>' && text_[end] != '<'; ++end) {
            const char byte = text_[end];
            if (byte == '"' || byte == '\'') {
                // One too many is enough to know.
                if (++attributes > XmlDocument::MaximumAttributes)
                    return _refuse(Refusal::TooManyAttributes, start);
                end = text_.find_first_of(byte == '"' ? "\"<" : "'<", end + 1);
                if (end == Npos || text_[end] == '<')
                    break;
            }
        }
        if (!defaults_.empty()) {
            const auto [count, size] = _addedDefaults(text_.substr(start, end - start));
            if (size_t(attributes) + count > XmlDocument::MaximumAttributes)
                return _refuse(Refusal::TooManyAttributes, start);
            if ((addedDefaults_ += size) > allowedDefaults_)
                return _refuse(Refusal::DefaultsTooLarge, start);
        }
        if (end >= text_.size())
            return Npos;
        return text_[end] == '<' ? end : end + 1;
    }

    /// The number and the written size of the defaults that the element of the tag gets for the attributes that it
    /// does not give.
    std::pair<size_t, size_t> _addedDefaults(std::string_view tag) const
    {
        const auto declared = defaults_.find(nameAt(tag, 1));
        if (declared == defaults_.end())
            return {0, 0};
        const Defaults& defaults = declared->second;
        std::pair<size_t, size_t> added{defaults.sizes.size(), defaults.total};
        for (const std::string_view name : attributeNames(tag)) {
            if (const auto given = defaults.sizes.find(name); given != defaults.sizes.end()) {
                --added.first;
                added.second -= given->second;
            }
        }
        return added;
    }

    size_t _refuse(Refusal::Kind kind, size_t at)
    {
        refusal_ = {kind, at};
        return Npos;
    }

    /// The attributes to which declarations give a default, for the elements of one name.
    struct Defaults
    {
        /// The written size of each.
        std::map<std::string_view, size_t> sizes;
        size_t total = 0;
    };

    std::string_view text_;
    std::map<std::string_view, Defaults> defaults_;
    /// The written size of the defaults that the elements so far get, and the most that they may.
    size_t addedDefaults_ = 0;
    size_t allowedDefaults_;
    /// The attributes that the declarations declare so far, with a default or without.
    int declared_ = 0;
    Refusal refusal_;
};

/// The text that the parser will read, where it is not the bytes themselves in UTF-8, or nothing. The parser reads the
/// document's declaration in the encoding that the first bytes suggest, then decodes the whole document anew in the
/// encoding that the declaration names, and goes on from the same character.
std::optional<QString> textAsParsed(const QByteArray& bytes)
{
    const QStringConverter::Encoding suggested =
        QStringConverter::encodingForData(bytes, u'<').value_or(QStringConverter::Utf8);

    // Only the declaration matters here, and a device is read a piece at a time.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    reader.readNext();

    // The parser stops where the reader did, so an error here is its own.
    if (reader.hasError())
        return std::nullopt;
    const QByteArray declared = reader.documentEncoding().toUtf8();
    if (declared.isEmpty()) {
        if (suggested == QStringConverter::Utf8)
            return std::nullopt;
        return QString(QStringDecoder(suggested).decode(bytes));
    }
    if (suggested == QStringConverter::Utf8 && QStringConverter::encodingForName(declared) == QStringConverter::Utf8)
        return std::nullopt;

    // In the encodings that can be suggested, no character takes more than four bytes, nor does the byte order mark.
    const qsizetype declarationEnd = reader.characterOffset();
    const QString declaration =
        QStringDecoder(suggested).decode(bytes.first(std::min(bytes.size(), 4 * declarationEnd + 4)));
    QString text = QStringDecoder(declared.constData()).decode(bytes);
    return text.replace(0, declarationEnd, declaration.left(declarationEnd));
}

/// The parser's line and column of a place in UTF-8 text.
std::pair<int, int> lineAndColumn(std::string_view text, size_t at)
{
    const std::string_view before = text.substr(0, at);
    const size_t lineStart = before.find_last_of('\n') + 1;
    const auto isCharacter = [](char byte) { return (byte & 0xc0) != 0x80; };
    return {int(std::ranges::count(before, '\n')) + 1,
            int(std::ranges::count_if(before.substr(lineStart), isCharacter)) + 1};
}

/// Whether the text can be given to the parser, else the error that says why not.
bool isReadable(const QByteArray& utf8, XmlError& error)
{
    const std::string_view text(utf8.constData(), utf8.size());
    const Refusal refusal = MarkupScan(text).run();
    if (refusal.kind == Refusal::None)
        return true;

    const auto [line, column] = lineAndColumn(text, refusal.at);
    const std::map<Refusal::Kind, const char*> messages{
        {Refusal::TooManyAttributes, QT_TRANSLATE_NOOP("XmlDocument", "An element has too many attributes.")},
        {Refusal::TooManyDeclaredAttributes,
         QT_TRANSLATE_NOOP("XmlDocument", "The document type declaration declares too many attributes.")},
        {Refusal::DefaultsTooLarge,
         QT_TRANSLATE_NOOP("XmlDocument", "The defaults that the document type declares would make it too large.")},
        {Refusal::DeclaresEntity,
         QT_TRANSLATE_NOOP("XmlDocument", "The document declares an entity; entities are not read.")}};
    error.set(QCoreApplication::translate("XmlDocument", messages.at(refusal.kind)), line, column);
    return false;
}

/// True when counting tags is enough to rule out too great a depth, as it is in the files that the program writes.
/// Whatever could hide a tag or feign one (a comment, a declaration, a NUL byte) is left to checkDepth().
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

/// @param utf8 the text once more, in UTF-8, for the checks that come before the parser
template <typename Text>
bool parse(QDomDocument& document, const Text& text, const QByteArray& utf8, XmlError& error)
{
    document.clear();
    error.clear();
    if (!isReadable(utf8, error))
        return false;
    if (QXmlStreamReader reader(text); !isPlainlyShallow(utf8) && !checkDepth(reader, error))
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

/// The checks read what the parser will read. A text that it must decode is given to it decoded.
bool parseBytes(QDomDocument& document, const QByteArray& bytes, XmlError& error)
{
    if (const std::optional<QString> text = textAsParsed(bytes))
        return parse(document, *text, text->toUtf8(), error);
    return parse(document, bytes, bytes, error);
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
    return parseBytes(*this, bytes, error);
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
