// The text of a box selection: reading it, and putting other text in its place.

#include "text-editor/BoxSelection.h"

#include "foundation/Debug.h"
#include "text-editor/TextEditor.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Only some platforms, such as X11, have a separate clipboard for the mouse selection. The other
// modes pass without a question.
bool hasClipboard(QClipboard::Mode mode)
{
    return mode != QClipboard::Selection || QGuiApplication::clipboard()->supportsSelection();
}

/// The lines of a text, at least `count` of them, all filled with blanks to the same width.
QStringList rectangleOf(const QString& text, qsizetype count)
{
    // A cursor that inserts a carriage return begins a new line with it.
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n?|\n")));
    // split() returns at least one string, even for an empty text, so there is always a longest
    // line. For "ab\ncdef" and a count of 3 the width is 4, and the result is "ab" with two
    // blanks, "cdef" and four blanks.
    const qsizetype width = std::ranges::max(lines, {}, &QString::size).size();
    lines.resize(std::max(lines.size(), count));
    for (QString& line : lines)
        line = line.leftJustified(width);
    return lines;
}

} // namespace

// A line that ends inside the rectangle is padded: with four columns, "ab" becomes "ab" and two
// blanks. Without a finished selection the result is empty.
QString BoxSelection::toString() const
{
    Debug::entry();
    QStringList lines = _textsOf(ranges());
    for (QString& line : lines)
        line = line.leftJustified(_cells().columnCount);
    return lines.join(u'\n');
}

QMimeData* BoxSelection::createMimeData() const
{
    const QString text = toString();
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(mimeType, text.toLatin1());
    return data;
}

bool BoxSelection::toClipboard(QClipboard::Mode mode) const
{
    Debug::line(1, "BoxSelection::toClipboard - mode: ", mode == QClipboard::Selection ? "Selection" : "Clipboard");
    // A rectangle without columns on a single line has no text, and the clipboard then keeps what
    // it has.
    if (!hasClipboard(mode) || state_ != FINISHED || toString().isEmpty())
        return false;

    // The clipboard takes ownership of the data.
    QGuiApplication::clipboard()->setMimeData(createMimeData(), mode);
    return true;
}

bool BoxSelection::fromString(const QString& text)
{
    Debug::entry();
    if (state_ != FINISHED)
        return false;

    // Column and ranges are read before anything is replaced, as they describe the text in its
    // present state.
    const int column = _cells().firstColumn;
    const QList<TextRange> lines = ranges();
    // Tabs are replaced before the lines are padded, so that the common width is that of the text
    // which is inserted. The list has at least as many texts as there are ranges.
    const QStringList texts = rectangleOf(QString(text).replace(u'\t', editor_->emulatedTabCharacter()), lines.size());
    QStringList replacements;
    QString newLines;
    for (qsizetype index = 0; index < texts.size(); ++index) {
        if (index < lines.size()) {
            // A line that ends before the rectangle needs blanks first: with 3 characters and a
            // rectangle from column 5 on, it gets 2.
            const int gap = grid_.gapBefore(column, lines.at(index).cursorIn(editor_->document()));
            replacements.append(QString(gap, u' ') + texts.at(index));
        } else {
            // With 2 ranges and 3 texts, the third begins a new line here, indented to the
            // rectangle's column. If the rectangle lies below the text there is no range, and
            // every text goes this way.
            newLines += u'\n' + QString(column, u' ') + texts.at(index);
        }
    }

    editor_->setTextCursor(_replaceLines(lines, replacements, newLines));
    return true;
}

bool BoxSelection::fromClipboard(QClipboard::Mode mode)
{
    Debug::entry();
    if (!hasClipboard(mode))
        return false;

    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (!data) {
        Debug::line(1, "BoxSelection::fromClipboard - no mimeData");
        return false;
    }
    // Any plain text will do; it need not come from a box selection.
    return data->hasText() && fromString(data->text());
}

bool BoxSelection::fill(const QString& text)
{
    Debug::entry();
    const qsizetype count = ranges().size();
    // For 3 lines and "x" this passes "x\nx\nx". The count is tested because fromString() would
    // add a new line to the document if a finished rectangle covered no line.
    return count > 0 && fromString(QStringList(count, text).join(u'\n'));
}

bool BoxSelection::removeSelectedText()
{
    Debug::entry();
    return _convert([](const QString&) { return QString(); });
}

bool BoxSelection::toUpper()
{
    Debug::entry();
    // The result can be longer than the line, as "ß" becomes "SS"; _replaceLines() allows for
    // that.
    return _changeCase([](const QString& line) { return line.toUpper(); });
}

bool BoxSelection::toLower()
{
    Debug::entry();
    return _changeCase([](const QString& line) { return line.toLower(); });
}

QStringList BoxSelection::_textsOf(const QList<TextRange>& lines) const
{
    QStringList texts;
    for (const TextRange& line : lines)
        texts.append(line.cursorIn(editor_->document()).selectedText());
    return texts;
}

/// Puts one text in place of each line's part, and `appended` after the last or, without a line, at the end of the
/// document. Returns a cursor behind all that was inserted.
QTextCursor BoxSelection::_replaceLines(const QList<TextRange>& lines, const QStringList& texts,
                                        const QString& appended)
{
    QTextCursor cursor(editor_->document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    // The ranges hold positions from before the first change, in document order, and `growth` is
    // how far the text has shifted since. If 0 to 2 is replaced by five characters, the cursor is
    // at 5 and the growth is 3, so a range from 10 to 12 is now found at 13 to 15. Five characters
    // there lead to 18, and a growth of 6.
    int growth = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const TextRange& line = lines.at(index);
        cursor.setPosition(line.start + growth);
        cursor.setPosition(line.end + growth, QTextCursor::KeepAnchor);
        cursor.insertText(texts.at(index));
        growth = cursor.position() - line.end;
    }
    cursor.insertText(appended);
    cursor.endEditBlock();
    return cursor;
}

bool BoxSelection::_convert(Conversion conversion)
{
    const QList<TextRange> lines = ranges();
    if (lines.isEmpty())
        return false;

    // Read before the replacement, which can move the editor's cursor.
    const int position = editor_->textCursor().position();
    const TextRange& first = lines.first();

    QStringList texts = _textsOf(lines);
    std::ranges::transform(texts, texts.begin(), conversion);
    QTextCursor cursor = _replaceLines(lines, texts);

    // The text cursor stays on the line where the drag ended.
    if (position == first.start || position == first.end)
        cursor.setPosition(first.start);
    editor_->setTextCursor(cursor);
    return true;
}

bool BoxSelection::_changeCase(Conversion conversion)
{
    if (!_convert(conversion))
        return false;

    _traceLines();
    // The text is read anew from the changed document, so the clipboard gets the converted
    // letters. removeSelectedText() calls _convert() directly and leaves the clipboard alone.
    toClipboard(QClipboard::Selection);
    return true;
}
