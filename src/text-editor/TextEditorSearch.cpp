// Finding and replacing in a text editor.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"
#include "text-editor/TextSearch.h"

#include <QGuiApplication>
#include <QProgressDialog>
#include <QScopedValueRollback>

namespace {

/// Leaves the cursor behind the text. Outside an edit block, each move of a cursor measures its whole paragraph; and
/// there are two blocks because Undo returns to where the cursor stood when the edit's block began.
void replaceRange(QTextCursor& cursor, const TextRange& range, const QString& text)
{
    cursor.beginEditBlock();
    cursor = range.cursorIn(cursor.document());
    cursor.endEditBlock();

    cursor.beginEditBlock();
    // Takes the place of the selected match. With an empty text the match is simply deleted.
    cursor.insertText(text);
    cursor.endEditBlock();
}

} // namespace

// The request belongs to no single editor, so a search begun in one editor can be repeated in
// another.
const TextSelection& TextEditor::lastSelection()
{
    return TextSelection::last();
}

void TextEditor::setLastSelection(const TextSelection& selection)
{
    TextSelection::last() = selection;
}

TextSelection TextEditor::selection() const
{
    // The sources are tried in order: the selection clipboard, which may hold text from another
    // program and is empty on platforms without one, then this editor's cursor, then the last
    // request.
    QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
    if (!text.isEmpty()) {
        Debug::trace("TextEditor::selection - from clipboard.\n");
    } else if (textCursor().hasSelection()) {
        text = textCursor().selectedText();
        Debug::line(1, "TextEditor::selection - from cursor: ", text);
    } else {
        text = lastSelection().text();
        Debug::trace("TextEditor::selection - from last selection.\n");
    }
    // Only these two flags are carried over. A last request that was a pattern does not turn the
    // selected text into one, and the callers choose the direction themselves.
    return TextSelection(text, {},
                         lastSelection().flags() & (TextSelection::CASE_SENSITIVE | TextSelection::ENTIRE_WORD));
}

void TextEditor::find(const TextSelection& selection)
{
    Debug::entry();
    // The other find methods call _find() without these signals, so only this one reports the
    // outcome to listeners.
    if (_find(selection, selection.hasFlag(TextSelection::BACKWARD), true))
        emit matchFound();
    else
        emit noMatchFound();
}

void TextEditor::findSelectionForward()
{
    Debug::entry();
    _findForward(selection(), true);
}

void TextEditor::findSelectionBackward()
{
    Debug::entry();
    _findBackward(selection(), true);
}

void TextEditor::findAgainForward()
{
    Debug::entry();
    _findForward(lastSelection(), true);
}

void TextEditor::findAgainBackward()
{
    Debug::entry();
    _findBackward(lastSelection(), true);
}

void TextEditor::replace(const TextSelection& selection)
{
    Debug::entry();
    if (isReadOnly())
        return;

    // Replaces only when the selection is itself a match; otherwise the call just finds the next
    // one. The insertion leaves the cursor behind the new text, so a forward search goes on from
    // there and does not look into the replacement.
    if (QTextCursor cursor = textCursor(); TextSearch(selection).isSelectedBy(cursor)) {
        cursor.insertText(selection.replaceText());
        setTextCursor(cursor);
    }
    find(selection);
}

unsigned int TextEditor::replaceInSelection(const TextSelection& selection, bool showDialog)
{
    Debug::entry();
    if (isReadOnly())
        return 0;

    unsigned int count = 0;
    if (_hasBox()) {
        Debug::trace("TextEditor::replaceInSelection - box selection.\n");
        // The ranges must be read before the box is cleared, as they are taken from it.
        const QList<TextRange> lines = boxSelection_.ranges();
        clearBoxSelection();
        count = _replaceInRanges(selection, lines, MOVE, showDialog);
    } else {
        Debug::trace("TextEditor::replaceInSelection - normal selection.\n");
        // Without a selection the range is empty, and _replaceInRange() then replaces nothing.
        count = _replaceInRanges(selection, {TextRange::of(textCursor())}, EXPAND, showDialog);
    }
    Debug::trace("TextEditor::replaceInSelection - done.\n");

    if (showDialog)
        showReplacements(count);
    return count;
}

unsigned int TextEditor::replaceInWindow(const TextSelection& selection, bool showDialog)
{
    Debug::entry();
    if (isReadOnly())
        return 0;

    // The count includes the separator that ends the last paragraph, behind which no cursor can
    // stand. An empty document has a count of 1 and gives the empty range 0 to 0.
    const TextRange everything{0, document()->characterCount() - 1};
    const unsigned int count = _replaceInRanges(selection, {everything}, EXPAND, showDialog);
    if (showDialog)
        showReplacements(count);
    return count;
}

void TextEditor::replaceAgainForward()
{
    Debug::entry();
    _replaceAgain(false);
}

void TextEditor::replaceAgainBackward()
{
    Debug::entry();
    _replaceAgain(true);
}

bool TextEditor::_findForward(const TextSelection& selection, bool rewind)
{
    Debug::entry();
    return _find(selection, false, rewind);
}

bool TextEditor::_findBackward(const TextSelection& selection, bool rewind)
{
    Debug::entry();
    return _find(selection, true, rewind);
}

bool TextEditor::_find(const TextSelection& selection, bool backward, bool rewind)
{
    if (!_acceptRequest(selection))
        return false;

    const TextSearch search(selection);
    const QTextCursor match =
        backward ? search.findBackward(textCursor(), rewind) : search.findForward(textCursor(), rewind);
    if (match.isNull())
        return false;

    setTextCursor(match);
    _updateClipboard();
    return true;
}

/// Remembers a request that has a text, and tells whether it can be carried out. If not for its pattern, says so.
bool TextEditor::_acceptRequest(const TextSelection& selection)
{
    // An empty text leaves the remembered request alone, so finding again still works with the
    // earlier one.
    if (selection.text().isEmpty())
        return false;

    // Stored before the pattern is checked, so an invalid pattern also becomes the last request.
    setLastSelection(selection);
    const bool isValid = TextSearch(selection).isValid();
    if (!isValid)
        _showInvalidPattern();
    return isValid;
}

void TextEditor::_replaceAgain(bool backward)
{
    // Works on a copy. If the editor can be changed, replace() goes on to find(), which remembers
    // the copy and with it the new direction.
    TextSelection selection = lastSelection();
    selection.setFlag(TextSelection::BACKWARD, backward);
    replace(selection);
}

/// The ranges are in the document's order, and do not overlap.
unsigned int TextEditor::_replaceInRanges(const TextSelection& selection, const QList<TextRange>& ranges,
                                          CursorMode mode, bool showProgress)
{
    if (!_acceptRequest(selection))
        return 0;

    const std::unique_ptr<QProgressDialog> progress = showProgress ? _createProgressDialog() : nullptr;
    const int oldLength = document()->characterCount();
    unsigned int count = 0;
    _editInBulk([&] {
        for (const TextRange& range : ranges) {
            // Earlier edits lie before this range, so the change in the document's length is
            // exactly how far it has moved. If the range 0 to 10 grows by 4, the next one, 20 to
            // 30, is found at 24 to 34. Ranges out of order would be shifted wrongly.
            QTextCursor cursor = range.shifted(document()->characterCount() - oldLength).cursorIn(document());
            count += _replaceInRange(selection, cursor, mode);
        }
    });
    return count;
}

/// Lays the text out, and copies the selection to the clipboard, once after all edits. Doing either after each edit
/// takes time in proportion to the whole text.
void TextEditor::_editInBulk(const std::function<void()>& edits)
{
    const QPoint offset = scrollOffset();
    {
        // The flag is restored at the end of the inner block, before _updateClipboard() runs.
        const QScopedValueRollback inFlux(selectionInFlux_, true);
        document()->setLayoutEnabled(false);
        edits();
        document()->setLayoutEnabled(true);
    }
    document()->size(); // completes the layout, which the scroll bars need
    // Comes after the layout, since the scroll bars would cut the offset to a range that is not
    // yet right.
    setScrollOffset(offset);
    _updateClipboard();
}

unsigned int TextEditor::_replaceInRange(const TextSelection& selection, QTextCursor& cursor, CursorMode mode)
{
    Debug::line(1, "TextEditor::_replaceInRange - anchor: ", cursor.anchor(), " position: ", cursor.position(),
                " selection: ", selection.text(), " replacement: ", selection.replaceText());
    if (isReadOnly() || !_acceptRequest(selection) || !cursor.hasSelection())
        return 0;

    const bool isPattern = selection.hasFlag(TextSelection::REGEXP);
    Debug::trace(isPattern ? "TextEditor::_replaceInRange - regexp.\n"
                           : "TextEditor::_replaceInRange - normal replacement.\n");

    // All matches are known before the first edit, so no replacement is ever searched.
    const QList<TextRange> matches = TextSearch(selection).matchesIn(cursor);
    const TextRange range = TextRange::of(cursor);
    // Each busy() is followed by idle() at the end, even without a match. The early return above
    // sends neither.
    emit busy(range.length());

    cursor.setPosition(range.start);
    int growth = 0;
    for (const TextRange& match : matches) {
        replaceRange(cursor, match.shifted(growth), selection.replaceText());
        // Growth is the sum so far, as the cursor counts in the edited text and the match in the
        // original. Replacing matches at 10 to 13 and 20 to 23 with five characters leaves the
        // cursor at 15, so growth is 2; the second match is then edited at 22 to 25, the cursor
        // stands at 27, and growth is 4.
        growth = cursor.position() - match.end;

        // Plain text reports positions in the document, so its total is the end of the range and
        // moves with the edits. A pattern reports the distance from the start of the range,
        // against the length sent first.
        if (!isPattern)
            emit busy(range.end + growth);
        emit progressAvailable(cursor.position() - (isPattern ? range.start : 0));
    }
    emit idle();

    // Hands back a cursor over the range as it is now: 10 to 50 with a growth of 6 becomes 10 to
    // 56. With MOVE the cursor stays behind the last replacement.
    if (mode == EXPAND)
        cursor = TextRange{range.start, range.end + growth}.cursorIn(document());
    return unsigned(matches.size());
}
