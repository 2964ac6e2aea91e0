#pragma once

#include "foundation/Counter.h"
#include "text-editor/BoxSelection.h"
#include "text-editor/Key.h"
#include "text-editor/TabStops.h"
#include "text-editor/TextPosition.h"
#include "text-editor/TextRange.h"
#include "text-editor/TextSelection.h"

#include <QAction>
#include <QBasicTimer>
#include <QClipboard>
#include <QTextBlock>
#include <QTextEdit>

#include <functional>
#include <memory>

class BaseContextMenu;
class BaseFindDialog;
class BaseReplaceDialog;
class BlockHighlight;
class CursorMonitor;
class LineNumberDisplay;
class MultipleClickCounter;
class QProgressDialog;
class RemoveLineBuffer;
class SelectLineDialog;
class TextEditorMarginWidget;

/// A text editor with search and replace, rectangular selection, line numbers and a highlighted current paragraph. It
/// follows the text-editor settings.
///
/// Whatever would change the text does nothing on a read-only editor, except for setting the whole text.
class TextEditor : public QTextEdit, public Base::Key, private Counter
{
    Q_OBJECT

public:
    /// States that a status bar may show.
    enum Modifier {
        MODIFIER_CAPS_LOCK = 1,
        MODIFIER_NUM_LOCK = 2,
        MODIFIER_INSERT = 4, ///< overwrite mode
        MODIFIER_WRAP = 8
    };
    Q_DECLARE_FLAGS(Modifiers, Modifier)

    explicit TextEditor(QWidget* parent = nullptr);
    ~TextEditor() override;

    using QTextEdit::hasFocus;

    // The text

    virtual void setPlainText(const QString& text);
    virtual void setHtml(const QString& text);
    /// Plain or rich text, by the look of it.
    void setText(const QString& text);

    /// Making the editor read-only marks its document as not modified.
    void setReadOnly(bool readOnly);
    void resetUndoRedoStack();

    /// The number of lines, as the margin numbers them.
    int blockCount() const;
    /// How many of them a paragraph stands for: 1, unless a subclass folds text away.
    virtual int blockCount(const QTextBlock& block) const;

    TextPosition textPosition() const;
    bool isCursorVisible() const;

    const QString& tabCharacter() const { return tabs_.text(); }
    const QString& normalTabCharacter() const { return tabs_.normalText(); }
    const QString& emulatedTabCharacter() const { return tabs_.emulatedText(); }

    // Selections

    /// Selects the run of word characters, of punctuation or of white space at the cursor.
    void selectWord();
    /// Selects the cursor's paragraph with its line break.
    void selectLine();

    const BoxSelection& boxSelection() const { return boxSelection_; }
    /// Ends a finished rectangular selection.
    void clearBoxSelection();

    // Searching

    /// The last search of the process, whichever widget made it.
    static const TextSelection& lastSelection();
    static void setLastSelection(const TextSelection& selection);

    /// A search for the text that is selected, or else for the last one searched.
    TextSelection selection() const;
    /// Tells the user how many replacements were made.
    void showReplacements(unsigned int count);

    // Settings and actions

    /// Whether the setting WRAP_TEXT drives wrapModeAction().
    bool wrapFromOptions() const { return wrapFromOptions_; }
    void setWrapFromOptions(bool on) { wrapFromOptions_ = on; }
    /// Whether the setting SHOW_LINE_NUMBERS drives showLineNumberAction().
    bool lineNumbersFromOptions() const { return lineNumbersFromOptions_; }
    void setLineNumbersFromOptions(bool on) { lineNumbersFromOptions_ = on; }

    Modifiers modifiers() const { return modifiers_; }
    bool modifier(Modifier flag) const { return modifiers_.testFlag(flag); }
    /// True when the flag changed. Emits nothing.
    bool setModifier(Modifier flag, bool on);

    QAction& wrapModeAction() const { return *actions_.wrapMode; }
    QAction& blockHighlightAction() const { return *actions_.blockHighlight; }
    QAction& tabEmulationAction() const { return *actions_.tabEmulation; }
    QAction& showLineNumberAction() const { return *actions_.showLineNumbers; }
    bool hasShowLineNumberAction() const { return actions_.showLineNumbers != nullptr; }

    /// Without `all`, the menu gets the most common actions only.
    void installContextMenuActions(BaseContextMenu& menu, bool all = true);

    // Margin and backgrounds

    BlockHighlight& blockHighlight() const { return *blockHighlight_; }
    LineNumberDisplay& lineNumberDisplay() const { return *lineNumberDisplay_; }
    bool hasLineNumberDisplay() const { return lineNumberDisplay_ != nullptr; }
    TextEditorMarginWidget& marginWidget() const { return *marginWidget_; }
    int leftMargin() const { return leftMargin_; }
    void paintMargin(QPainter& painter);

    void setBackground(QTextBlock block, const QColor& color);
    void clearBackground(QTextBlock block);
    void clearAllBackgrounds();

    /// Where the viewport lies in the document.
    QPoint scrollOffset() const;
    void setScrollOffset(const QPoint& offset);
    QRect toViewport(const QRect& rect) const { return rect.translated(-scrollOffset()); }
    QPoint fromViewport(const QPoint& point) const { return point + scrollOffset(); }

    // Several editors on one document

    /// Gives up this editor's document for the other's, and takes over the other's view of it.
    void synchronize(TextEditor* other);
    /// The other editors that show this one's document.
    QList<TextEditor*> partners() const;

    /// A synchronised editor passes its selections and view settings on to its partners.
    bool isSynchronized() const { return synchronized_; }
    void setSynchronized(bool synchronized) { synchronized_ = synchronized; }

    /// A mark for the owner of several editors. The setter returns true when it changed.
    bool isActive() const { return active_; }
    bool setActive(bool active);

signals:
    /// A replacement of all matches has begun, or the end of its progress has moved.
    void busy(int maximum);
    void progressAvailable(int value);
    void idle();

    /// The outcome of find().
    void noMatchFound();
    void matchFound();

    void hasFocus(TextEditor* editor);
    void modifiersChanged(TextEditor::Modifiers modifiers);

public slots:
    /// These act on a finished rectangular selection if there is one.
    void cut();
    void copy();
    void paste();
    void upperCase();
    void lowerCase();

    /// Every search goes on from the other end of the text.
    void find(const TextSelection& selection);
    void findSelectionForward();
    void findSelectionBackward();
    void findAgainForward();
    void findAgainBackward();

    /// Replaces the selected text if it is a match, then finds the next one.
    void replace(const TextSelection& selection);
    /// These return the number of replacements, each of which is an undo step.
    unsigned int replaceInSelection(const TextSelection& selection, bool showDialog = true);
    unsigned int replaceInWindow(const TextSelection& selection, bool showDialog = true);
    void replaceAgainForward();
    void replaceAgainBackward();

    /// Selects a line, counted from 0, without its line break. Past the last line, goes to the end of the text.
    void selectLine(int index);

    /// Cuts the cursor's line. Lines that are cut in a row reach the clipboard together at the next key.
    void removeLine();
    /// Cuts the whole text.
    virtual void clear();

protected:
    /// What _replaceInRange() leaves its cursor doing.
    enum CursorMode {
        EXPAND = 0, ///< it selects the whole changed range
        MOVE = 1    ///< it stands after the last replacement
    };

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

    /// Whether the drag began in this editor.
    virtual bool _isOwnDrag(const QDropEvent& event) const;

    /// True when a match was selected. With `rewind` the search goes on from the other end of the text.
    bool _findForward(const TextSelection& selection, bool rewind);
    bool _findBackward(const TextSelection& selection, bool rewind);
    unsigned int _replaceInRange(const TextSelection& selection, QTextCursor& cursor, CursorMode mode);

    /// These two are made on first use.
    BaseFindDialog& _findDialog();
    BaseReplaceDialog& _replaceDialog();

    bool _hasTabEmulation() const { return tabs_.isEmulated(); }
    /// The current paragraph's band in the margin, in document coordinates.
    const QRect& _marginRect() const { return marginRect_; }

    /// These return true when they changed something.
    bool _setTabSize(int size);
    bool _toggleWrapMode(bool state);
    bool _toggleTabEmulation(bool state);
    bool _setLeftMargin(int margin);

private:
    struct Actions
    {
        QAction *undo, *redo;
        QAction *cut, *copy, *paste, *clear;
        QAction *selectAll, *upperCase, *lowerCase;
        QAction *find, *findAgain, *findSelection, *findSelectionBackward;
        QAction *replace, *replaceAgain, *replaceAgainBackward, *gotoLine;
        QAction *blockHighlight, *wrapMode, *tabEmulation, *showLineNumbers;
    };

    // TextEditor.cpp
    void _connectCursor();
    void _updateConfiguration();
    void _publishModifier(Modifier flag, bool on);
    void _toggleShowLineNumbers(bool state);
    void _toggleBlockHighlight(bool state);
    void _toggleOverwriteMode();

    // TextEditorActions.cpp
    void _installActions();
    void _installEditActions();
    void _installSearchActions();
    void _installViewActions();
    void _updateUndoActions();
    void _updateReadOnlyActions(bool readOnly);
    void _updateSelectionActions(bool hasSelection);
    void _updateClipboardActions(QClipboard::Mode mode);
    void _updatePasteAction();

    // TextEditorEditing.cpp
    void _setContent(void (QTextEdit::*setter)(const QString&), const QString& text);
    void _cutText(const QTextCursor& cursor);
    void _insertTab();
    QString _tabTextAt(int position) const;
    /// Changes the case of the selection, or else of the rectangle.
    void _changeCase(QString (*change)(const QString&), bool (BoxSelection::*changeBox)());
    void _updateClipboard();
    bool _hasBox() const { return boxSelection_.state() == BoxSelection::FINISHED; }
    bool _hasSelection() const;

    // TextEditorKeys.cpp
    bool _handleClipboardKey(const QKeyEvent& event);
    void _handleTextKey(QKeyEvent* event);
    void _handleBoxKey(QKeyEvent* event);
    void _typeIntoBox(const QKeyEvent& event);

    // TextEditorMouse.cpp
    void _handleSingleClick(QMouseEvent* event);
    void _startBox(const QPoint& point);
    void _extendBox(const QPoint& point);
    void _dragBox();
    void _boxChanged();

    // TextEditorDrops.cpp
    bool _dropOnBox(const QDropEvent& event);
    bool _dropOnSelection(const QDropEvent& event);
    void _markBox(const QPoint& first, const QPoint& last);
    void _moveBox(const QPoint& point, const QString& text);

    // TextEditorSearch.cpp
    bool _find(const TextSelection& selection, bool backward, bool rewind);
    bool _acceptRequest(const TextSelection& selection);
    void _replaceAgain(bool backward);
    unsigned int _replaceInRanges(const TextSelection& selection, const QList<TextRange>& ranges, CursorMode mode,
                                  bool showProgress);
    void _editInBulk(const std::function<void()>& edits);

    // TextEditorDialogs.cpp
    void _findFromDialog();
    void _replaceFromDialog();
    void _selectLineFromDialog();
    void _createBaseFindDialog();
    void _createBaseReplaceDialog();
    void _connectFindDialog(BaseFindDialog* dialog);
    std::unique_ptr<QProgressDialog> _createProgressDialog();
    void _showInvalidPattern();

    // TextEditorPainting.cpp
    bool _showsLineNumbers() const;
    bool _showsBlockHighlight() const;
    void _updateMargin();
    void _blockCountChanged(int count);
    bool _setMarginRect(const QRect& rect);
    void _repaintBlock(const QTextBlock& block);
    void _paintBackgrounds(QPainter& painter, const QRect& exposed);

    // TextEditorSharing.cpp
    void _adoptDocument(QTextDocument* document);
    QTextDocument* _leaveDocument();
    QList<TextEditor*> _followers() const;
    void _synchronizeSelection();
    void _synchronizeBoxSelection();
    void _synchronizeAction(QAction* Actions::*action);

    Actions actions_{};
    Modifiers modifiers_;
    TabStops tabs_;
    bool wrapFromOptions_ = true;
    bool lineNumbersFromOptions_ = true;
    bool synchronized_ = false;
    bool active_ = false;

    TextEditorMarginWidget* marginWidget_;
    LineNumberDisplay* lineNumberDisplay_ = nullptr;
    BlockHighlight* blockHighlight_ = nullptr;
    int leftMargin_ = 0;
    QRect marginRect_;

    BoxSelection boxSelection_;
    CursorMonitor* cursorMonitor_;
    RemoveLineBuffer* removeLineBuffer_;
    MultipleClickCounter* clickCounter_;
    QPoint dragStart_;
    QBasicTimer autoScrollTimer_;
    /// Set while the selection changes many times in a row: copying it to the clipboard each time would take long.
    bool selectionInFlux_ = false;

    BaseFindDialog* findDialog_ = nullptr;
    BaseReplaceDialog* replaceDialog_ = nullptr;
    SelectLineDialog* selectLineDialog_ = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TextEditor::Modifiers)
