/*
 * Walks a message from markup to markup with a depth and two counters, and builds no tree. The
 * constructor runs the whole pass, so the result is settled once the object exists. _run() steps
 * over comments, CDATA sections and instructions as blocks and leaves start tags to
 * _endOfStartTag(). Each refusal or cut goes through _stop(), and the result stays Whole only when
 * the last end tag ends at the last byte.
 */
#include "server/MessageScan.h"

#include <algorithm>

namespace Server {

namespace {

constexpr size_t Npos = std::string_view::npos;

constexpr std::string_view Comment{"<!--"};
constexpr std::string_view CommentEnd{"-->"};
constexpr std::string_view Cdata{"<![CDATA["};
constexpr std::string_view CdataEnd{"]]>"};
constexpr std::string_view Instruction{"<?"};
constexpr std::string_view InstructionEnd{"?>"};

/// The document element's start tag, which the message starts with.
constexpr size_t StartTagSize = 4;

} // namespace

MessageScan::MessageScan(QByteArrayView message, const Bounds& bounds)
    : text_(message.data(), size_t(message.size())), admitted_(message.size())
{
    _run(bounds);
}

void MessageScan::_run(const Bounds& bounds)
{
    // Depth 1 is inside the document element, whose start tag is skipped. A child that holds one
    // self-closing element takes it through 1, 2, 2, 1 and 0.
    int depth = 1;
    int elements = 0;
    int within = 0;
    size_t elementStart = 0;
    for (size_t at = StartTagSize; result_ == Whole;) {
        // Up to the next markup is character data.
        at = _findAny(at, "<");
        if (at == Npos)
            return _stop(NotFollowed);

        const char next = _byteAt(at + 1);
        if (next == '/') {
            const size_t end = _findAny(at + 2, "<>\"'");
            if (end == Npos || text_[end] != '>')
                return _stop(NotFollowed);
            at = end + 1;
            // Only the last end tag closes the document element.
            if (--depth == 0 && at != text_.size())
                return _stop(NotFollowed);
            if (depth == 0)
                return;
            continue;
        }

        std::string_view start;
        std::string_view end;
        if (next == '?') {
            start = Instruction;
            end = InstructionEnd;
        } else if (next == '!' && _startsWith(at, Comment)) {
            start = Comment;
            end = CommentEnd;
        } else if (next == '!' && _startsWith(at, Cdata)) {
            start = Cdata;
            end = CdataEnd;
        } else if (next == '!') {
            return _stop(NotFollowed);
        }
        if (!start.empty()) {
            // The search starts behind the opening marker, so that the dashes that open a comment
            // cannot also close it.
            const size_t found = _find(at + start.size(), end);
            if (found == Npos)
                return _stop(NotFollowed);
            at = found + end.size();
            continue;
        }

        // Whatever else follows a "<" is an element's start, or not XML.
        if (depth == 1) {
            // With a bound of 16, the 17th child cuts the message at its "<", and the 16 before it
            // stay whole.
            if (++elements > bounds.elements)
                return _stop(Cut, at);
            elementStart = at;
            within = 0;
        } else if (++within > bounds.elementsWithin) {
            // The cut goes back to the start of the child, since one inside it would leave tags
            // open that the caller's single end tag does not close.
            return _stop(Cut, elementStart);
        }
        const size_t tagEnd = _endOfStartTag(at, bounds.attributes);
        // _endOfStartTag() has already set the result.
        if (tagEnd == Npos)
            return;
        depth += text_[tagEnd - 1] != '/';
        at = tagEnd + 1;
    }
}

size_t MessageScan::_endOfStartTag(size_t at, int attributes)
{
    int count = 0;
    for (size_t end = at + 1;; ++end) {
        end = _findAny(end, "<>\"'");
        if (end == Npos || text_[end] == '<') {
            _stop(NotFollowed);
            return Npos;
        }
        if (text_[end] == '>')
            return end;

        // A value: one too many is enough to know.
        if (++count > attributes) {
            _stop(TooManyAttributes);
            return Npos;
        }
        // Only the same quote ends the value, so a ">" or the other quote inside it does not end
        // the tag.
        const char quote[] = {text_[end], '<', '\0'};
        end = _findAny(end + 1, quote);
        if (end == Npos || text_[end] == '<') {
            _stop(NotFollowed);
            return Npos;
        }
    }
}

size_t MessageScan::_findAny(size_t at, std::string_view bytes)
{
    const size_t found = text_.find_first_of(bytes, at);
    // A failed search has looked at everything up to the end. The minimum keeps the unsigned
    // difference from wrapping when the start lies beyond the end.
    scanned_ += qint64((found == Npos ? text_.size() : found + 1) - std::min(at, text_.size()));
    return found;
}

size_t MessageScan::_find(size_t at, std::string_view marker)
{
    const size_t found = text_.find(marker, at);
    scanned_ += qint64((found == Npos ? text_.size() : found + marker.size()) - std::min(at, text_.size()));
    return found;
}

char MessageScan::_byteAt(size_t at)
{
    if (at >= text_.size())
        return '\0';
    ++scanned_;
    return text_[at];
}

bool MessageScan::_startsWith(size_t at, std::string_view marker)
{
    // Up to the first byte that differs.
    const std::string_view rest = text_.substr(at, marker.size());
    const auto [differs, unused] = std::ranges::mismatch(rest, marker);
    // The byte that differs was looked at too, so it counts.
    scanned_ += qint64(differs - rest.begin()) + (differs != rest.end());
    return rest == marker;
}

void MessageScan::_stop(Result result, size_t admitted)
{
    result_ = result;
    admitted_ = qsizetype(admitted);
}

} // namespace Server
