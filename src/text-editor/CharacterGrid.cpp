/*
 * Converts between points of a document, cells of equal size and ranges of text. Two points become
 * cells in cellsBetween(); from these come the rectangle to paint and, through the lines of the
 * document's layout, the ranges that are covered. The results fit together because they share one
 * character width, one line height and the same margin, so a grid has to be measured anew when the
 * font changes.
 */
#include "text-editor/CharacterGrid.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

/// The space that a document leaves around its text.
constexpr int DocumentMargin = 4;
/// Where the rectangle of the first cell begins.
constexpr QPoint Origin = QPoint(DocumentMargin, DocumentMargin) - CharacterGrid::TextOffset;

/// The place of a paragraph's layout. Asking for it also has the paragraph laid out.
QPointF positionOf(const QTextBlock& block)
{
    const QRectF bounds = block.document()->documentLayout()->blockBoundingRect(block);
    return bounds.topLeft() - block.layout()->boundingRect().topLeft();
}

} // namespace

// The lower limits keep cellsBetween() from dividing by zero.
CharacterGrid::CharacterGrid(double characterWidth, int lineHeight)
    : characterWidth_(std::max(characterWidth, 1.0)), lineHeight_(std::max(lineHeight, 1))
{
}

CharacterGrid CharacterGrid::of(const QFont& font)
{
    QTextDocument sample(QStringLiteral(" \n "));
    sample.setDefaultFont(font);
    const double lineHeight = positionOf(sample.lastBlock()).y() - positionOf(sample.firstBlock()).y();
    // The width stays fractional, because a rounding error would add up: 8 instead of 7.8 is 20
    // pixels off at column 100.
    return {QFontMetricsF(font).horizontalAdvance(u' '), qRound(lineHeight)};
}

CharacterGrid::Cells CharacterGrid::cellsBetween(QPoint first, QPoint second) const
{
    // Points left of or above the text count as column or row 0. With cells of 8 by 16, the points
    // (35, 40) and (10, 5) are in columns 4 and 1 and rows 2 and 0, which gives 3 columns from
    // column 1 and 3 rows from row 0.
    const auto columnAt = [this](QPoint point) { return int(std::max(point.x(), 0) / characterWidth_); };
    const auto rowAt = [this](QPoint point) { return std::max(point.y(), 0) / lineHeight_; };

    // The braces matter: they choose the overload that returns values. With two plain arguments
    // std::minmax returns references, here to temporaries that are gone after the statement.
    const auto [left, right] = std::minmax({columnAt(first), columnAt(second)});
    const auto [top, bottom] = std::minmax({rowAt(first), rowAt(second)});
    return {left, right - left, top, bottom - top + 1};
}

QRect CharacterGrid::rectOf(const Cells& cells) const
{
    const QPoint topLeft(_left(cells.firstColumn), cells.firstRow * lineHeight_);
    // The difference of two rounded edges, so that neighbouring rectangles meet. At a width of
    // 7.6, column 1 reaches from 8 to 15 and is 7 wide.
    const int width = _left(cells.firstColumn + cells.columnCount) - topLeft.x();
    return {Origin + topLeft, QSize(width, cells.rowCount * lineHeight_ - 1)};
}

QPoint CharacterGrid::pointAt(int column, int row) const
{
    return {DocumentMargin + _left(column), DocumentMargin + row * lineHeight_ + lineHeight_ / 2};
}

QList<TextRange> CharacterGrid::rangesOf(const Cells& cells, const QTextDocument& document) const
{
    const int top = DocumentMargin + cells.firstRow * lineHeight_;
    const int bottom = top + cells.rowCount * lineHeight_;
    const int start = document.documentLayout()->hitTest(QPointF(0, top), Qt::FuzzyHit);

    // Going by the lines and not by the rows takes no line twice, whatever its height.
    QList<TextRange> ranges;
    // The hit test gives -1 if it finds nothing, and the search then begins with the first
    // paragraph.
    for (QTextBlock block = document.findBlock(std::max(start, 0)); block.isValid(); block = block.next()) {
        const QPointF position = positionOf(block);
        for (int index = 0; index < block.layout()->lineCount(); ++index) {
            const QTextLine line = block.layout()->lineAt(index);
            const double middle = position.y() + line.rect().center().y();
            // A line counts if its middle lies from `top` up to, not including, `bottom`. Two rows
            // of height 16 from row 1 on span 20 to 52, so a line with its middle at 28 is taken.
            // Lines come from top to bottom, so the first one past the end finishes the search.
            if (middle >= bottom)
                return ranges;
            if (middle >= top)
                ranges.append(_rangeOf(cells, line, position.x()).shifted(block.position()));
        }
    }
    return ranges;
}

int CharacterGrid::gapBefore(int column, const QTextCursor& cursor) const
{
    const QTextBlock block = cursor.block();
    const double left = positionOf(block).x();
    const QTextLine line = block.layout()->lineForTextPosition(cursor.positionInBlock());
    // Blanks are needed only behind the last character of a paragraph.
    if (!cursor.atBlockEnd() || !line.isValid())
        return 0;

    const double end = left + line.cursorToX(cursor.positionInBlock()) - DocumentMargin;
    // At a width of 8, a line that ends at 24 has 3 columns, so column 5 needs 2 blanks. A line
    // that ends beyond the column would give a negative number, hence the 0.
    return std::max(column - qRound(end / characterWidth_), 0);
}

int CharacterGrid::_left(int column) const
{
    return qRound(column * characterWidth_);
}

TextRange CharacterGrid::_rangeOf(const Cells& cells, const QTextLine& line, double layoutLeft) const
{
    // xToCursor() expects a position relative to the layout and chooses the nearest gap between
    // characters. Beyond the end of the line it gives that end.
    const auto positionAt = [&](int column) { return line.xToCursor(DocumentMargin + _left(column) - layoutLeft); };
    // In right-to-left text the right edge can have the smaller position, so the two are put in
    // order.
    const auto [start, end] =
        std::minmax({positionAt(cells.firstColumn), positionAt(cells.firstColumn + cells.columnCount)});
    return {start, end};
}
