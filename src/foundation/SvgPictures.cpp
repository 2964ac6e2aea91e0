#include "foundation/SvgPictures.h"

#include "foundation/File.h"
#include "foundation/ImageFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>

namespace {

/// An SVG that draws itself would be followed without end.
constexpr int DeepestNesting = 4;

/// A picture costs its pixels, and no less than one of 32 × 32: the renderer's work for each picture has its price
/// too, and SVGs that name each other could have it draw millions of small ones. Looking a name up costs as much,
/// whatever it finds, and so does what was read of it for nothing.
constexpr qint64 SmallestPictureCost = 32 * 32 * 4;

/// What a byte of a picture costs while it is drawn. Given by the name of a copy, it is read once more for each
/// reference. Given as data, where no copy can be made, its text and the copies that the renderer makes of it, as
/// characters of two bytes, come before it is decoded.
constexpr qint64 CopiedByteCost = 1;
constexpr qint64 GivenByteCost = 10;

/// What each member of a compressed text costs the renderer besides what it holds.
constexpr qint64 MemberCost = 4096;

/// What a byte of a style sheet costs the renderer, whose rules take many times the size of their text.
constexpr qint64 StyleByteCost = 100;

/// The renderer takes the first, a later one may take the second.
const std::array<QString, 2> ReferenceAttributes{QStringLiteral("xlink:href"), QStringLiteral("href")};

/// What becomes of one reference.
enum class Outcome {
    Kept,     ///< It reads nothing by name and stays as it is.
    Given,    ///< It is replaced by its picture as data.
    LeftOut,  ///< Nothing is drawn of it.
    TooCostly ///< The SVG is not drawn.
};

struct Picture
{
    Outcome outcome;
    QByteArray data = {};
    /// The format that the data has, which the name of its copy tells the renderer.
    QByteArray format = {};
    /// Where the data was copied to, for the renderer to read by that name; empty where it is given as data.
    QString copy = {};
};

/// What is left of the bytes that one image may cost.
struct Budget
{
    qint64 left;
    /// What a name gave at a depth, and what that cost. A name given again costs as much again, but is not read
    /// again: SVGs that name each other many times would otherwise be read a number of times that grows as a power
    /// of their depth.
    std::map<std::pair<int, QString>, std::pair<Picture, qint64>> given = {};
    /// A folder of this process's own, where the pictures are copied to, so that the renderer reads them by name as
    /// it reads a file that the SVG names, at the cost of that; null where none could be made. Only these names may
    /// be left for the renderer to open.
    const QTemporaryDir* copies = nullptr;
    QSet<QString> copied = {};

    qint64 byteCost() const { return copies ? CopiedByteCost : GivenByteCost; }

    /// The picture, copied into the folder where it can be, else given as data.
    Picture copiedIfCan(Picture picture)
    {
        if (picture.outcome != Outcome::Given || !copies)
            return picture;
        const QString name =
            copies->filePath(QString::number(copied.size()) + u'.' + QString::fromLatin1(picture.format));
        // A name that the text's encoding might not hold, or that XML would change, such as one with a line end, is
        // given as data instead.
        const auto isPlain = [](QChar character) { return character.unicode() >= 0x20 && character.unicode() < 0x7f; };
        QFile file(name);
        if (!std::ranges::all_of(name, isPlain) || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            file.write(picture.data) != picture.data.size() || !file.flush()) {
            // Given as data after all, it costs what data costs.
            if (file.isOpen())
                file.remove();
            return spend(picture.data.size() * (GivenByteCost - CopiedByteCost)) ? picture
                                                                                 : Picture{Outcome::TooCostly};
        }
        copied.insert(name);
        return {Outcome::Given, {}, picture.format, name};
    }

    bool spend(qint64 bytes)
    {
        left -= bytes;
        return left >= 0;
    }
    bool isSpent() const { return left < 0; }
};

std::optional<QByteArray> selfContained(const QByteArray& content, const QString& directory, int depth, Budget& budget);

/// The renderer reads the text without namespaces, so that a prefix that nothing declares stops it nowhere; a reader
/// that stopped there would miss what comes after.
template <typename Content>
std::unique_ptr<QXmlStreamReader> readerAsTheRenderers(const Content& text)
{
    auto xml = std::make_unique<QXmlStreamReader>(text);
    xml->setNamespaceProcessing(false);
    return xml;
}

/// A gzip stream inflated, all its members, up to where it is cut or broken, as the renderer reads it. Nothing when it
/// inflates beyond the budget or beyond the text that a file may hold.
std::optional<QByteArray> inflated(const QByteArray& compressed, Budget& budget)
{
    z_stream stream = {};
    if (inflateInit2(&stream, MAX_WBITS + 16) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());

    QByteArray plain;
    std::array<char, 64 * 1024> chunk{};
    int status = Z_OK;
    bool isTooLarge = false;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = qsizetype(chunk.size() - stream.avail_out);
        // No longer than the text of an SVG that is not compressed may be.
        isTooLarge = !budget.spend(produced) || plain.size() + produced > File::LargestRead;
        if (isTooLarge)
            break;
        plain.append(chunk.data(), produced);
        // The renderer reads on through every member of the stream, and so must this. Its buffer grows by a page for
        // each member, however little that holds.
        if (status == Z_STREAM_END && stream.avail_in > 0 && inflateReset(&stream) == Z_OK) {
            status = budget.spend(MemberCost) ? Z_OK : Z_STREAM_END;
            isTooLarge = budget.isSpent();
        }
    }
    inflateEnd(&stream);
    // Where the stream is broken, the renderer reads what came before, and so must this.
    if (isTooLarge)
        return {};
    return plain;
}

/// The file that a style sheet instruction names, as the renderer finds it: empty when it reads none.
QString styleSheetNamed(const QXmlStreamReader& xml)
{
    if (xml.tokenType() != QXmlStreamReader::ProcessingInstruction ||
        xml.processingInstructionTarget() != u"xml-stylesheet")
        return {};
    const QString data = xml.processingInstructionData().toString();
    static const QRegularExpression type(R"(type=\"(.+)\")", QRegularExpression::InvertedGreedinessOption);
    bool isCss = false;
    for (auto match = type.globalMatch(data); match.hasNext();)
        isCss = isCss || match.next().captured(1).toLower() == u"text/css";
    static const QRegularExpression href(R"(href=\"(.+)\")", QRegularExpression::InvertedGreedinessOption);
    return isCss ? href.match(data).captured(1) : QString();
}

/// True when the renderer reads each character of the text below 128 from the one byte of that value: where the
/// text declares no encoding or one of these, and its start is no text of several bytes a character.
bool isReadAsBytes(const QByteArray& svg)
{
    if (svg.left(4).contains('\0'))
        return false;
    const auto xml = readerAsTheRenderers(svg);
    xml->readNext();
    const QString declared = xml->documentEncoding().toString().toLower();
    static const QRegularExpression compatible("(utf-8|us-ascii|ascii|iso-8859-[0-9]+|latin1|windows-125[0-8])");
    return declared.isEmpty() || compatible.match(declared).capturedLength() == declared.size();
}

/// False when no `image` element or style sheet can be in the text, which then need not be parsed. Where the text
/// is read as bytes, such an element or instruction has its name in it, unless an entity that the text declares
/// makes it of characters given by their numbers.
bool mayNameFiles(const QByteArray& svg)
{
    return !isReadAsBytes(svg) || svg.contains("image") || svg.contains("xml-stylesheet") || svg.contains("<!ENTITY");
}

/// True when neither an `image` element nor a style sheet names anything that the renderer would open, read from
/// these bytes as the renderer reads them: where the reader stops, so does the renderer.
bool opensNothing(const QByteArray& svg, const QSet<QString>& copies)
{
    const std::unique_ptr<QXmlStreamReader> reader = readerAsTheRenderers(svg);
    QXmlStreamReader& xml = *reader;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!styleSheetNamed(xml).isEmpty())
            return false;
        if (xml.tokenType() != QXmlStreamReader::StartElement || xml.name() != u"image")
            continue;
        for (const QString& attribute : ReferenceAttributes) {
            const QStringView value = xml.attributes().value(attribute).trimmed();
            if (!value.isEmpty() && !value.startsWith(u"data") && !copies.contains(value.toString()))
                return false;
        }
    }
    return true;
}

/// The style sheet that the renderer would read, as an element of the SVG. Empty where it reads none, or none that
/// is a regular file; nothing when it costs more than the budget.
std::optional<QString> styleElementFor(const QString& name, Budget& budget)
{
    // Taken in the working directory, whatever the SVG's is.
    const File file = QFileInfo(name).absoluteFilePath();
    if (!file.exists())
        return QString();
    if (QFileInfo(file).size() > budget.left / StyleByteCost)
        return {};
    QByteArray css;
    if (!file.read(css))
        return QString();
    if (!budget.spend(css.size() * StyleByteCost))
        return {};
    return "<style type=\"text/css\"><![CDATA[" + QString::fromUtf8(css).replace("]]>", "]]]]><![CDATA[>") +
           "]]></style>";
}

/// The text of an SVG in the encoding that its reader finds, to be written back in the same one.
class Text
{
public:
    static std::optional<Text> of(const QByteArray& bytes)
    {
        Text text;
        text.encoding_ = encodingOf(bytes, text.byteOrderMark_);
        QStringDecoder decoder(text.encoding_.constData());
        if (!decoder.isValid())
            return {};
        text.text_ = decoder(QByteArrayView(bytes).sliced(text.byteOrderMark_.size()));
        if (decoder.hasError())
            return {};
        return text;
    }

    const QString& text() const { return text_; }

    QByteArray encoded(const QString& text) const
    {
        QStringEncoder encoder(encoding_.constData());
        return byteOrderMark_ + QByteArray(encoder(text));
    }

private:
    static QByteArray encodingOf(const QByteArray& bytes, QByteArray& byteOrderMark)
    {
        static const std::array<std::pair<QByteArray, QByteArray>, 5> marks{{
            {QByteArray("\xEF\xBB\xBF", 3), "UTF-8"},
            {QByteArray("\xFF\xFE\0\0", 4), "UTF-32LE"},
            {QByteArray("\0\0\xFE\xFF", 4), "UTF-32BE"},
            {QByteArray("\xFF\xFE", 2), "UTF-16LE"},
            {QByteArray("\xFE\xFF", 2), "UTF-16BE"},
        }};
        for (const auto& [mark, name] : marks)
            if (bytes.startsWith(mark)) {
                byteOrderMark = mark;
                return name;
            }
        if (const auto found = QStringConverter::encodingForData(bytes, u'<');
            found && *found != QStringConverter::Utf8)
            return QStringConverter::nameForEncoding(*found);

        QXmlStreamReader xml(bytes);
        xml.readNext();
        const QByteArray declared = xml.documentEncoding().toLatin1();
        return declared.isEmpty() ? QByteArray("UTF-8") : declared;
    }

    QString text_;
    QByteArray encoding_;
    QByteArray byteOrderMark_;
};

/// A start tag as it stands in the text, with where its attributes are.
struct StartTag
{
    struct Attribute
    {
        QString name;
        qsizetype from;      ///< Its name.
        qsizetype valueFrom; ///< After the opening quote.
        qsizetype valueTo;   ///< The closing quote.
    };

    /// Nothing when the text from `from` to `to` is no start tag of that name, as where an entity made it.
    static std::optional<StartTag> at(const QString& text, qsizetype from, qsizetype to, QStringView name)
    {
        const auto isSpace = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; };
        if (from < 0 || to > text.size() || to - from < 2 || text.at(from) != u'<' || text.at(to - 1) != u'>')
            return {};
        qsizetype at = from + 1;
        while (at < to && !isSpace(text.at(at)) && text.at(at) != u'/' && text.at(at) != u'>')
            ++at;
        if (QStringView(text).sliced(from + 1, at - from - 1) != name)
            return {};

        StartTag tag;
        for (;;) {
            while (at < to && isSpace(text.at(at)))
                ++at;
            if (at == to)
                return {};
            if (text.at(at) == u'/' || text.at(at) == u'>')
                break;
            const qsizetype nameFrom = at;
            while (at < to && !isSpace(text.at(at)) && text.at(at) != u'=')
                ++at;
            const QString attribute = text.sliced(nameFrom, at - nameFrom);
            while (at < to && isSpace(text.at(at)))
                ++at;
            if (at == to || text.at(at) != u'=')
                return {};
            ++at;
            while (at < to && isSpace(text.at(at)))
                ++at;
            if (at == to || (text.at(at) != u'"' && text.at(at) != u'\''))
                return {};
            const qsizetype valueTo = text.indexOf(text.at(at), at + 1);
            if (valueTo < 0 || valueTo >= to)
                return {};
            tag.attributes.append({attribute, nameFrom, at + 1, valueTo});
            at = valueTo + 1;
        }
        const QStringView end = QStringView(text).sliced(at, to - at);
        if (end != u">" && end != u"/>")
            return {};
        tag.end = at;
        return tag;
    }

    const Attribute* find(const QString& name) const
    {
        const auto found = std::find_if(attributes.cbegin(), attributes.cend(),
                                        [&name](const Attribute& attribute) { return attribute.name == name; });
        return found == attributes.cend() ? nullptr : &*found;
    }

    QList<Attribute> attributes;
    qsizetype end = 0; ///< Where the tag closes, and an attribute that it lacks goes.
};

struct Edit
{
    qsizetype from;
    qsizetype to;
    QString replacement;
};

/// The format, where an alias names the same reader.
QByteArray canonicalFormat(const QByteArray& format)
{
    if (format == "jpg")
        return "jpeg";
    if (format == "tif")
        return "tiff";
    return format;
}

/// The picture in the bytes, as data whose content alone tells its reader.
Picture pictureIn(QByteArray bytes, const QByteArray& suffix, const QString& directory, int depth, Budget& budget)
{
    QByteArray format;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        format = imageFormatOf(buffer, suffix);
    }
    if (format.isEmpty())
        return {Outcome::LeftOut};
    if (isSvgFormat(format)) {
        if (depth >= DeepestNesting)
            return {Outcome::LeftOut};
        const std::optional<QByteArray> inside = selfContained(bytes, directory, depth + 1, budget);
        if (!inside)
            return {budget.isSpent() ? Outcome::TooCostly : Outcome::LeftOut};
        bytes = *inside;
        format = "svg";
    }
    format = canonicalFormat(format);

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    QSize size = reader.size();
    QImage::Format pixels = reader.imageFormat();
    QImage image;
    if (!size.isValid()) {
        image = reader.read();
        size = image.size();
        pixels = image.format();
    }
    if (size.isEmpty())
        return {Outcome::LeftOut};
    // Drawn, it is a picture of 32 bits at least.
    const int bits = std::max(32, pixels == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(pixels).bitsPerPixel());
    if (!budget.spend(std::max(SmallestPictureCost, qint64(size.width()) * size.height() * bits / 8)))
        return {Outcome::TooCostly};

    // Given as data, it is read by its content alone, which need not tell the format that its name told.
    buffer.seek(0);
    if (canonicalFormat(imageFormatOf(buffer, {})) != canonicalFormat(format)) {
        if (image.isNull())
            image = QImageReader(&buffer, format).read();
        if (image.isNull())
            return {Outcome::LeftOut};
        buffer.close();
        QBuffer converted;
        converted.open(QIODevice::WriteOnly);
        if (!QImageWriter(&converted, "png").write(image))
            return {Outcome::LeftOut};
        bytes = converted.data();
        format = "png";
    }
    if (!budget.spend(bytes.size() * budget.byteCost()))
        return {Outcome::TooCostly};
    return {Outcome::Given, bytes, format};
}

/// The name that the renderer's reader opens: the one given or, where that opens nothing, the first of it with a
/// format's suffix that is there. Empty when there is none.
QString openedName(const QString& name)
{
    if (QFileInfo::exists(name))
        return name;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        if (const QString candidate = name + u'.' + QString::fromLatin1(format); QFileInfo::exists(candidate))
            return candidate;
    return {};
}

/// The picture that a name gives, as data.
Picture pictureNamed(const QString& name, int depth, Budget& budget)
{
    if (!budget.spend(SmallestPictureCost))
        return {Outcome::TooCostly};
    const File file = openedName(name);
    QFile device;
    // What holds no picture is not read further.
    if (file.isEmpty() || !file.openForReading(device) || imageFormatOf(device, imageSuffix(file)).isEmpty() ||
        device.size() > File::LargestRead)
        return {Outcome::LeftOut};
    if (device.size() > budget.left)
        return {Outcome::TooCostly};
    const QByteArray bytes = device.read(File::LargestRead);
    const Picture picture = pictureIn(bytes, imageSuffix(file), QFileInfo(file).absolutePath(), depth, budget);
    if (picture.outcome == Outcome::LeftOut && !budget.spend(bytes.size()))
        return {Outcome::TooCostly};
    return picture;
}

/// What a reference becomes. A relative name is taken in the directory, or in the working directory when it is
/// empty.
Picture referenced(const QString& value, const QString& directory, int depth, Budget& budget)
{
    if (value.isEmpty())
        return {Outcome::Kept};
    if (value.startsWith(u"data")) {
        // Anything else that starts so is no name to the renderer either.
        const qsizetype base64 = value.lastIndexOf(u"base64,");
        if (base64 < 0)
            return {Outcome::Kept};
        const QByteArray bytes = QByteArray::fromBase64(value.sliced(base64 + 7).toLatin1());
        Picture picture = pictureIn(bytes, {}, {}, depth, budget);
        if (picture.outcome == Outcome::Given && picture.data == bytes)
            return {Outcome::Kept};
        return budget.copiedIfCan(std::move(picture));
    }

    const QString name =
        !directory.isEmpty() && QUrl(value).isRelative() ? QDir(directory).absoluteFilePath(value) : value;
    const std::pair<int, QString> key(depth, name);
    if (const auto known = budget.given.find(key); known != budget.given.end())
        return budget.spend(known->second.second) ? known->second.first : Picture{Outcome::TooCostly};
    const qint64 before = budget.left;
    const Picture picture = budget.copiedIfCan(pictureNamed(name, depth, budget));
    if (picture.outcome != Outcome::TooCostly)
        budget.given.emplace(key, std::pair(picture, before - budget.left));
    return picture;
}

/// The edits that give the references of one `image` element as data, or leave them out; all of the element's
/// text when nothing of it is left. Nothing when the SVG is not to be drawn.
std::optional<QList<Edit>> editsOf(const QXmlStreamReader& xml, const StartTag& tag, const QString& directory,
                                   int depth, Budget& budget, bool& leftOut)
{
    QList<Edit> edits;
    bool isDrawn = false;
    leftOut = false;
    bool isNamed = false;
    for (const QString& attribute : ReferenceAttributes) {
        if (!xml.attributes().hasAttribute(attribute))
            continue;
        // Where the element names a picture by the first, no renderer reads the second, which costs nothing then.
        const Picture picture =
            isNamed ? Picture{Outcome::LeftOut}
                    : referenced(xml.attributes().value(attribute).trimmed().toString(), directory, depth, budget);
        isNamed = true;
        if (picture.outcome == Outcome::TooCostly)
            return {};
        if (picture.outcome == Outcome::Kept) {
            isDrawn = true;
            continue;
        }
        const QString value = picture.outcome != Outcome::Given ? QString()
                              : !picture.copy.isEmpty()
                                  ? picture.copy.toHtmlEscaped().replace(u'\'', QLatin1StringView("&apos;"))
                                  : "data:;base64," + QString::fromLatin1(picture.data.toBase64());
        isDrawn = isDrawn || picture.outcome == Outcome::Given;
        leftOut = leftOut || picture.outcome == Outcome::LeftOut;
        // One that the document type gives is overridden; one in the text is replaced, or taken out.
        if (const StartTag::Attribute* written = tag.find(attribute); !written)
            edits.append({tag.end, tag.end, " " + attribute + "=\"" + value + "\""});
        else if (picture.outcome == Outcome::Given)
            edits.append({written->valueFrom, written->valueTo, value});
        else
            edits.append({written->from, written->valueTo + 1, {}});
    }
    leftOut = leftOut && !isDrawn;
    return edits;
}

std::optional<QByteArray> selfContained(const QByteArray& content, const QString& directory, int depth, Budget& budget)
{
    QByteArray svg = content;
    QString base = directory;
    if (content.startsWith("\x1f\x8b")) {
        const std::optional<QByteArray> plain = inflated(content, budget);
        if (!plain)
            return {};
        svg = *plain;
        // The renderer reads compressed content without its file's name.
        base.clear();
    }
    // The renderer inflates compressed text itself, at less cost than its copy here.
    if (!mayNameFiles(svg))
        return content;

    const std::optional<Text> text = Text::of(svg);
    if (!text)
        return {};
    QList<Edit> edits;
    const std::unique_ptr<QXmlStreamReader> reader = readerAsTheRenderers(text->text());
    QXmlStreamReader& xml = *reader;
    qsizetype cutFrom = -1;
    int cutLevel = 0;
    bool isInRoot = false;
    QString stylesBeforeRoot;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A style sheet that the renderer would read by name goes into the text, where the root element has begun.
        if (const QString styleSheet = styleSheetNamed(xml); !styleSheet.isEmpty()) {
            const qsizetype end = xml.characterOffset();
            const qsizetype start = text->text().lastIndexOf(u"<?", end - 1);
            if (start < 0 || text->text().at(end - 1) != u'>')
                return {};
            const std::optional<QString> style = styleElementFor(styleSheet, budget);
            if (!style)
                return {};
            // Inside an element that is left out, it goes before that element, and goes out with it.
            if (cutFrom >= 0)
                edits.append({cutFrom, cutFrom, *style});
            else
                edits.append({start, end, isInRoot ? *style : QString()});
            if (!isInRoot)
                stylesBeforeRoot += *style;
            continue;
        }
        if (token == QXmlStreamReader::StartElement && !isInRoot) {
            isInRoot = true;
            const qsizetype end = xml.characterOffset();
            if (!stylesBeforeRoot.isEmpty() && !QStringView(text->text()).sliced(0, end).endsWith(u"/>"))
                edits.append({end, end, stylesBeforeRoot});
        }
        if (cutFrom >= 0) {
            cutLevel += token == QXmlStreamReader::StartElement ? 1 : token == QXmlStreamReader::EndElement ? -1 : 0;
            if (cutLevel == 0) {
                edits.append({cutFrom, qsizetype(xml.characterOffset()), {}});
                cutFrom = -1;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement || xml.name() != u"image")
            continue;

        const qsizetype end = xml.characterOffset();
        const qsizetype start = text->text().lastIndexOf(u'<', end - 1);
        const std::optional<StartTag> tag = StartTag::at(text->text(), start, end, xml.qualifiedName());
        if (!tag)
            return {};
        bool leftOut = false;
        const std::optional<QList<Edit>> own = editsOf(xml, *tag, base, depth, budget, leftOut);
        if (!own)
            return {};
        if (leftOut) {
            cutFrom = start;
            cutLevel = 1;
        } else {
            edits.append(*own);
        }
    }
    // The text was decoded here, and the renderer decodes it again: it must find nothing to open either.
    // Where nothing changes, the renderer is given what it would have read, still compressed where it was.
    if (edits.isEmpty())
        return opensNothing(svg, budget.copied) ? std::optional(content) : std::nullopt;

    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.from < b.from; });
    QString edited;
    qsizetype at = 0;
    for (const Edit& edit : std::as_const(edits)) {
        edited += QStringView(text->text()).sliced(at, edit.from - at);
        edited += edit.replacement;
        at = edit.to;
    }
    edited += QStringView(text->text()).sliced(at);

    // Read as the renderer will read it, the text must name nothing that it would open.
    const QByteArray result = text->encoded(edited);
    return opensNothing(result, budget.copied) ? std::optional(result) : std::nullopt;
}

} // namespace

bool isSvgFormat(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}

std::optional<QByteArray> svgWithPicturesInside(const QByteArray& content, const QString& directory,
                                                const QTemporaryDir* copies)
{
    const int limitInMiB = QImageReader::allocationLimit();
    Budget budget{limitInMiB > 0 ? qint64(limitInMiB) << 20 : std::numeric_limits<qint64>::max()};
    budget.copies = copies && copies->isValid() ? copies : nullptr;
    return selfContained(content, directory, 0, budget);
}
