#pragma once

#include <QTextCursor>

/// A stretch of a document. Unlike a cursor it does not follow edits, so thousands of them do not slow an edit down.
struct TextRange
{
    int start = 0;
    int end = 0;

    static TextRange of(const QTextCursor& cursor) { return {cursor.selectionStart(), cursor.selectionEnd()}; }

    int length() const { return end - start; }
    TextRange shifted(int offset) const { return {start + offset, end + offset}; }

    /// A cursor that is anchored at the start and stands at the end.
    QTextCursor cursorIn(QTextDocument* document) const
    {
        QTextCursor cursor(document);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        return cursor;
    }
};
