/*
 * Numbers the paragraphs of an editor's document and draws the numbers of those in view. Changes
 * only mark the numbers as stale, and the next paint rebuilds the list before it draws. The width
 * is kept apart from this: it follows the count handed to updateWidth(), and paint() aligns the
 * numbers to its right edge.
 */
#include "text-editor/LineNumberDisplay.h"

#include "foundation/Debug.h"
#include "text-editor/TextEditor.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

namespace {

constexpr int LeftPadding = 6;
constexpr int RightPadding = 8;

} // namespace

LineNumberDisplay::LineNumberDisplay(TextEditor* editor)
    : QObject(editor), Counter("LineNumberDisplay"), editor_(editor)
{
    Debug::entry();
    connect(&editor_->wrapModeAction(), &QAction::toggled, this, &LineNumberDisplay::needUpdate);
    _connectDocument();
}

LineNumberDisplay::~LineNumberDisplay()
{
    Debug::entry();
}

bool LineNumberDisplay::updateWidth(int count)
{
    Debug::entry();
    const int width = LeftPadding + editor_->fontMetrics().horizontalAdvance(QString::number(count)) + RightPadding;
    if (width == width_)
        return false;

    width_ = width;
    Debug::line(1, "LineNumberDisplay::updateWidth - count: ", count, " new_width: ", width);
    return true;
}

void LineNumberDisplay::paint(QPainter& painter)
{
    const QTextDocument* document = editor_->document();
    // The sizes are compared as well, because the drawing below needs an entry for each paragraph
    // even where no signal has set the flag.
    if (needUpdate_ || lineNumbers_.size() != document->blockCount())
        _numberParagraphs();

    const int bottom = editor_->scrollOffset().y() + editor_->contentsRect().height();
    const int lineSpacing = editor_->fontMetrics().lineSpacing();
    // Starting with the paragraph at the viewport's top left corner spares a walk through all the
    // text above it.
    for (QTextBlock block = editor_->cursorForPosition({0, 0}).block(); block.isValid(); block = block.next()) {
        const int top = int(document->documentLayout()->blockBoundingRect(block).top());
        if (top > bottom)
            break;
        if (block.isVisible())
            painter.drawText(QRect(0, top, width_ - RightPadding, lineSpacing), Qt::AlignRight | Qt::AlignTop,
                             QString::number(lineNumbers_.at(block.blockNumber())));
    }
}

void LineNumberDisplay::clear()
{
    Debug::entry();
    lineNumbers_.clear();
    needUpdate();
}

void LineNumberDisplay::synchronize(const LineNumberDisplay& other)
{
    Debug::entry();
    lineNumbers_ = other.lineNumbers_;
    needUpdate_ = other.needUpdate_;
    width_ = other.width_;
    _connectDocument();
}

void LineNumberDisplay::_connectDocument()
{
    const QTextDocument* document = editor_->document();
    // A unique connection makes it harmless to connect again to a document that is already
    // connected.
    connect(document, &QTextDocument::blockCountChanged, this, &LineNumberDisplay::needUpdate, Qt::UniqueConnection);
    connect(document, &QTextDocument::contentsChanged, this, &LineNumberDisplay::_contentsChanged,
            Qt::UniqueConnection);
}

void LineNumberDisplay::_contentsChanged()
{
    // Without wrapping, an edit that keeps the number of paragraphs does not make the numbers
    // stale.
    if (editor_->lineWrapMode() != QTextEdit::NoWrap)
        needUpdate();
}

void LineNumberDisplay::_numberParagraphs()
{
    lineNumbers_.clear();
    int lineNumber = 1;
    for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next()) {
        lineNumbers_.append(lineNumber);
        // Paragraphs that stand for 1, 3 and 1 lines get the numbers 1, 2 and 5.
        lineNumber += editor_->blockCount(block);
    }
    needUpdate_ = false;
}
