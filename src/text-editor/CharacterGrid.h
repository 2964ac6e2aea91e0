#pragma once

#include "text-editor/TextRange.h"

#include <QList>
#include <QRect>

class QFont;
class QTextDocument;
class QTextLine;

/// The cells of a text in a fixed-pitch font. All coordinates are the document's.
class CharacterGrid
{
public:
    /// A rectangle of cells. It has at least one row, but may have no column: it then lies between two.
    struct Cells
    {
        int firstColumn = 0;
        int columnCount = 0;
        int firstRow = 0;
        int rowCount = 1;
    };

    /// How far the text of a cell lies right of and below the cell's rectOf().
    static constexpr QPoint TextOffset{2, 2};

    CharacterGrid() = default;
    CharacterGrid(double characterWidth, int lineHeight);
    /// Measures the cells as a document lays them out, which the font's rounded metrics do not tell.
    static CharacterGrid of(const QFont& font);

    int lineHeight() const { return lineHeight_; }

    /// From the column of the left point up to, not including, that of the right one; the rows of both points included.
    Cells cellsBetween(QPoint first, QPoint second) const;
    QRect rectOf(const Cells& cells) const;
    /// A point on the text: at the left edge of a column, in the middle of a row.
    QPoint pointAt(int column, int row) const;

    /// What the cells cover of each line that they cross. A line that ends before them gives the empty range at its
    /// end.
    QList<TextRange> rangesOf(const Cells& cells, const QTextDocument& document) const;
    /// The blanks that it takes to bring a line that ends at the cursor up to the column; 0 within a line.
    int gapBefore(int column, const QTextCursor& cursor) const;

private:
    int _left(int column) const;
    TextRange _rangeOf(const Cells& cells, const QTextLine& line, double layoutLeft) const;

    double characterWidth_ = 1;
    int lineHeight_ = 1;
};
