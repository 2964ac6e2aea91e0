// Text editors that show one document.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"
#include "text-editor/CustomTextDocument.h"
#include "text-editor/KeySet.h"
#include "text-editor/LineNumberDisplay.h"
#include "text-editor/RepaintBlocker.h"
#include "text-editor/TextEditorMarginWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QScopedValueRollback>

#include <utility>

void TextEditor::synchronize(TextEditor* other)
{
    Debug::entry();
    if (!other || other == this)
        return;

    // Nothing is passed on while this editor catches up.
    synchronized_ = false;
    clearBoxSelection();
    if (document() != other->document()) {
        // The old document is deleted at the end of this block if no other editor shows it. By
        // then _adoptDocument() has given the editor its new one, so it never holds a deleted
        // document.
        const std::unique_ptr<QTextDocument> unused(_leaveDocument());
        _adoptDocument(other->document());
        _updateUndoActions();
    }

    _setTabSize(other->tabs_.size());
    actions_.tabEmulation->setChecked(other->actions_.tabEmulation->isChecked());
    actions_.wrapMode->setChecked(other->actions_.wrapMode->isChecked());
    lineNumberDisplay_->synchronize(*other->lineNumberDisplay_);
    _setLeftMargin(other->leftMargin_);

    // A cursor belongs to one document, so it can be taken over only now that both editors show
    // the same. The scroll offset follows because setting a cursor may scroll to it.
    setTextCursor(other->textCursor());
    setScrollOffset(other->scrollOffset());
    // The other editor may have been on its own until now, so both are marked. Changes pass only
    // between marked editors.
    other->setSynchronized(true);
    setSynchronized(true);
}

QList<TextEditor*> TextEditor::partners() const
{
    // Editors are found through the association made in _adoptDocument(), which exists for this
    // class of document only. With any other there are no partners.
    const auto* text = qobject_cast<const CustomTextDocument*>(document());
    if (!text)
        return {};

    Base::KeySet<TextEditor> editors(text);
    editors.removeIf([this](const TextEditor* editor) { return editor == this; });
    return editors.values();
}

bool TextEditor::setActive(bool active)
{
    Debug::entry();
    // Returns whether the state changed.
    return std::exchange(active_, active) != active;
}

void TextEditor::_adoptDocument(QTextDocument* document)
{
    setDocument(document);
    if (auto* text = qobject_cast<CustomTextDocument*>(document))
        Base::Key::associate(this, text);

    connect(document, &QTextDocument::blockCountChanged, this, &TextEditor::_blockCountChanged);
    connect(document, &QTextDocument::contentsChanged, marginWidget_, &TextEditorMarginWidget::setDirty);
    // The size can change without an edit, for instance when the text wraps at a new width, and
    // the margin must follow that too.
    connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, marginWidget_,
            &TextEditorMarginWidget::setDirty);
}

/// Ends the editor's ties to its document. Returns the document if it is now for the caller to delete.
QTextDocument* TextEditor::_leaveDocument()
{
    const QList<TextEditor*> remaining = partners();
    // An editor left alone has nobody to pass changes to. Of three editors the remaining two stay
    // marked; of two, the last one is unmarked.
    if (remaining.size() == 1)
        remaining.first()->setSynchronized(false);

    clearAssociations();
    // Undoes the connections of _adoptDocument(). The document may live on in other editors and
    // would otherwise keep calling this one.
    document()->disconnect(this);
    document()->disconnect(lineNumberDisplay_);
    document()->disconnect(marginWidget_);
    document()->documentLayout()->disconnect(marginWidget_);
    // Null while another editor still shows the document, and also for a document of another
    // class, which the caller must not delete.
    return remaining.isEmpty() ? qobject_cast<CustomTextDocument*>(document()) : nullptr;
}

/// The partners to which a change is passed on. Unmarking an editor meanwhile keeps the change from coming back.
QList<TextEditor*> TextEditor::_followers() const
{
    // An unmarked editor has no followers, so clearing its flag is enough to silence it.
    QList<TextEditor*> followers = synchronized_ ? partners() : QList<TextEditor*>();
    followers.removeIf([](const TextEditor* editor) { return !editor->synchronized_; });
    return followers;
}

void TextEditor::_synchronizeSelection()
{
    const QTextCursor cursor = textCursor();
    for (TextEditor* follower : _followers()) {
        const QTextCursor old = follower->textCursor();
        if (old.position() == cursor.position() && old.anchor() == cursor.anchor())
            continue;

        const QScopedValueRollback unmarked(follower->synchronized_, false);
        const QScopedValueRollback inFlux(follower->selectionInFlux_, true);
        const RepaintBlocker blocker(follower);
        // Setting the cursor may scroll the follower. Its own offset is put back, so each editor
        // keeps its view while sharing the selection.
        const QPoint offset = follower->scrollOffset();
        follower->setTextCursor(cursor);
        follower->setScrollOffset(offset);
    }
}

void TextEditor::_synchronizeBoxSelection()
{
    for (TextEditor* follower : _followers()) {
        // Changes the follower's box directly instead of through _boxChanged(), so the follower
        // does not pass it on again.
        follower->boxSelection_.synchronize(boxSelection_);
        emit follower->copyAvailable(follower->_hasSelection());
    }
}

void TextEditor::_synchronizeAction(QAction* Actions::*action)
{
    // The list must be made before the flag is cleared, since _followers() returns nothing for an
    // unmarked editor. While the flag is down, followers leave this editor out of their own lists.
    const QList<TextEditor*> followers = _followers();
    const QScopedValueRollback unmarked(synchronized_, false);
    for (TextEditor* follower : followers)
        (follower->actions_.*action)->setChecked((actions_.*action)->isChecked());
}
