// A text editor and the keyboard.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"
#include "foundation/KeyModifier.h"
#include "text-editor/RemoveLineBuffer.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

bool isBetween(const QKeyEvent& event, Qt::Key first, Qt::Key last)
{
    return event.key() >= first && event.key() <= last;
}

/// Modifiers, function keys and key combinations mean nothing to a rectangular selection.
bool passesBoxBy(const QKeyEvent& event)
{
    return isBetween(event, Qt::Key_Shift, Qt::Key_ScrollLock) || isBetween(event, Qt::Key_F1, Qt::Key_F25) ||
           isBetween(event, Qt::Key_Super_L, Qt::Key_Direction_R) ||
           event.modifiers().testAnyFlags(~(Qt::ShiftModifier | Qt::KeypadModifier));
}

/// Escape, Return and their like come with a control character for a text.
bool isTyped(const QString& text)
{
    return !text.isEmpty() && std::ranges::none_of(text, [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool isLocked(Qt::Key key)
{
    return KeyModifier(key).state() == KeyModifier::On;
}

} // namespace

bool TextEditor::event(QEvent* event)
{
    // An editable editor claims the key by itself. Between read-only editors of one window it would be ambiguous.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QTextEdit::event(event);
}

void TextEditor::keyPressEvent(QKeyEvent* event)
{
    removeLineBuffer_->clear();

    if (_handleClipboardKey(*event))
        event->ignore();
    else if (_hasBox())
        _handleBoxKey(event);
    else
        _handleTextKey(event);
}

void TextEditor::focusInEvent(QFocusEvent* event)
{
    Debug::line(1, "TextEditor::focusInEvent - ", key());
    if (setModifier(MODIFIER_CAPS_LOCK, isLocked(Qt::Key_CapsLock)) ||
        setModifier(MODIFIER_NUM_LOCK, isLocked(Qt::Key_NumLock)))
        emit modifiersChanged(modifiers_);

    emit hasFocus(this);
    QTextEdit::focusInEvent(event);
}

/// The base class would handle these keys without regard to a rectangular selection.
bool TextEditor::_handleClipboardKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Cut))
        cut();
    else if (event.matches(QKeySequence::Copy))
        copy();
    else if (event.matches(QKeySequence::Paste))
        paste();
    else
        return false;
    return true;
}

void TextEditor::_handleTextKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab && !isReadOnly())
        return _insertTab();
    if (event->key() == Qt::Key_Insert) {
        _toggleOverwriteMode();
        return event->ignore();
    }

    QTextEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_CapsLock)
        _publishModifier(MODIFIER_CAPS_LOCK, !modifier(MODIFIER_CAPS_LOCK));
    else if (event->key() == Qt::Key_NumLock)
        _publishModifier(MODIFIER_NUM_LOCK, !modifier(MODIFIER_NUM_LOCK));
}

void TextEditor::_handleBoxKey(QKeyEvent* event)
{
    if (!passesBoxBy(*event)) {
        if (isBetween(*event, Qt::Key_Home, Qt::Key_Down))
            clearBoxSelection();
        else if (!isReadOnly())
            return _typeIntoBox(*event);
    }
    QTextEdit::keyPressEvent(event);
}

void TextEditor::_typeIntoBox(const QKeyEvent& event)
{
    const QList<TextRange> lines = boxSelection_.ranges();
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        boxSelection_.removeSelectedText();
    else if (event.key() == Qt::Key_Tab)
        boxSelection_.fill(lines.isEmpty() ? tabCharacter() : _tabTextAt(lines.first().start));
    else if (isTyped(event.text()))
        boxSelection_.fill(event.text());
    else
        return;
    clearBoxSelection();
}
