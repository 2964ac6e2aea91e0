/*
 * Searches a document for a plain text or a regular expression, starting from a cursor, and
 * answers with cursors or ranges without editing anything. The constructor compiles a pattern
 * once; the two find methods then turn the given cursor into a start or end position and leave the
 * search to _firstFrom() or _lastBefore(). Plain text goes to QTextDocument::find(), while
 * patterns run over a copy of the raw text, where each character takes one document position, so
 * offsets convert by addition. A null cursor means no match, and both directions can wrap around
 * once. matchesIn() instead lists the matches within a selection, for replacing.
 */
#include "text-editor/TextSearch.h"

#include <algorithm>

namespace {

int endOf(const QTextDocument* document)
{
    // The last position a cursor can take. The text "abc" counts 4 characters with its closing
    // separator, so its end is 3.
    return document->characterCount() - 1;
}

TextRange rangeOf(const QRegularExpressionMatch& match)
{
    return {int(match.capturedStart()), int(match.capturedEnd())};
}

/// Not read through a cursor, whose selection grows to the whole of a table in which it begins or ends.
QString textOf(const TextRange& range, const QTextDocument* document)
{
    return document->toRawText().mid(range.start, range.length());
}

/// A document marks the borders of its table cells with non-characters. A cursor across one selects whole cells.
bool crossesCells(QStringView text)
{
    return std::ranges::any_of(text, [](QChar character) { return character.isNonCharacter(); });
}

bool isEntireWord(const TextRange& range, const QTextDocument* document)
{
    // Beyond either end of the document characterAt() gives a null character, which is no letter,
    // so a word at the edge counts as entire. An underscore is no letter or digit either: "cat" is
    // accepted in "cat_1" but not in "cats".
    return !document->characterAt(range.start - 1).isLetterOrNumber() &&
           !document->characterAt(range.end).isLetterOrNumber();
}

} // namespace

TextSearch::TextSearch(const TextSelection& request) : request_(request)
{
    if (!_isPattern())
        return;

    // Lets classes such as \w and \d match letters and digits of all scripts, not only ASCII.
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    options.setFlag(QRegularExpression::CaseInsensitiveOption, _caseSensitivity() == Qt::CaseInsensitive);
    pattern_ = QRegularExpression(request.text(), options);
}

bool TextSearch::isSelectedBy(const QTextCursor& cursor) const
{
    if (!cursor.hasSelection() || !isValid())
        return false;
    if (!_isPattern())
        return cursor.selectedText().compare(request_.text(), _caseSensitivity()) == 0;

    // The pattern must cover the whole selection, not just part of it: "ab+" accepts "abb" but not
    // "abbc".
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern_.pattern()), pattern_.patternOptions());
    return whole.isValid() && whole.match(cursor.selectedText()).hasMatch();
}

QTextCursor TextSearch::findForward(QTextCursor cursor, bool rewind) const
{
    if (!isValid())
        return {};
    // Searches again from where the present match begins, so a text being typed can grow in place.
    // With 10 to 12 selected for "ca", the search for "cat" starts at 10 and not at 12.
    if (request_.hasFlag(TextSelection::NO_INCREMENT))
        cursor.setPosition(cursor.anchor());

    const int start = _isPattern() && !isSelectedBy(cursor) ? cursor.anchor() : cursor.selectionEnd();
    QTextCursor match = _firstFrom(cursor.document(), start);
    // A pattern such as "x*" matches nothing at all in front of a "y". The search then moves one
    // character on and tries again; at the end of the document it cannot move, which counts as no
    // match and leaves only the wrap.
    if (_isStuck(cursor, match))
        match = cursor.movePosition(QTextCursor::NextCharacter) ? _firstFrom(cursor.document(), cursor.position())
                                                                : QTextCursor();
    // The wrapped search covers the whole document, so a match that is the only one is found
    // again.
    return match.isNull() && rewind ? _firstFrom(cursor.document(), 0) : match;
}

QTextCursor TextSearch::findBackward(QTextCursor cursor, bool rewind) const
{
    if (!isValid())
        return {};
    const int documentEnd = endOf(cursor.document());
    // Moves the end past a match that begins at the anchor, so that match can be found again. An
    // anchor of 10 and a text of 3 characters give 14, or the end of the document if that comes
    // first.
    if (request_.hasFlag(TextSelection::NO_INCREMENT) && cursor.hasSelection())
        cursor.setPosition(std::min(cursor.anchor() + int(request_.text().size()) + 1, documentEnd));

    const int end = _isPattern() && !isSelectedBy(cursor) ? cursor.anchor() : cursor.selectionStart();
    const QTextCursor match = _lastBefore(cursor.document(), end);
    return match.isNull() && rewind ? _lastBefore(cursor.document(), documentEnd) : match;
}

QList<TextRange> TextSearch::matchesIn(const QTextCursor& cursor) const
{
    if (!_isPattern())
        return _plainMatchesIn(cursor);
    if (!isValid())
        return {};

    QList<TextRange> matches;
    for (const QRegularExpressionMatch& match : pattern_.globalMatch(cursor.selectedText())) {
        // Offsets count from the start of the selected text and are shifted to document positions.
        // A match across cells is left out, because a cursor over it would take in more than the
        // match.
        if (!crossesCells(match.capturedView()))
            matches.append(rangeOf(match).shifted(cursor.selectionStart()));
    }
    return matches;
}

/// A pattern that matches nothing at the cursor would be found there again at every search, which would never move on.
bool TextSearch::_isStuck(const QTextCursor& cursor, const QTextCursor& match) const
{
    return !request_.hasFlag(TextSelection::NO_INCREMENT) && !cursor.hasSelection() && !match.isNull() &&
           !match.hasSelection() && match.position() == cursor.position();
}

Qt::CaseSensitivity TextSearch::_caseSensitivity() const
{
    return request_.hasFlag(TextSelection::CASE_SENSITIVE) ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

QTextCursor TextSearch::_firstFrom(QTextDocument* document, int position) const
{
    if (!_isPattern())
        return document->find(request_.text(), position, _findFlags());

    // The copied text begins at the position, so a match at 4 to 7 in a search from 100 lies at
    // 104 to 107 in the document.
    const auto match = pattern_.match(textOf({position, endOf(document)}, document));
    return match.hasMatch() ? rangeOf(match).shifted(position).cursorIn(document) : QTextCursor();
}

QTextCursor TextSearch::_lastBefore(QTextDocument* document, int position) const
{
    if (!_isPattern())
        return document->find(request_.text(), position, _findFlags() | QTextDocument::FindBackward);

    // The text is cut off at the position, so no match can reach beyond it. It starts at 0, and
    // offsets in it are document positions already.
    const auto match = _lastMatch(textOf({0, position}, document));
    if (!match.hasMatch())
        return {};

    // Anchored at the end and standing at the start, the reverse of TextRange::cursorIn().
    QTextCursor cursor(document);
    cursor.setPosition(rangeOf(match).end);
    cursor.setPosition(rangeOf(match).start, QTextCursor::KeepAnchor);
    return cursor;
}

QTextDocument::FindFlags TextSearch::_findFlags() const
{
    QTextDocument::FindFlags flags;
    flags.setFlag(QTextDocument::FindCaseSensitively, request_.hasFlag(TextSelection::CASE_SENSITIVE));
    flags.setFlag(QTextDocument::FindWholeWords, request_.hasFlag(TextSelection::ENTIRE_WORD));
    return flags;
}

/// The match that begins last, found by bisection: trying every start in turn could read the text once for each.
QRegularExpressionMatch TextSearch::_lastMatch(const QString& text) const
{
    QRegularExpressionMatch last;
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        // A search from the middle finds the first match at or after it. If there is one, the last
        // match is that one or a later one, and low moves past it; if not, all matches begin
        // earlier. For digits in "a1b2c3" the search from 3 finds 3, the next from 5 finds 5, and
        // the loop ends with 5.
        const qsizetype middle = low + (high - low) / 2;
        // A search must not begin between the two halves of a surrogate pair, so it starts behind
        // the pair.
        const auto match = pattern_.match(text, text.at(middle).isLowSurrogate() ? middle + 1 : middle);
        // A pattern that can match nothing would also match at the very end of the text. That
        // match is turned down, so the search goes on to earlier ones.
        if (match.hasMatch() && match.capturedStart() < text.size()) {
            last = match;
            // Taking the larger value makes low grow in each round, which ensures that the loop
            // ends.
            low = std::max(match.capturedStart(), middle) + 1;
        } else {
            high = middle;
        }
    }
    return last;
}

/// Matches as QTextDocument::find() does, which cannot be stopped at the end of a selection.
QList<TextRange> TextSearch::_plainMatchesIn(const QTextCursor& cursor) const
{
    const QString& wanted = request_.text();
    // An empty text would be found at the same index forever, as the loop advances by its length.
    // QTextDocument::find() searches paragraph by paragraph, so a text that contains a separator
    // has no match.
    if (wanted.isEmpty() || wanted.contains(QChar::ParagraphSeparator))
        return {};

    // Non-breaking spaces match ordinary ones. One character replaces one, so the offsets still
    // hold.
    const QString text = cursor.selectedText().replace(QChar::Nbsp, u' ');
    QList<TextRange> matches;
    qsizetype index = 0;
    while ((index = text.indexOf(wanted, index, _caseSensitivity())) >= 0) {
        const auto range = TextRange{int(index), int(index + wanted.size())}.shifted(cursor.selectionStart());
        const bool accepted = !request_.hasFlag(TextSelection::ENTIRE_WORD) || isEntireWord(range, cursor.document());
        if (accepted)
            matches.append(range);
        // Accepted matches do not overlap: "aa" in "aaaa" gives 0 to 2 and 2 to 4. After a
        // rejected one the search moves on by a single character, since an entire word may begin
        // inside it.
        index += accepted ? wanted.size() : 1;
    }
    return matches;
}
