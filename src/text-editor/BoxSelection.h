#pragma once

#include "foundation/Counter.h"
#include "text-editor/CharacterGrid.h"

#include <QBrush>
#include <QClipboard>
#include <QList>
#include <QTextCursor>

class QMimeData;
class TextEditor;

/// The rectangular selection of a text editor. It needs a fixed-pitch font.
///
/// An operation that is called in the wrong state returns false and changes nothing.
class BoxSelection : private Counter
{
public:
    enum State {
        EMPTY = 0,
        STARTED = 1, ///< the rectangle follows the mouse
        FINISHED = 2 ///< the rectangle is complete, and its text can be used
    };

    /// One cursor for each line of the rectangle, which selects the line's part of it.
    class CursorList : private ::Counter, public QList<QTextCursor>
    {
    public:
        explicit CursorList(int firstColumn = 0, int columnCount = 0)
            : ::Counter("CursorList"), firstColumn_(firstColumn), columnCount_(columnCount)
        {
        }

        int firstColumn() const { return firstColumn_; }
        int columnCount() const { return columnCount_; }

    private:
        int firstColumn_;
        int columnCount_;
    };

    /// The format that marks a text on the clipboard, or in a drag, as a rectangle.
    static constexpr QLatin1StringView mimeType{"text/boxSelection"};

    explicit BoxSelection(TextEditor* editor);

    void updateConfiguration();
    /// Enables the selection if the editor's font allows it by now. Never disables it.
    bool checkEnabled();

    bool isEnabled() const { return enabled_; }
    State state() const { return state_; }
    /// The fixed corner, the moving corner and the cells between them, in document coordinates.
    QPoint begin() const { return begin_; }
    QPoint end() const { return end_; }
    const QRect& rect() const { return rect_; }
    int lineHeight() const { return grid_.lineHeight(); }
    /// For the outline.
    const QColor& color() const { return color_; }
    /// For the fill.
    const QBrush& brush() const { return brush_; }

    /// What a finished rectangle covers now of each line. It is worked out on each call: a document that has ever
    /// had thousands of cursors at once stays slow to edit.
    QList<TextRange> ranges() const;
    CursorList cursorList() const;

    /// These take viewport coordinates. A point outside the viewport scrolls the view towards it.
    bool start(const QPoint& point);
    bool update(const QPoint& point);
    bool finish(const QPoint& point);
    /// Ends a finished selection only.
    bool clear();

    /// Takes the corners and the state of another editor's selection.
    void synchronize(const BoxSelection& other);

    /// The lines, each padded with blanks to the rectangle's width.
    QString toString() const;
    /// toString() as plain text and under mimeType. The caller owns the result.
    QMimeData* createMimeData() const;
    bool toClipboard(QClipboard::Mode mode) const;

    /// Each of these is one undo step, and leaves the selection finished.
    /// @{
    /// Lines that are missing are filled with blanks; lines in excess become new lines of the text.
    bool fromString(const QString& text);
    bool fromClipboard(QClipboard::Mode mode);
    /// Puts the same text on every line.
    bool fill(const QString& text);
    bool removeSelectedText();
    bool toUpper();
    bool toLower();
    /// @}

private:
    using Conversion = QString (*)(const QString& line);

    CharacterGrid::Cells _cells() const { return grid_.cellsBetween(begin_, end_); }
    void _reset();
    void _updateRect();
    void _repaint() const;
    void _moveTextCursor() const;
    void _scrollTowards(const QPoint& point) const;
    void _traceLines() const;

    QStringList _textsOf(const QList<TextRange>& lines) const;
    QTextCursor _replaceLines(const QList<TextRange>& lines, const QStringList& texts,
                              const QString& appended = QString());
    bool _convert(Conversion conversion);
    bool _changeCase(Conversion conversion);

    TextEditor* editor_;
    bool enabled_ = false;
    QColor color_;
    QBrush brush_;
    CharacterGrid grid_;
    State state_ = EMPTY;
    QPoint begin_;
    QPoint end_;
    QRect rect_;
};
