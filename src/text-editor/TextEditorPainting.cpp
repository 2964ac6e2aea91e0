// What a text editor paints beside and beneath its text.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"
#include "text-editor/LineNumberDisplay.h"
#include "text-editor/TextBlockData.h"
#include "text-editor/TextEditorMarginWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <utility>

namespace {

/// Between the viewport and a scroll bar.
constexpr int ScrollBarGap = 2;

/// Half of each colour, or all of the only valid one.
QColor mixed(const QColor& first, const QColor& second)
{
    // If neither colour is valid the result is invalid too, and _paintBackgrounds() then fills
    // nothing.
    if (!first.isValid() || !second.isValid())
        return first.isValid() ? first : second;
    // Whole numbers, rounded down: red 255 and red 100 give 355 / 2 = 177.
    return {(first.red() + second.red()) / 2, (first.green() + second.green()) / 2, (first.blue() + second.blue()) / 2,
            (first.alpha() + second.alpha()) / 2};
}

} // namespace

QPoint TextEditor::scrollOffset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// A scroll bar cuts a value to its range, so the layout must be complete before a large offset can
// be restored.
void TextEditor::setScrollOffset(const QPoint& offset)
{
    horizontalScrollBar()->setValue(offset.x());
    verticalScrollBar()->setValue(offset.y());
}

void TextEditor::setBackground(QTextBlock block, const QColor& color)
{
    Debug::entry();
    if (block.isValid() && TextBlockData::attachedTo(block).setBackground(color))
        _repaintBlock(block);
}

void TextEditor::clearBackground(QTextBlock block)
{
    Debug::entry();
    // A block without data has no background to clear, and none is attached for it. An invalid
    // colour stands for no background.
    if (TextBlockData* data = TextBlockData::of(block); data && data->setBackground(QColor()))
        _repaintBlock(block);
}

void TextEditor::clearAllBackgrounds()
{
    Debug::entry();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        clearBackground(block);
}

/// In every editor of the document, and without laying the text out again.
void TextEditor::_repaintBlock(const QTextBlock& block)
{
    if (!updatesEnabled())
        return;

    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    QRectF band = layout->blockBoundingRect(block);
    // The layout's rectangle may be narrower than the painted background, so the band is widened
    // to cover any viewport.
    band.setLeft(0);
    band.setWidth(QWIDGETSIZE_MAX);
    // This is the signal by which a layout asks for repainting, and each editor that shows the
    // document listens to it.
    emit layout->update(band);
}

void TextEditor::paintEvent(QPaintEvent* event)
{
    {
        // Backgrounds and box go beneath the text, so they are painted before the base class runs.
        // The inner block ends this painter first, because the base class opens its own on the
        // same viewport.
        QPainter painter(viewport());
        painter.setClipRect(event->rect());
        // From here on the painter takes document coordinates. The clip was set before, while the
        // exposed rectangle still fitted the painter's coordinates.
        painter.translate(-scrollOffset());
        _paintBackgrounds(painter, event->rect());

        if (boxSelection_.state() != BoxSelection::EMPTY) {
            painter.setPen(boxSelection_.color());
            painter.setBrush(boxSelection_.brush());
            painter.drawRect(boxSelection_.rect().translated(CharacterGrid::TextOffset));
        }
    }
    QTextEdit::paintEvent(event);
}

/// Also keeps the band in the margin beside the current paragraph.
void TextEditor::_paintBackgrounds(QPainter& painter, const QRect& exposed)
{
    // The loop runs over the paragraphs in the exposed area only. If the last exposed position is
    // 120 and paragraphs begin at 0, 80 and 130, it stops before the third.
    const int last = cursorForPosition(exposed.bottomRight()).position();
    QRect currentBand;
    for (QTextBlock block = cursorForPosition(exposed.topLeft()).block(); block.isValid() && block.position() <= last;
         block = block.next()) {
        const TextBlockData* data = TextBlockData::of(block);
        if (!data)
            continue;

        QRectF rect = document()->documentLayout()->blockBoundingRect(block);
        rect.setLeft(0);
        // The painter is shifted left by the scroll offset, so the width makes up for it: a
        // viewport of 600 scrolled by 150 needs 750 to be filled up to its right edge.
        rect.setWidth(viewport()->width() + scrollOffset().x());

        QColor color = data->background();
        if (data->hasFlag(TextBlockData::CURRENT_BLOCK) && _showsBlockHighlight()) {
            color = mixed(color, palette().color(QPalette::AlternateBase));
            currentBand = QRect(0, int(rect.top()), marginWidget_->width(), int(rect.height()));
        }
        if (color.isValid())
            painter.fillRect(rect, color);
    }

    // A paint may expose only part of the viewport. If it neither meets the current paragraph nor
    // touches the old band, finding no band means nothing, and the old one is kept. If it covers
    // the old band and finds none, the band is cleared. The margin is repainted only when the
    // rectangle differs.
    const QRect oldBand = toViewport(_marginRect());
    const bool coversOldBand = oldBand.top() <= exposed.bottom() && oldBand.bottom() >= exposed.top();
    if ((currentBand.isValid() || coversOldBand) && _setMarginRect(currentBand))
        marginWidget_->setDirty();
}

void TextEditor::paintMargin(QPainter& painter)
{
    // The visible height inside the frame. An editor 400 high with a frame of 1 and a scroll bar
    // of 15 leaves 400 - 2 - 17 = 381.
    int height = this->height() - 2 * frameWidth();
    if (horizontalScrollBar()->isVisible())
        height -= horizontalScrollBar()->height() + ScrollBarGap;

    const int top = scrollOffset().y();
    // Intersecting keeps whatever clip the caller's painter already has. The clip is set before
    // the shift, so it stays fixed to the margin while the contents follow the vertical scroll
    // offset.
    painter.setClipRect(QRect(0, 0, leftMargin_, height), Qt::IntersectClip);
    painter.translate(0, -top);

    if (_showsBlockHighlight() && _marginRect().isValid())
        painter.fillRect(_marginRect(), palette().color(QPalette::AlternateBase));

    const QColor foreground = marginWidget_->palette().color(QPalette::WindowText);
    // The line takes the last pixel column of the margin. It starts at the scroll offset because
    // the painter is already shifted up by that amount.
    if (marginWidget_->drawVerticalLine())
        painter.fillRect(QRect(leftMargin_ - 1, top, 1, height), QBrush(foreground, Qt::Dense4Pattern));

    painter.setPen(foreground);
    if (_showsLineNumbers())
        lineNumberDisplay_->paint(painter);
}

void TextEditor::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    // Viewport margins only leave room free; the widget that fills the room has to be placed by
    // hand after each resize.
    marginWidget_->setGeometry(QRect(contentsRect().topLeft(), QSize(leftMargin_, contentsRect().height())));

    // A new width wraps paragraphs differently and so moves the line numbers. A new height, or any
    // size without wrapping, leaves them where they are.
    if (hasLineNumberDisplay() && lineWrapMode() != NoWrap && event->size().width() != event->oldSize().width())
        lineNumberDisplay_->needUpdate();
}

void TextEditor::scrollContentsBy(int dx, int dy)
{
    // The margin does not move sideways, so a horizontal scroll needs no repaint of it.
    if (dy != 0)
        marginWidget_->setDirty();
    QTextEdit::scrollContentsBy(dx, dy);
}

bool TextEditor::_showsLineNumbers() const
{
    // The check for the action comes first, before the pointer to it is used. A hidden action
    // counts as switched off even if it is checked.
    return hasShowLineNumberAction() && actions_.showLineNumbers->isChecked() && actions_.showLineNumbers->isVisible();
}

bool TextEditor::_showsBlockHighlight() const
{
    return actions_.blockHighlight->isEnabled() && actions_.blockHighlight->isChecked();
}

void TextEditor::_updateMargin()
{
    Debug::entry();
    _setLeftMargin(_showsLineNumbers() ? lineNumberDisplay_->width() : 0);
}

// Returns whether the margin changed. The widget keeps its height here, which resizeEvent() sets.
bool TextEditor::_setLeftMargin(int margin)
{
    Debug::line(1, "TextEditor::_setLeftMargin - margin: ", margin);
    if (margin == leftMargin_)
        return false;

    leftMargin_ = margin;
    setViewportMargins(margin, 0, 0, 0);
    marginWidget_->resize(margin, marginWidget_->height());
    return true;
}

void TextEditor::_blockCountChanged(int count)
{
    Debug::entry();
    // updateWidth() is asked before the visibility, so the width stays current while the numbers
    // are hidden and is right when _updateMargin() next reads it.
    if (hasLineNumberDisplay() && lineNumberDisplay_->updateWidth(count) && _showsLineNumbers()) {
        _updateMargin();
        update();
    }
}

bool TextEditor::_setMarginRect(const QRect& rect)
{
    // Stores the new rectangle and compares it with the one it replaces, so the result tells
    // whether the band changed.
    return std::exchange(marginRect_, rect) != rect;
}
