#include "foundation/ResourceFile.h"

#include "foundation/Debug.h"
#include "foundation/FileLock.h"
#include "foundation/XmlBytes.h"

#include <QRegularExpression>

#include <optional>
#include <string_view>

namespace {

constexpr int Indentation = 1;

/// A file's bytes with what the parser made of them.
struct Content
{
    QByteArray bytes;
    XmlDocument document;
    bool wellFormed = false;

    /// True when writing over it would destroy something that the document does not carry over.
    bool isDamaged() const { return !(wellFormed && document.hasOwnRoot()) && !bytes.trimmed().isEmpty(); }
};

/// The content seen last. It is looked up by its bytes, so it can never stand in for another process's write.
std::optional<Content>& lastContent()
{
    static std::optional<Content> content;
    return content;
}

/// Whether what the document read from the bytes carries over can hold a text or a value that the writer escapes.
/// Such a one comes from a reference, a declared default, or a quote or "]]>" in a value between apostrophes; bytes in
/// another encoding than UTF-8 hold a NUL or a declaration. Each character is looked for by itself: a search for a
/// sequence takes a noticeable part of a zoom step with a large file.
bool mayHoldEscapes(const QByteArray& bytes)
{
    const std::string_view text(bytes.data(), size_t(bytes.size()));
    const auto found = [&text](char character, std::string_view around, size_t offset) {
        for (size_t at = text.find(character); at != std::string_view::npos; at = text.find(character, at + 1)) {
            if (at >= offset && text.substr(at - offset, around.size()) == around)
                return true;
        }
        return false;
    };
    // An apostrophe in a name or a text, such as that of an image's path, opens no value.
    const auto opensValue = [&text] {
        for (size_t at = text.find('\''); at != std::string_view::npos; at = text.find('\'', at + 1)) {
            const size_t before = text.find_last_not_of(" \t\r\n", at - std::min<size_t>(at, 1));
            if (at > 0 && before != std::string_view::npos && text[before] == '=')
                return true;
        }
        return false;
    };
    return text.find('&') != std::string_view::npos || text.find('\0') != std::string_view::npos ||
           found('!', "<!", 1) || found('?', "<?", 1) || found(']', "]]>", 0) || opensValue();
}

Content parse(const QByteArray& bytes)
{
    std::optional<Content>& content = lastContent();
    if (!content || content->bytes != bytes) {
        Debug::trace("ResourceFile - parsing.\n");
        content.emplace();
        content->bytes = bytes;
        content->wellFormed = content->document.setContent(bytes);
    }
    return *content;
}

} // namespace

Result ResourceFile::read(XmlDocument& document) const
{
    QByteArray bytes;
    if (const Result result = file_.read(bytes); !result)
        return result;

    const Content content = parse(bytes);
    document = content.document;
    return content.wellFormed ? Result::success() : Result::failure(document.error().toString());
}

Result ResourceFile::update(const ElementMaker& makeElement) const
{
    if (file_.isEmpty())
        return Result::failure(tr("No file name specified"));

    // Failing to lock matters only once there is something to write.
    FileLock lock(file_);
    const Result locked = lock.acquire();

    QByteArray bytes;
    if (const Result result = file_.read(bytes); !result && file_.exists())
        return result;

    // From the making of the element on, the document may be ahead of the file, until the write has succeeded.
    const Content seen = parse(bytes);
    lastContent().reset();

    // Nothing of a damaged file is carried over: what the parser got of it may end in the middle of a record.
    Content content = seen;
    const bool damaged = content.isDamaged();
    if (!content.wellFormed)
        content.document = XmlDocument();

    const QDomElement element = makeElement(content.document);
    if (element.isNull()) {
        lastContent() = seen;
        return Result::success();
    }
    if (!locked)
        return locked;
    if (const Result kept = damaged ? _keepCopy(bytes, seen.wellFormed ? QString() : seen.document.error().toString())
                                    : Result::success();
        !kept)
        return kept;

    content.document.replaceChild(element);
    // Looking at the values of a large document takes time; those that it read from plain bytes need no escaping.
    content.bytes = Xml::toBytes(content.document, Indentation, mayHoldEscapes(bytes) ? QDomNode() : QDomNode(element));
    content.wellFormed = true;

    const Result written = content.bytes == bytes ? Result::success() : file_.write(content.bytes);
    if (written)
        lastContent() = content;
    return written;
}

Result ResourceFile::_keepCopy(const QByteArray& bytes, const QString& damage) const
{
    // The retry of a failed write finds its copy made.
    static File lastCopy;
    if (lastCopy.startsWith(file_.expand()) && !lastCopy.diff(file_))
        return Result::success();

    const File copy = file_.version();
    if (const Result result = copy.write(bytes); !result)
        return Result::failure(tr("The file is damaged and cannot be kept as %1: %2").arg(copy, result.cause()));
    QFile::setPermissions(copy, file_.permissions());

    // The parser's reason may quote the document, line breaks and all, and the note must stay one line.
    static const QRegularExpression lineBreaks("\\R");
    Debug::line(0, "ResourceFile::update - ", file_, " is damaged or not a resource file",
                damage.isEmpty() ? QString() : " (" + QString(damage).replace(lineBreaks, " ") + ")",
                ". It is kept as ", copy);
    lastCopy = copy;
    return Result::success();
}
