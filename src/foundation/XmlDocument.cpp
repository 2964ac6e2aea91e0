#include "foundation/XmlDocument.h"

#include "foundation/Debug.h"
#include "foundation/XmlFileRecord.h"
#include "foundation/XmlOption.h"
#include "foundation/XmlString.h"

#include <QBuffer>
#include <QStringConverter>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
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
    enum Kind {
        None,
        TooManyAttributes,
        TooManyDeclaredAttributes,
        DefaultsTooLarge,
        RecordAttributesTooLarge,
        DeclaresEntity
    };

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

/// Calls visit(name, value) for each attribute that a tag gives: its name is the word before the "=" that comes before
/// its quoted value, and a value that the tag's end cuts short runs to that end.
template <typename Visit>
void forEachAttribute(std::string_view tag, Visit visit)
{
    for (size_t quote = tag.find_first_of("\"'"); quote != Npos;) {
        const size_t close = tag.find(tag[quote], quote + 1);
        const size_t equals = tag.find_last_not_of(Blanks, quote - 1);
        const size_t end = equals == Npos || equals == 0 ? Npos : tag.find_last_not_of(Blanks, equals - 1);
        if (end != Npos) {
            const size_t begin = tag.find_last_of(" \t\r\n\"'<", end);
            visit(tag.substr(begin + 1, end - begin), tag.substr(quote + 1, std::min(close, tag.size()) - quote - 1));
        }
        quote = close == Npos ? Npos : tag.find_first_of("\"'", close + 1);
    }
}

std::set<std::string_view> attributeNames(std::string_view tag)
{
    std::set<std::string_view> names;
    forEachAttribute(tag, [&names](std::string_view name, std::string_view) { names.insert(name); });
    return names;
}

constexpr std::string_view bytes(QLatin1StringView text)
{
    return {text.data(), size_t(text.size())};
}

/// A character of a value as the parser reads it, and whether a reference gave it.
struct Character
{
    char32_t code;
    bool referenced;
};

/// The value of a digit in a base up to 16, or -1.
int digitValue(char byte, int base)
{
    const int value = byte >= '0' && byte <= '9'   ? byte - '0'
                      : byte >= 'a' && byte <= 'f' ? byte - 'a' + 10
                      : byte >= 'A' && byte <= 'F' ? byte - 'A' + 10
                                                   : base;
    return value < base ? value : -1;
}

/// The character of a value that starts at `at`, which moves past it. A reference gives the character that it stands
/// for. What is neither a reference nor UTF-8 is read a byte at a time as the replacement character; the parser
/// refuses such a document.
Character readCharacter(std::string_view value, size_t& at)
{
    constexpr std::pair<std::string_view, char32_t> Named[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    const std::string_view rest = value.substr(at);
    const auto lead = static_cast<unsigned char>(rest.front());
    if (lead != '&' && lead < 0x80) {
        ++at;
        return {lead, false};
    }
    for (const auto& [reference, code] : Named) {
        if (rest.starts_with(reference)) {
            at += reference.size();
            return {code, true};
        }
    }
    if (rest.starts_with("&#")) {
        const int base = rest.starts_with("&#x") ? 16 : 10;
        const size_t first = base == 16 ? 3 : 2;
        size_t end = first;
        char32_t code = 0;
        for (int digit = 0; end < rest.size() && (digit = digitValue(rest[end], base)) >= 0; ++end)
            code = std::min<char32_t>(code * base + char32_t(digit), 0x110000);
        if (end > first && end < rest.size() && rest[end] == ';') {
            at += end + 1;
            return {code, true};
        }
    }

    const size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0;
        if ((next & 0xc0) != 0x80) {
            ++at;
            return {U'\ufffd', false};
        }
        code = code << 6 | (next & 0x3f);
    }
    at += length;
    return {lead >= 0x80 && length == 1 ? U'\ufffd' : code, false};
}

/// The bytes of a character in UTF-8.
size_t utf8Size(char32_t code)
{
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

/// The size of a character in a value or a text as the writer writes it: quotes and markup as named references, and
/// tab, line feed and carriage return as character references. (The writer leaves ">" as it is; it counts as a
/// reference.)
size_t escapedSize(char32_t code)
{
    switch (code) {
    case '"':
        return 6;
    case '&':
        return 5;
    case '<':
    case '>':
        return 4;
    case '\t':
    case '\n':
    case '\r':
        return 5;
    default:
        return utf8Size(code);
    }
}

size_t escapedSize(const QString& text)
{
    size_t size = 0;
    for (const char32_t code : text.toUcs4())
        size += escapedSize(code);
    return size;
}

/// The size of each character below 256 once protected and written. Protection changes no other character, and
/// besides only the first letter of a word that would be read as one of its tokens (codeSize()).
const std::array<size_t, 256>& protectedSizes()
{
    static const std::array<size_t, 256> Sizes = [] {
        std::array<size_t, 256> sizes{};
        for (char16_t latin = 0; latin < sizes.size(); ++latin)
            sizes[latin] = escapedSize(XmlString(QString(QChar(latin))).protect());
        return sizes;
    }();
    return Sizes;
}

/// The written size of the code for the "X" that starts a token word in a text, "XML_CODE0058".
size_t codeSize()
{
    static const size_t size =
        escapedSize(XmlString(QStringLiteral("XML_NONE")).protect()) - std::string_view("ML_NONE").size();
    return size;
}

/// How the parser reads a value: one in a tag has its tabs and line ends turned into blanks; a default is read as the
/// declaration quotes it; one whose type is not CDATA has its white space trimmed and every run of it made one blank.
enum class Reading { Given, Default, Tokens };

/// The sizes at which a value is written back, as the parser reads it.
struct Written
{
    /// Escaped, as the writer writes any value.
    size_t escaped = 0;
    /// Protected, then escaped, as the program writes the values of its records and options.
    size_t protectedSize = 0;
};

/// Linear in the value: the previous character is all that protecting it looks back at.
Written writtenSize(std::string_view value, Reading reading)
{
    const std::array<size_t, 256>& protectedSize = protectedSizes();
    const size_t tokenStart = codeSize() - 1;
    Written size;
    char32_t previous = 0;
    bool blank = false;
    const auto add = [&](char32_t code) {
        size.escaped += escapedSize(code);
        size.protectedSize += code < protectedSize.size() ? protectedSize[code] : utf8Size(code);
        size.protectedSize += previous == 'X' && code == 'M' ? tokenStart : 0;
        previous = code;
    };
    for (size_t at = 0; at < value.size();) {
        Character character = readCharacter(value, at);
        const bool isSpace = QChar::isSpace(character.code);
        if (reading == Reading::Given && !character.referenced && isSpace)
            character.code = ' ';
        if (reading != Reading::Tokens) {
            add(character.code);
        } else if (isSpace) {
            blank = previous != 0;
        } else {
            if (std::exchange(blank, false))
                add(' ');
            add(character.code);
        }
    }
    return size;
}

/// The indentation of each level of a written document, and the levels at which the program writes a record
/// (Resources, ImageList, Image) and the fields of an option (Resources, Options, Option).
constexpr size_t Indentation = 1;
constexpr size_t RecordLevel = 3;
constexpr size_t PropertyLevel = RecordLevel + 1;
constexpr size_t OptionFieldLevel = 3;
/// "XML_NONE", which protecting adds to the text of an element that is all white space.
constexpr size_t EmptyTokenSize = 8;

bool isNamed(std::string_view name, std::initializer_list<QLatin1StringView> names)
{
    return std::ranges::any_of(names, [name](QLatin1StringView known) { return name == bytes(known); });
}

/// Whether a record reads the attribute as its own, rather than as a property.
bool isRecordAttribute(std::string_view name)
{
    using R = XmlFileRecord;
    return isNamed(name, {R::FileAttribute, R::TimeAttribute, R::FlagsAttribute, R::ValidAttribute});
}

/// What a record with properties adds for its end tag on a line of its own: "</record>" and a line end, less the "/"
/// of "/>".
constexpr size_t RecordEndTagSize = RecordLevel * Indentation + bytes(XmlFileRecord::Tag).size() + 3;

/// A property's line, <property name="" value=""/>, without its name and value.
constexpr size_t PropertyLineSize = PropertyLevel * Indentation + bytes(XmlFileRecord::PropertyTag).size() +
                                    bytes(XmlFileRecord::NameAttribute).size() +
                                    bytes(XmlFileRecord::ValueAttribute).size() +
                                    std::string_view("< =\"\" =\"\"/>\n").size();

/// The size at which the program writes back an attribute that it read from an element, where it is larger than
/// the attribute itself would be written:
///  - a record protects its values, and writes each attribute that it does not know as a property child, whose name
///    and value are protected;
///  - a property protects its name and value, and is written only when it has both, so that a default may add the
///    whole line, and the end tag of its record;
///  - an option writes its fields as children, its value and comments protected, and adds a token to a text that is
///    all white space.
size_t writtenAttributeSize(std::string_view element, std::string_view name, const Written& value)
{
    using R = XmlFileRecord;
    const size_t asAttribute = name.size() + 4;
    if (element == bytes(R::Tag)) {
        if (isRecordAttribute(name))
            return asAttribute + value.protectedSize;
        return PropertyLineSize + writtenSize(name, Reading::Given).protectedSize + value.protectedSize;
    }
    if (element == bytes(R::PropertyTag) && isNamed(name, {R::NameAttribute, R::ValueAttribute}))
        return PropertyLineSize + RecordEndTagSize + value.protectedSize;
    if (element == bytes(XmlOption::Tag) &&
        isNamed(name, {XmlOption::NameField, XmlOption::ValueField, XmlOption::FlagsField, XmlOption::CommentsField})) {
        // <Name>…</Name> on a line of its own
        const size_t line = OptionFieldLevel * Indentation + 2 * name.size() + std::string_view("<></>\n").size();
        return line + std::max(value.escaped, value.protectedSize + EmptyTokenSize);
    }
    return asAttribute + value.escaped;
}

/// Reads the markup of a text as the parser will, as far as it takes to find what the parser must not be given:
///  - an element with too many attributes, since reading one takes time by the square of their number; those that
///    attribute list declarations give it by default count too;
///  - more attribute declarations than a few elements need, since the parser compares each with all before it and goes
///    through all of them for each element;
///  - defaults that would make the document larger than twice its size and an allowance, since the parser gives them
///    to every element that does not give them itself, and a document written back holds them all; so would the
///    attributes of records, which are written back as properties. What counts is what the parser adds, in the size
///    at which the program writes it back;
///  - a declared entity, since the parser would put its whole value in place of each reference.
/// Comments, CDATA sections and processing instructions may quote anything.
class MarkupScan
{
public:
    explicit MarkupScan(std::string_view text)
        : text_(text), allowed_(text.size() + size_t(XmlDocument::DefaultsAllowance))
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
    /// declared twice keeps its first declaration.
    size_t _afterAttributeList(size_t at)
    {
        at = text_.find_first_not_of(Blanks, at);
        if (at == Npos)
            return Npos;
        const std::string_view element = nameAt(text_, at);
        Defaults& defaults = defaults_[element];
        std::optional<std::string_view> attribute;
        // The type of the attribute whose default comes next, empty until it is known.
        std::string_view type;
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
                    defaults.declare(element, *std::exchange(attribute, std::nullopt), value,
                                     type == "CDATA" ? Reading::Default : Reading::Tokens);
                }
                if (defaults.count > XmlDocument::MaximumAttributes)
                    return _refuse(Refusal::TooManyAttributes, at);
                at = end;
            } else if (byte == '(') {
                if (attribute && type.empty())
                    type = "(";
                at = after(text_, at, ")");
            } else {
                const std::string_view word = nameAt(text_, at);
                if (word == "#REQUIRED" || word == "#IMPLIED") {
                    if (attribute)
                        defaults.declare(element, *std::exchange(attribute, std::nullopt), std::nullopt,
                                         Reading::Default);
                } else if (!attribute && !word.starts_with('#')) {
                    if (++declared_ > XmlDocument::MaximumDeclaredAttributes)
                        return _refuse(Refusal::TooManyDeclaredAttributes, at);
                    attribute = word;
                    type = {};
                } else if (attribute && type.empty() && !word.starts_with('#')) {
                    type = word;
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
        const std::string_view tag = text_.substr(start, end - start);
        const bool isRecord = nameAt(tag, 1) == bytes(XmlFileRecord::Tag);
        const auto [given, givesProperties] = isRecord ? _addedByProperties(tag) : std::pair<size_t, bool>();
        if (!defaults_.empty()) {
            const Added defaults = _addedDefaults(tag);
            if (size_t(attributes) + defaults.count > XmlDocument::MaximumAttributes)
                return _refuse(Refusal::TooManyAttributes, start);
            const bool endsRecord = isRecord && defaults.addProperties && !givesProperties;
            if ((added_ += defaults.size + (endsRecord ? RecordEndTagSize : 0)) > allowed_)
                return _refuse(Refusal::DefaultsTooLarge, start);
        }
        if (isRecord && (added_ += given + (givesProperties ? RecordEndTagSize : 0)) > allowed_)
            return _refuse(Refusal::RecordAttributesTooLarge, start);
        if (end >= text_.size())
            return Npos;
        return text_[end] == '<' ? end : end + 1;
    }

    /// What the defaults add to an element.
    struct Added
    {
        size_t count = 0;
        size_t size = 0;
        /// Whether a record may get a property from them.
        bool addProperties = false;
    };

    /// The defaults that the element of the tag gets for the attributes that it does not give.
    Added _addedDefaults(std::string_view tag) const
    {
        const auto declared = defaults_.find(nameAt(tag, 1));
        if (declared == defaults_.end())
            return {};
        const Defaults& defaults = declared->second;
        Added added{defaults.count, defaults.total, defaults.addProperties};
        for (const std::string_view name : attributeNames(tag)) {
            if (const auto given = defaults.sizes.find(name); given != defaults.sizes.end() && given->second) {
                --added.count;
                added.size -= *given->second;
            }
        }
        return added;
    }

    /// How much larger than in the tag a record writes back the attributes that it does not know, as properties, and
    /// whether it has one. (In the tag, an attribute takes at least its name, its value, the equals sign and the
    /// quotes.)
    static std::pair<size_t, bool> _addedByProperties(std::string_view tag)
    {
        std::pair<size_t, bool> added{0, false};
        forEachAttribute(tag, [&added](std::string_view name, std::string_view value) {
            if (isRecordAttribute(name))
                return;
            const size_t written =
                writtenAttributeSize(bytes(XmlFileRecord::Tag), name, writtenSize(value, Reading::Given));
            added.first += written - std::min(written, name.size() + value.size() + 3);
            added.second = true;
        });
        return added;
    }

    size_t _refuse(Refusal::Kind kind, size_t at)
    {
        refusal_ = {kind, at};
        return Npos;
    }

    /// The attributes that declarations declare for the elements of one name.
    struct Defaults
    {
        /// The written size of the default of each, or nothing where the parser adds none: where the first declaration
        /// gives none or an empty one, and for a namespace declaration.
        std::map<std::string_view, std::optional<size_t>> sizes;
        /// The number and the written size of the defaults that the parser adds.
        size_t count = 0;
        size_t total = 0;
        /// Whether one of them is a property of a record.
        bool addProperties = false;

        void declare(std::string_view element, std::string_view name, std::optional<std::string_view> value,
                     Reading reading)
        {
            const bool added = value && !value->empty() && name != "xmlns" && !name.starts_with("xmlns:");
            const auto size =
                added ? std::optional(writtenAttributeSize(element, name, writtenSize(*value, reading))) : std::nullopt;
            if (sizes.try_emplace(name, size).second && size) {
                ++count;
                total += *size;
                addProperties |= element == bytes(XmlFileRecord::Tag) && !isRecordAttribute(name);
            }
        }
    };

    std::string_view text_;
    std::map<std::string_view, Defaults> defaults_;
    /// What the elements so far add when the document is written back, and the most that they may.
    size_t added_ = 0;
    size_t allowed_;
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
        {Refusal::RecordAttributesTooLarge,
         QT_TRANSLATE_NOOP("XmlDocument", "The attributes of its records would make it too large.")},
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
