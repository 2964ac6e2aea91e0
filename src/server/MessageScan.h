#pragma once

#include <QByteArrayView>

#include <string_view>

namespace Server {

/// Decides how much of a whole message of the channel may be parsed, before anything else reads it: the commands up
/// to a bound, and within each a bound of elements. A message that holds an element of too many attributes, or
/// markup that this pass cannot follow, is not parsed at all, since a parser would refuse it or could read it
/// otherwise.
///
/// The pass follows the tags, comments, CDATA sections and processing instructions as XML has them, and no namespace,
/// nor does the parser of the channel. It looks at each byte about once, and counts as an element every "<" that starts
/// no other markup, so that what it admits holds no more elements than it counted, whatever a parser makes of them.
class MessageScan
{
public:
    struct Bounds
    {
        /// Below the document element.
        int elements;
        /// Within each of those.
        int elementsWithin;
        /// Of any element.
        int attributes;
    };

    enum Result {
        /// The whole message may be parsed.
        Whole,
        /// Its start up to admittedSize(), closed with the end tag of the document element.
        Cut,
        /// None of it.
        TooManyAttributes,
        NotFollowed,
    };

    /// @param message runs from the start tag of the document element to the end tag that closes it, in UTF-8
    MessageScan(QByteArrayView message, const Bounds& bounds);

    Result result() const { return result_; }
    /// The bytes of the message that may be parsed, before the end tag that closes them.
    qsizetype admittedSize() const { return admitted_; }
    /// The bytes that the pass looked at.
    qint64 scannedBytes() const { return scanned_; }

private:
    void _run(const Bounds& bounds);
    /// The first of the bytes at or after `at`, or npos.
    size_t _findAny(size_t at, std::string_view bytes);
    /// The start of the first marker at or after `at`, or npos.
    size_t _find(size_t at, std::string_view marker);
    /// The byte at `at`, or a zero byte beyond the end.
    char _byteAt(size_t at);
    bool _startsWith(size_t at, std::string_view marker);
    /// The end of the start tag whose "<" is at `at`, or npos when it holds too many attributes or cannot be
    /// followed. Counts its attributes.
    size_t _endOfStartTag(size_t at, int attributes);
    void _stop(Result result, size_t admitted = 0);

    std::string_view text_;
    Result result_ = Whole;
    qsizetype admitted_ = 0;
    qint64 scanned_ = 0;
};

} // namespace Server
