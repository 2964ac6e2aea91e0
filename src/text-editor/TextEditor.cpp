// The life of a text editor, and its settings.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "text-editor/BlockHighlight.h"
#include "text-editor/CursorMonitor.h"
#include "text-editor/CustomTextDocument.h"
#include "text-editor/LineNumberDisplay.h"
#include "text-editor/MultipleClickCounter.h"
#include "text-editor/RemoveLineBuffer.h"
#include "text-editor/TextEditorMarginWidget.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <limits>

namespace {

// A fifth quick click at the same position counts as the first of a new series.
constexpr unsigned int MaximumClicks = 4;

int millisecondsOf(int seconds)
{
    constexpr int PerSecond = 1000;
    // Clamping before the multiplication keeps the product within an int. With 32 bits the longest
    // time is 2147483 seconds, which gives 2147483000; a negative time becomes 0.
    return std::clamp(seconds, 0, std::numeric_limits<int>::max() / PerSecond) * PerSecond;
}

const char* traceTextOf(bool state)
{
    return state ? "True" : "false";
}

} // namespace

// The order of the steps matters. The line number display connects to the document and to the wrap
// action, so both must exist before it is made. _connectCursor() needs the block highlight, and
// _updateConfiguration() uses the actions, the highlight and the display, so it comes after them
// all.
TextEditor::TextEditor(QWidget* parent)
    : QTextEdit(parent),
      Counter("TextEditor"),
      marginWidget_(new TextEditorMarginWidget(this)),
      boxSelection_(this),
      cursorMonitor_(new CursorMonitor(viewport())),
      removeLineBuffer_(new RemoveLineBuffer(this)),
      clickCounter_(new MultipleClickCounter(this, MaximumClicks))
{
    Debug::entry();
    auto* text = new CustomTextDocument;
    text->setDefaultFont(font());
    _adoptDocument(text);

    blockHighlight_ = new BlockHighlight(this);
    _installActions();
    lineNumberDisplay_ = new LineNumberDisplay(this);
    _connectCursor();

    onConfigurationChanged(this, &TextEditor::_updateConfiguration);
    _updateConfiguration();
    marginWidget_->show();
}

TextEditor::~TextEditor()
{
    Debug::line(1, "TextEditor::~TextEditor - key: ", key());

    // What the base classes emit while they are destroyed must not reach this class any more.
    disconnect(this, nullptr, this, nullptr);
    // The clipboard is a sender of its own that outlives the editor, so the disconnection above
    // does not cover it.
    QGuiApplication::clipboard()->disconnect(this);

    // A document handed back here is this editor's to dispose of. If it is made a child, it is
    // deleted along with the editor's other children.
    if (QTextDocument* unused = _leaveDocument()) {
        if (thread()->loopLevel() > 0)
            unused->deleteLater();
        else
            unused->setParent(this); // there may be no event loop to come
    }
}

int TextEditor::blockCount() const
{
    int count = 0;
    // Each paragraph is asked for its share, since a subclass may let one stand for several lines.
    // The sum can therefore exceed document()->blockCount(), and it takes a walk through the whole
    // document.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        count += blockCount(block);
    return count;
}

int TextEditor::blockCount(const QTextBlock&) const
{
    return 1;
}

TextPosition TextEditor::textPosition() const
{
    const QTextCursor cursor = textCursor();
    // Both numbers count from 0. In wrapped text the column is relative to the wrapped line, not
    // to the start of the paragraph.
    return {cursor.blockNumber(), cursor.columnNumber()};
}

bool TextEditor::isCursorVisible() const
{
    return cursorRect().intersects(viewport()->rect());
}

bool TextEditor::setModifier(Modifier flag, bool on)
{
    // This must be compared before the flag is written, as afterwards the two would always be
    // equal.
    const bool changes = modifier(flag) != on;
    modifiers_.setFlag(flag, on);
    return changes;
}

void TextEditor::_publishModifier(Modifier flag, bool on)
{
    if (setModifier(flag, on))
        emit modifiersChanged(modifiers_);
}

void TextEditor::_connectCursor()
{
    connect(this, &QTextEdit::cursorPositionChanged, blockHighlight_, &BlockHighlight::highlight);
    connect(this, &QTextEdit::copyAvailable, this, &TextEditor::_updateSelectionActions);
    connect(this, &QTextEdit::selectionChanged, this, &TextEditor::_synchronizeSelection);
    connect(this, &QTextEdit::selectionChanged, this, &TextEditor::_updateClipboard);
    // A cursor that moves without selecting anything changes no selection, so such a move is
    // reported by this signal only.
    connect(this, &QTextEdit::cursorPositionChanged, this, &TextEditor::_synchronizeSelection);
}

void TextEditor::_updateConfiguration()
{
    Debug::entry();
    const Options& options = XmlOptions::get();

    if (wrapFromOptions_)
        actions_.wrapMode->setChecked(options.get<bool>(Setting::WRAP_TEXT));
    if (lineNumbersFromOptions_)
        actions_.showLineNumbers->setChecked(options.get<bool>(Setting::SHOW_LINE_NUMBERS));

    _setTabSize(options.get<int>(Setting::TAB_SIZE));
    actions_.tabEmulation->setChecked(options.get<bool>(Setting::TAB_EMULATION));

    const bool highlight = options.get<bool>(Setting::HIGHLIGHT_PARAGRAPH);
    blockHighlight_->setEnabled(highlight);
    actions_.blockHighlight->setEnabled(true);
    // setChecked() signals only a change of state, which is why the highlight has been enabled
    // directly above.
    actions_.blockHighlight->setChecked(highlight);

    lineNumberDisplay_->updateWidth(document()->blockCount());
    _updateMargin();
    marginWidget_->setDirty();

    boxSelection_.updateConfiguration();
    // A rectangle made before the setting was turned off must not remain.
    if (!boxSelection_.isEnabled())
        clearBoxSelection();

    cursorMonitor_->setEnabled(options.get<bool>(Setting::AUTOHIDE_CURSOR));
    cursorMonitor_->setAutoHideDelay(millisecondsOf(options.get<int>(Setting::AUTOHIDE_CURSOR_DELAY)));
}

bool TextEditor::_setTabSize(int size)
{
    Debug::line(1, "TextEditor::_setTabSize - ", size);
    const int oldSize = tabs_.size();
    tabs_.setSize(size);

    // The size is read back because setSize() clamps it: 0 becomes 1, and 5000 becomes 1000. With
    // blanks 7.5 pixels wide, a size of 4 gives a distance of 30.
    const double distance = QFontMetricsF(font()).horizontalAdvance(u' ') * tabs_.size();
    // Another font can change the distance while the size stays the same, so both are compared.
    if (tabs_.size() == oldSize && tabStopDistance() == distance)
        return false;

    setTabStopDistance(distance);
    return true;
}

bool TextEditor::_toggleWrapMode(bool state)
{
    Debug::line(1, "TextEditor::_toggleWrapMode - ", traceTextOf(state));
    const LineWrapMode mode = state ? WidgetWidth : NoWrap;
    const bool changes = lineWrapMode() != mode;
    setLineWrapMode(mode);
    // The flag is stored apart from the wrap mode, so it is brought into line even if the mode was
    // already right.
    _publishModifier(MODIFIER_WRAP, state);
    if (changes)
        _synchronizeAction(&Actions::wrapMode);
    return changes;
}

bool TextEditor::_toggleTabEmulation(bool state)
{
    Debug::line(1, "TextEditor::_toggleTabEmulation - ", traceTextOf(state));
    // A repeated state ends here and is not passed on to other editors.
    if (_hasTabEmulation() == state)
        return false;

    tabs_.setEmulated(state);
    _synchronizeAction(&Actions::tabEmulation);
    return true;
}

void TextEditor::_toggleShowLineNumbers(bool state)
{
    _updateMargin();
    // Unlike the handlers for wrapping and tab emulation, this one and the one for the highlight
    // also write the new state to the options.
    XmlOptions::get().set(Setting::SHOW_LINE_NUMBERS, state);
    _synchronizeAction(&Actions::showLineNumbers);
}

void TextEditor::_toggleBlockHighlight(bool state)
{
    Debug::entry();
    blockHighlight_->setEnabled(state);
    XmlOptions::get().set(Setting::HIGHLIGHT_PARAGRAPH, state);
    // The change shows at once; otherwise the highlight would wait for the next move of the
    // cursor.
    if (state)
        blockHighlight_->highlight();
    else
        blockHighlight_->clear();
    update();
    _synchronizeAction(&Actions::blockHighlight);
}

void TextEditor::_toggleOverwriteMode()
{
    Debug::entry();
    setOverwriteMode(!overwriteMode());
    // The mode is read again after the switch, so the flag is on when typing now overwrites.
    _publishModifier(MODIFIER_INSERT, overwriteMode());
}
