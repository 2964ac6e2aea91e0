// The text of a box selection: reading it, and putting other text in its place.

#include "text-editor/BoxSelection.h"

#include "foundation/Debug.h"
#include "text-editor/TextEditor.h"

#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

bool hasClipboard(QClipboard::Mode mode)
{
    return mode != QClipboard::Selection || QGuiApplication::clipboard()->supportsSelection();
}

/// The lines of a text, at least `count` of them, all filled with blanks to the same width.
QStringList rectangleOf(const QString& text, qsizetype count)
{
    QStringList lines = text.split(u'\n');
    const qsizetype width = std::ranges::max(lines, {}, &QString::size).size();
    lines.resize(std::max(lines.size(), count));
    for (QString& line : lines)
        line = line.leftJustified(width);
    return lines;
}

} // namespace

QString BoxSelection::toString() const
{
    Debug::entry();
    QStringList lines = _lines();
    for (QString& line : lines)
        line = line.leftJustified(cursors_.columnCount());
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
    if (!hasClipboard(mode) || state_ != FINISHED || toString().isEmpty())
        return false;

    QGuiApplication::clipboard()->setMimeData(createMimeData(), mode);
    return true;
}

bool BoxSelection::fromString(const QString& text)
{
    Debug::entry();
    if (state_ != FINISHED)
        return false;

    const int column = cursors_.firstColumn();
    const QStringList lines =
        rectangleOf(QString(text).replace(u'\t', editor_->emulatedTabCharacter()), cursors_.size());
    QStringList replacements;
    QString newLines;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (index < cursors_.size())
            replacements.append(QString(grid_.gapBefore(column, cursors_.at(index)), u' ') + lines.at(index));
        else
            newLines += u'\n' + QString(column, u' ') + lines.at(index);
    }

    editor_->setTextCursor(_replaceLines(replacements, newLines));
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
    return data->hasText() && fromString(data->text());
}

bool BoxSelection::fill(const QString& text)
{
    Debug::entry();
    return !cursors_.isEmpty() && fromString(QStringList(cursors_.size(), text).join(u'\n'));
}

bool BoxSelection::removeSelectedText()
{
    Debug::entry();
    return _convert([](const QString&) { return QString(); });
}

bool BoxSelection::toUpper()
{
    Debug::entry();
    return _changeCase([](const QString& line) { return line.toUpper(); });
}

bool BoxSelection::toLower()
{
    Debug::entry();
    return _changeCase([](const QString& line) { return line.toLower(); });
}

QStringList BoxSelection::_lines() const
{
    QStringList lines;
    for (const QTextCursor& cursor : cursors_)
        lines.append(cursor.selectedText());
    return lines;
}

/// Puts one text in place of each line's part, and `appended` after the last or, without a line, at the end of the
/// document. The line cursors then select the new texts. Returns a cursor behind all that was inserted.
QTextCursor BoxSelection::_replaceLines(const QStringList& texts, const QString& appended)
{
    // Every edit moves every live cursor, so the line cursors are put aside meanwhile.
    QList<TextRange> ranges = cursors_.ranges();
    cursors_.clear();

    QTextCursor cursor(editor_->document());
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    int growth = 0;
    for (qsizetype index = 0; index < ranges.size(); ++index) {
        const TextRange old = ranges.at(index).shifted(growth);
        cursor.setPosition(old.start);
        cursor.setPosition(old.end, QTextCursor::KeepAnchor);
        cursor.insertText(texts.at(index));
        ranges[index] = {old.start, cursor.position()};
        growth += cursor.position() - old.end;
    }
    cursor.insertText(appended);
    cursor.endEditBlock();

    for (const TextRange& range : std::as_const(ranges))
        cursors_.append(range.cursorIn(editor_->document()));
    return cursor;
}

bool BoxSelection::_convert(Conversion conversion)
{
    if (state_ != FINISHED || cursors_.isEmpty())
        return false;

    const int position = editor_->textCursor().position();
    const TextRange first = TextRange::of(cursors_.first());

    QStringList lines = _lines();
    std::ranges::transform(lines, lines.begin(), conversion);
    QTextCursor cursor = _replaceLines(lines);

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

    _store();
    toClipboard(QClipboard::Selection);
    return true;
}
