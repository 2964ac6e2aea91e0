#include "widgets/editors/LineEditor.h"

#include "foundation/Debug.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QToolTip>

#include <utility>

LineEditor::LineEditor(QWidget* parent)
    : QLineEdit(parent), Counter("LineEditor"), clearIcon_(IconEngine::get(IconNames::EditClearLocationbarRtl))
{
    Debug::entry();
    _installActions();
    connect(this, &QLineEdit::textChanged, this, &LineEditor::_modified);
    setHasClearButton(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LineEditor::lowerCase()
{
    Debug::entry();
    _replaceSelection(selectedText().toLower());
}

void LineEditor::upperCase()
{
    Debug::entry();
    _replaceSelection(selectedText().toUpper());
}

void LineEditor::_replaceSelection(const QString& text)
{
    if (isReadOnly() || !hasSelectedText())
        return;
    cut();
    insert(text);
}

bool LineEditor::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && _offersClearButton()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (!contentsRect().contains(help->pos())) {
            QToolTip::showText(help->globalPos(), QStringLiteral("Clear text"), this);
            return true;
        }
    }

    // The focused editor takes these keys itself: another editor of the window would make the shortcut ambiguous,
    // and on X11 a plain line edit answers Ctrl+U by deleting its whole text.
    if (event->type() == QEvent::ShortcutOverride && _caseActionOf(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void LineEditor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) {
        _updateActions();
        _updateClearAction();
    }
    QLineEdit::changeEvent(event);
}

void LineEditor::contextMenuEvent(QContextMenuEvent* event)
{
    Debug::entry();
    // Not on the stack: a view may delete the editor of a cell, and the menu with it, while the menu is open.
    const QPointer<QMenu> menu = new QMenu(this);
    menu->addActions({undoAction_, redoAction_});
    menu->addSeparator();
    menu->addActions({cutAction_, copyAction_, pasteAction_, clearAction_});
    menu->addSeparator();
    menu->addActions({selectAllAction_, upperCaseAction_, lowerCaseAction_});
    menu->exec(event->globalPos());
    delete menu;
}

void LineEditor::keyPressEvent(QKeyEvent* event)
{
    if (QAction* action = _caseActionOf(*event))
        action->trigger();
    else
        QLineEdit::keyPressEvent(event);
    emit cursorPositionChanged(cursorPosition());
}

QAction* LineEditor::_caseActionOf(const QKeyEvent& event) const
{
    for (QAction* action : {upperCaseAction_, lowerCaseAction_}) {
        if (action->isEnabled() && action->shortcut() == QKeySequence(event.keyCombination()))
            return action;
    }
    return nullptr;
}

void LineEditor::_installActions()
{
    Debug::entry();
    const auto add = [this](const QString& text, const QKeySequence& shortcut, auto slot, const QString& icon = {}) {
        QAction* action = addAction(text, shortcut, this, slot);
        action->setShortcutContext(Qt::WidgetShortcut);
        if (!icon.isEmpty())
            action->setIcon(IconEngine::get(icon));
        return action;
    };
    undoAction_ = add(tr("Undo"), QKeySequence::Undo, &QLineEdit::undo, IconNames::EditUndo);
    redoAction_ = add(tr("Redo"), QKeySequence::Redo, &QLineEdit::redo, IconNames::EditRedo);
    cutAction_ = add(tr("Cut"), QKeySequence::Cut, &QLineEdit::cut, IconNames::EditCut);
    copyAction_ = add(tr("Copy"), QKeySequence::Copy, &QLineEdit::copy, IconNames::EditCopy);
    pasteAction_ = add(tr("Paste"), QKeySequence::Paste, &QLineEdit::paste, IconNames::EditPaste);
    clearAction_ = add(tr("Clear"), {}, &LineEditor::clear);
    selectAllAction_ = add(tr("Select All"), QKeySequence::SelectAll, &QLineEdit::selectAll);
    upperCaseAction_ = add(tr("Upper Case"), Qt::CTRL | Qt::Key_U, &LineEditor::upperCase);
    lowerCaseAction_ = add(tr("Lower Case"), Qt::CTRL | Qt::SHIFT | Qt::Key_U, &LineEditor::lowerCase);
    for (QAction* action : {upperCaseAction_, lowerCaseAction_})
        action->setShortcutContext(Qt::WindowShortcut);

    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &LineEditor::_updatePasteAction);
    connect(this, &QLineEdit::textChanged, this, &LineEditor::_updateUndoRedoActions);
    connect(this, &QLineEdit::selectionChanged, this, &LineEditor::_updateSelectionActions);
    _updateActions();
}

void LineEditor::_modified(const QString& text)
{
    Debug::entry();
    const bool modified = !text.isEmpty();
    if (std::exchange(modified_, modified) != modified)
        emit modificationChanged(modified);
    _updateClearAction();
}

void LineEditor::_updateActions()
{
    _updatePasteAction();
    _updateUndoRedoActions();
    _updateSelectionActions();
}

void LineEditor::_updateClearAction()
{
    if (modified_)
        clearAction_->setEnabled(!isReadOnly());
}

void LineEditor::_updateSelectionActions()
{
    Debug::entry();
    copyAction_->setEnabled(hasSelectedText());
    for (QAction* action : {cutAction_, upperCaseAction_, lowerCaseAction_})
        action->setEnabled(hasSelectedText() && !isReadOnly());
}

void LineEditor::_updatePasteAction()
{
    Debug::entry();
    pasteAction_->setEnabled(!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
}

void LineEditor::_updateUndoRedoActions()
{
    Debug::entry();
    undoAction_->setEnabled(isUndoAvailable());
    redoAction_->setEnabled(isRedoAvailable());
}
