#pragma once

#include "text-editor/TextRange.h"
#include "text-editor/TextSelection.h"

#include <QList>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

/// Finds the matches of a request in a document. The request's text must not be empty.
///
/// A pattern sees a line break as U+2029, and `^` and `$` match at the ends of the stretch that is searched.
class TextSearch
{
public:
    explicit TextSearch(const TextSelection& request);

    /// False for a pattern with a syntax error, which matches nothing.
    bool isValid() const { return pattern_.isValid(); }

    /// Whether the cursor selects something, and all of it is one match.
    bool isSelectedBy(const QTextCursor& cursor) const;

    /// A cursor that selects the nearest match, or a null cursor. With `rewind` the search goes on from the other end
    /// of the document.
    QTextCursor findForward(QTextCursor cursor, bool rewind) const;
    QTextCursor findBackward(QTextCursor cursor, bool rewind) const;

    /// All matches in the cursor's selection, from first to last. No two overlap, and none leaves a table cell.
    QList<TextRange> matchesIn(const QTextCursor& cursor) const;

private:
    bool _isPattern() const { return request_.hasFlag(TextSelection::REGEXP); }
    Qt::CaseSensitivity _caseSensitivity() const;
    bool _isStuck(const QTextCursor& cursor, const QTextCursor& match) const;

    QTextCursor _firstFrom(QTextDocument* document, int position) const;
    QTextCursor _lastBefore(QTextDocument* document, int position) const;
    QTextDocument::FindFlags _findFlags() const;
    QRegularExpressionMatch _lastMatch(const QString& text) const;
    QList<TextRange> _plainMatchesIn(const QTextCursor& cursor) const;

    TextSelection request_;
    QRegularExpression pattern_;
};
