// What is dropped on a text editor.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"

#include <QDropEvent>
#include <QMimeData>

void TextEditor::dropEvent(QDropEvent* event)
{
    Debug::entry();
    const bool handled = !isReadOnly() && (_dropOnBox(*event) || _dropOnSelection(*event));
    if (!handled)
        return QTextEdit::dropEvent(event);

    event->acceptProposedAction();

    // The base class ends its own part of the drag only when it sees a drop.
    const QMimeData nothing;
    QDropEvent emptyDrop(event->position(), event->possibleActions(), &nothing, Qt::NoButton, Qt::NoModifier);
    QTextEdit::dropEvent(&emptyDrop);
}

bool TextEditor::_isOwnDrag(const QDropEvent& event) const
{
    // The base class starts its drags from the viewport.
    return event.source() == this || event.source() == viewport();
}

/// Handles a rectangle that is dropped, and a text that is dropped on a rectangle. False for any other drop.
bool TextEditor::_dropOnBox(const QDropEvent& event)
{
    if (!boxSelection_.checkEnabled())
        return false;

    const QMimeData& data = *event.mimeData();
    const QPoint point = event.position().toPoint();
    const bool isBox = data.hasFormat(BoxSelection::mimeType);
    const bool isInside = _hasBox() && toViewport(boxSelection_.rect()).contains(point);

    if (isBox && !_hasSelection()) {
        Debug::trace("TextEditor::dropEvent - dropping box selection.\n");
        _markBox(point, point);
        boxSelection_.fromString(data.text());
    } else if (isBox && _hasBox() && !isInside && _isOwnDrag(event)) {
        Debug::trace("TextEditor::dropEvent - [box] moving current box selection.\n");
        _moveBox(point, data.text());
    } else if (!data.hasText() || !isInside) {
        return false;
    } else if (_isOwnDrag(event)) {
        Debug::trace("TextEditor::dropEvent - [box] doing nothing.\n");
        return true;
    } else {
        Debug::trace("TextEditor::dropEvent - [box] inserting selection.\n");
        boxSelection_.fromString(data.text());
    }
    clearBoxSelection();
    return true;
}

/// Moves the selected text, or replaces it with a text that is dropped on it. False for any other drop.
bool TextEditor::_dropOnSelection(const QDropEvent& event)
{
    QTextCursor cursor = textCursor();
    if (!event.mimeData()->hasText() || !cursor.hasSelection())
        return false;

    const QString text = event.mimeData()->text();
    const QTextCursor target = cursorForPosition(event.position().toPoint());
    if (_isOwnDrag(event)) {
        Debug::trace("TextEditor::dropEvent - moving selection.\n");
        cursor.beginEditBlock();
        cursor.removeSelectedText();
        cursor.setPosition(target.position());
        cursor.insertText(text);
        cursor.endEditBlock();
        setTextCursor(cursor);
        return true;
    }

    if (target.position() < cursor.selectionStart() || target.position() > cursor.selectionEnd())
        return false;

    Debug::trace("TextEditor::dropEvent - inserting selection.\n");
    cursor.insertText(text);
    return true;
}

void TextEditor::_markBox(const QPoint& first, const QPoint& last)
{
    boxSelection_.start(first);
    boxSelection_.finish(last);
}

void TextEditor::_moveBox(const QPoint& point, const QString& text)
{
    const int furtherLines = int(boxSelection_.ranges().size()) - 1;
    QTextCursor target = cursorForPosition(point);

    const int oldLength = document()->characterCount();
    boxSelection_.removeSelectedText();
    boxSelection_.clear();

    // The new place is found on the screen, so the removal must be laid out and cannot be in the same edit block.
    const QRect place = cursorRect(target);
    const QPoint corner(place.center().x(), place.top());
    _markBox(corner, corner + QPoint(0, furtherLines * boxSelection_.lineHeight()));

    if (document()->characterCount() == oldLength)
        target.beginEditBlock(); // nothing was removed, and the last undo step is some other edit
    else
        target.joinPreviousEditBlock();
    boxSelection_.fromString(text);
    target.endEditBlock();
}
