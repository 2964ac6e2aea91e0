// Setting, selecting and changing the text of a text editor.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"
#include "foundation/TextSeparator.h"
#include "text-editor/BlockHighlight.h"
#include "text-editor/LineNumberDisplay.h"
#include "text-editor/RemoveLineBuffer.h"
#include "text-editor/RepaintBlocker.h"

#include <QGuiApplication>

#include <algorithm>

namespace {

enum class CharacterClass { Space, Punctuation, Word };

CharacterClass classOf(QChar character)
{
    const TextSeparator& separators = TextSeparator::get();
    if (!separators.all().contains(character))
        return CharacterClass::Word;
    return separators.base().contains(character) ? CharacterClass::Space : CharacterClass::Punctuation;
}

/// The characters around the column that are of the same class as the one at it. A line's end counts as a word.
TextRange runAt(const QString& line, int column)
{
    const CharacterClass wanted = column < line.size() ? classOf(line.at(column)) : CharacterClass::Word;
    TextRange run{column, column};
    while (run.start > 0 && classOf(line.at(run.start - 1)) == wanted)
        --run.start;
    while (run.end < line.size() && classOf(line.at(run.end)) == wanted)
        ++run.end;
    return run;
}

/// With the line break after it, which the last paragraph does not have.
TextRange lineOf(const QTextBlock& block)
{
    return {block.position(), block.position() + block.length() - (block.next().isValid() ? 0 : 1)};
}

} // namespace

void TextEditor::setPlainText(const QString& text)
{
    Debug::entry();
    lineNumberDisplay_->clear();
    _setContent(&QTextEdit::setPlainText, text);
}

void TextEditor::setHtml(const QString& text)
{
    Debug::entry();
    _setContent(&QTextEdit::setHtml, text);
}

void TextEditor::setText(const QString& text)
{
    Debug::entry();
    _setContent(&QTextEdit::setText, text);
}

void TextEditor::_setContent(void (QTextEdit::*setter)(const QString&), const QString& text)
{
    clearBoxSelection();

    const bool highlights = blockHighlight_->isEnabled();
    blockHighlight_->setEnabled(false);
    (this->*setter)(text);
    blockHighlight_->setEnabled(highlights);
}

void TextEditor::setReadOnly(bool readOnly)
{
    Debug::entry();
    QTextEdit::setReadOnly(readOnly);
    _updateReadOnlyActions(readOnly);
    if (readOnly)
        document()->setModified(false);
}

void TextEditor::resetUndoRedoStack()
{
    if (isReadOnly() || !document()->isUndoRedoEnabled())
        return;

    Debug::trace(" TextEditor::resetUndoRedoStack.\n");
    document()->setUndoRedoEnabled(false);
    document()->setUndoRedoEnabled(true);
}

void TextEditor::selectWord()
{
    Debug::entry();
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    setTextCursor(runAt(block.text(), cursor.positionInBlock()).shifted(block.position()).cursorIn(document()));
}

void TextEditor::selectLine()
{
    Debug::entry();
    setTextCursor(lineOf(textCursor().block()).cursorIn(document()));
    ensureCursorVisible();
    _updateClipboard();
}

void TextEditor::selectLine(int index)
{
    Debug::line(1, "TextEditor::selectLine - index: ", index);
    QTextCursor cursor(document());
    if (const QTextBlock block = document()->findBlockByNumber(std::max(index, 0)); block.isValid()) {
        cursor.setPosition(block.position());
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::End);
    }
    setTextCursor(cursor);
}

void TextEditor::cut()
{
    Debug::entry();
    if (isReadOnly())
        return;
    if (!_hasBox())
        return QTextEdit::cut();

    boxSelection_.toClipboard(QClipboard::Clipboard);
    boxSelection_.removeSelectedText();
    clearBoxSelection();
}

void TextEditor::copy()
{
    Debug::entry();
    if (_hasBox())
        boxSelection_.toClipboard(QClipboard::Clipboard);
    else
        QTextEdit::copy();
}

void TextEditor::paste()
{
    Debug::entry();
    if (isReadOnly())
        return;
    if (!_hasBox())
        return QTextEdit::paste();

    boxSelection_.fromClipboard(QClipboard::Clipboard);
    clearBoxSelection();
}

void TextEditor::upperCase()
{
    Debug::entry();
    _changeCase([](const QString& text) { return text.toUpper(); }, &BoxSelection::toUpper);
}

void TextEditor::lowerCase()
{
    Debug::entry();
    _changeCase([](const QString& text) { return text.toLower(); }, &BoxSelection::toLower);
}

void TextEditor::_changeCase(QString (*change)(const QString&), bool (BoxSelection::*changeBox)())
{
    if (isReadOnly())
        return;

    if (QTextCursor cursor = textCursor(); cursor.hasSelection())
        cursor.insertText(change(cursor.selectedText()));
    else
        (boxSelection_.*changeBox)();
}

void TextEditor::removeLine()
{
    Debug::entry();
    if (isReadOnly())
        return;

    const QTextBlock block = textCursor().block();
    TextRange line = lineOf(block);
    if (!block.next().isValid() && block.previous().isValid())
        --line.start; // the last line takes the break before it

    const QTextCursor cursor = line.cursorIn(document());
    removeLineBuffer_->append(cursor.selectedText());
    _cutText(cursor);
}

void TextEditor::clear()
{
    Debug::entry();
    if (isReadOnly())
        return;

    QTextCursor cursor(document());
    cursor.select(QTextCursor::Document);
    _cutText(cursor);
}

/// Cuts what the cursor selects, also while a rectangle is selected.
void TextEditor::_cutText(const QTextCursor& cursor)
{
    const RepaintBlocker blocker(this);
    clearBoxSelection();
    setTextCursor(cursor);
    cut();
}

void TextEditor::_insertTab()
{
    Debug::entry();
    QTextCursor cursor = textCursor();
    cursor.insertText(_tabTextAt(cursor.selectionStart()));
}

QString TextEditor::_tabTextAt(int position) const
{
    return tabs_.textFrom(position - document()->findBlock(position).position());
}

void TextEditor::_updateClipboard()
{
    Debug::entry();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!selectionInFlux_ && clipboard->supportsSelection() && textCursor().hasSelection())
        clipboard->setMimeData(createMimeDataFromSelection(), QClipboard::Selection);
}

bool TextEditor::_hasSelection() const
{
    return textCursor().hasSelection() || boxSelection_.state() != BoxSelection::EMPTY;
}
