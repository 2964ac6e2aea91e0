// The actions of a text editor, their states and the context menu.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"
#include "text-editor/BlockHighlight.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/views/BaseContextMenu.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace {

constexpr QKeyCombination FindSelectionKey = Qt::CTRL | Qt::Key_H;

QAction* addEditorAction(TextEditor* editor, const QString& text, const QKeySequence& shortcut)
{
    QAction* action = editor->addAction(text, shortcut);
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

/// The shortcut works while the editor has the focus.
template <typename Slot>
QAction* addCommand(TextEditor* editor, const QString& text, const QKeySequence& shortcut, Slot slot,
                    const QString& iconName = QString())
{
    QAction* action = addEditorAction(editor, text, shortcut);
    if (!iconName.isEmpty())
        action->setIcon(IconEngine::get(iconName));
    QObject::connect(action, &QAction::triggered, editor, slot);
    return action;
}

template <typename Slot>
QAction* addToggle(TextEditor* editor, const QString& text, const QKeySequence& shortcut, Slot slot, bool checked)
{
    QAction* action = addEditorAction(editor, text, shortcut);
    action->setCheckable(true);
    action->setChecked(checked);
    QObject::connect(action, &QAction::toggled, editor, slot);
    return action;
}

/// On some desktops the standard key is that of "Find Selection", and then neither would work.
QKeySequence replaceKey()
{
    const QKeySequence standard(QKeySequence::Replace);
    return standard == QKeySequence(FindSelectionKey) ? QKeySequence(Qt::CTRL | Qt::Key_R) : standard;
}

bool clipboardHasText(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();

    // Asking for the text of an editor's selection has it converted to every format, which is slow for a long one.
    if (mode == QClipboard::Selection && clipboard->ownsSelection()) {
        const QMimeData* data = clipboard->mimeData(mode);
        return data && data->hasText();
    }
    return !clipboard->text(mode).isEmpty();
}

} // namespace

void TextEditor::installContextMenuActions(BaseContextMenu& menu, bool all)
{
    Debug::entry();
    struct Entry
    {
        QAction* action;
        bool isWanted = true;
    };
    constexpr QAction* Separator = nullptr;
    const Actions& a = actions_;

    // clang-format off
    const Entry entries[] = {
        {a.showLineNumbers}, {a.wrapMode}, {Separator},
        {a.undo, all}, {a.redo, all}, {Separator, all},
        {a.cut}, {a.copy}, {a.paste}, {a.clear}, {Separator},
        {a.selectAll}, {a.upperCase}, {a.lowerCase}, {Separator},
        {a.find}, {a.findAgain, all}, {a.findSelection, all}, {Separator, all},
        {a.replace}, {a.replaceAgain, all}, {a.gotoLine, all}};
    // clang-format on

    for (const auto& [action, isWanted] : entries) {
        if (!isWanted)
            continue;
        if (action == Separator)
            menu.addSeparator();
        else
            menu.addAction(action);
    }
}

void TextEditor::contextMenuEvent(QContextMenuEvent* event)
{
    Debug::entry();
    // Not on the stack: a window that is closed meanwhile may delete the editor, and the menu with it.
    const QPointer<BaseContextMenu> menu = new BaseContextMenu(this);
    menu->setHideDisabledActions(true);
    installContextMenuActions(*menu, true);
    menu->exec(event->globalPos());
    delete menu;
}

void TextEditor::_installActions()
{
    Debug::entry();
    _installEditActions();
    _installSearchActions();
    addCommand(this, tr("Remove Current Line"), Qt::CTRL | Qt::Key_K, &TextEditor::removeLine);
    _installViewActions();

    connect(this, &QTextEdit::undoAvailable, this, &TextEditor::_updateUndoActions);
    connect(this, &QTextEdit::redoAvailable, this, &TextEditor::_updateUndoActions);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TextEditor::_updatePasteAction);
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, &TextEditor::_updateClipboardActions);
    _updateReadOnlyActions(isReadOnly());
}

void TextEditor::_installEditActions()
{
    actions_.undo = addCommand(this, tr("Undo"), QKeySequence::Undo, &QTextEdit::undo, IconNames::EditUndo);
    actions_.redo = addCommand(this, tr("Redo"), QKeySequence::Redo, &QTextEdit::redo, IconNames::EditRedo);
    actions_.cut = addCommand(this, tr("Cut"), QKeySequence::Cut, &TextEditor::cut, IconNames::EditCut);
    actions_.copy = addCommand(this, tr("Copy"), QKeySequence::Copy, &TextEditor::copy, IconNames::EditCopy);
    actions_.paste = addCommand(this, tr("Paste"), QKeySequence::Paste, &TextEditor::paste, IconNames::EditPaste);
    for (QAction* action : {actions_.undo, actions_.redo, actions_.cut, actions_.copy, actions_.paste})
        action->setShortcutContext(Qt::WindowShortcut);

    actions_.clear = addCommand(this, tr("Clear"), {}, &TextEditor::clear);
    actions_.selectAll = addCommand(this, tr("Select All"), QKeySequence::SelectAll, &QTextEdit::selectAll);
    actions_.upperCase = addCommand(this, tr("Upper Case"), Qt::CTRL | Qt::Key_U, &TextEditor::upperCase);
    actions_.lowerCase = addCommand(this, tr("Lower Case"), Qt::CTRL | Qt::SHIFT | Qt::Key_U, &TextEditor::lowerCase);
}

void TextEditor::_installSearchActions()
{
    constexpr auto CtrlShift = Qt::CTRL | Qt::SHIFT;

    actions_.find =
        addCommand(this, tr("Find..."), QKeySequence::Find, &TextEditor::_findFromDialog, IconNames::EditFind);
    actions_.findAgain = addCommand(this, tr("Find Again"), Qt::CTRL | Qt::Key_G, &TextEditor::findAgainForward);
    addCommand(this, {}, CtrlShift | Qt::Key_G, &TextEditor::findAgainBackward);
    actions_.findSelection =
        addCommand(this, tr("Find Selection"), FindSelectionKey, &TextEditor::findSelectionForward);
    actions_.findSelectionBackward = addCommand(this, {}, CtrlShift | Qt::Key_H, &TextEditor::findSelectionBackward);

    actions_.replace =
        addCommand(this, tr("Replace..."), replaceKey(), &TextEditor::_replaceFromDialog, IconNames::EditFind);
    actions_.replaceAgain =
        addCommand(this, tr("Replace Again"), Qt::CTRL | Qt::Key_T, &TextEditor::replaceAgainForward);
    actions_.replaceAgainBackward = addCommand(this, {}, CtrlShift | Qt::Key_T, &TextEditor::replaceAgainBackward);

    actions_.gotoLine =
        addCommand(this, tr("Goto Line Number..."), Qt::CTRL | Qt::Key_L, &TextEditor::_selectLineFromDialog);
}

void TextEditor::_installViewActions()
{
    const bool wraps = lineWrapMode() == WidgetWidth;
    setModifier(MODIFIER_WRAP, wraps);

    actions_.blockHighlight = addToggle(this, tr("Highlight Current Paragraph"), Qt::Key_F12,
                                        &TextEditor::_toggleBlockHighlight, blockHighlight_->isEnabled());
    actions_.wrapMode = addToggle(this, tr("Wrap Text"), Qt::Key_F10, &TextEditor::_toggleWrapMode, wraps);
    actions_.tabEmulation =
        addToggle(this, tr("Emulate Tabs"), {}, &TextEditor::_toggleTabEmulation, _hasTabEmulation());
    actions_.showLineNumbers =
        addToggle(this, tr("Show Line Numbers"), Qt::Key_F11, &TextEditor::_toggleShowLineNumbers, false);
    actions_.showLineNumbers->setToolTip(tr("Show/hide line numbers"));
}

void TextEditor::_updateUndoActions()
{
    actions_.undo->setEnabled(!isReadOnly() && document()->isUndoAvailable());
    actions_.redo->setEnabled(!isReadOnly() && document()->isRedoAvailable());
}

void TextEditor::_updateReadOnlyActions(bool readOnly)
{
    Debug::entry();
    _updateUndoActions();
    _updateSelectionActions(_hasSelection());
    _updatePasteAction();
    for (QAction* action : {actions_.replace, actions_.replaceAgain, actions_.replaceAgainBackward})
        action->setEnabled(!readOnly);
}

void TextEditor::_updateSelectionActions(bool hasSelection)
{
    Debug::line(1, "TextEditor::_updateSelectionActions - hasSelection: ", int(hasSelection));
    actions_.copy->setEnabled(hasSelection);
    for (QAction* action : {actions_.cut, actions_.upperCase, actions_.lowerCase})
        action->setEnabled(hasSelection && !isReadOnly());
}

void TextEditor::_updateClipboardActions(QClipboard::Mode mode)
{
    Debug::entry();
    if (mode != QClipboard::Selection)
        return;

    const bool hasText = clipboardHasText(mode);
    actions_.findSelection->setEnabled(hasText);
    actions_.findSelectionBackward->setEnabled(hasText);
}

void TextEditor::_updatePasteAction()
{
    Debug::entry();
    actions_.paste->setEnabled(!isReadOnly() && clipboardHasText(QClipboard::Clipboard));
}
