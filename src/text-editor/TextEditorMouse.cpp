// A text editor and the mouse: multiple clicks, and drawing and dragging a rectangular selection.

#include "text-editor/TextEditor.h"

#include "foundation/Debug.h"
#include "text-editor/MultipleClickCounter.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

// Interval at which _extendBox() lets timerEvent() repeat a drag step while the pointer is outside
// the viewport.
constexpr int AutoScrollMilliseconds = 100;

// The values are click counts, as mousePressEvent() gets them from the counter. A count outside 1
// to 4 matches no case there and does nothing.
enum Clicks : unsigned int { SingleClick = 1, WordClick = 2, LineClick = 3, TextClick = 4 };

} // namespace

void TextEditor::clearBoxSelection()
{
    // Followers and copyAvailable() hear of it only if clear() returns true, so this can be called
    // when there may be no box.
    if (boxSelection_.clear())
        _boxChanged();
}

void TextEditor::mousePressEvent(QMouseEvent* event)
{
    Debug::entry();
    if (event->button() != Qt::LeftButton) {
        QTextEdit::mousePressEvent(event);
        // The release pastes at the cursor.
        if (event->button() == Qt::MiddleButton)
            setTextCursor(cursorForPosition(event->pos()));
        return;
    }

    // The counter gets a position in the text, not a point on the screen. For counts of 2 to 4 the
    // event stops here and the base class never learns of the press, which the move and release
    // handlers have to allow for.
    clickCounter_->increment(cursorForPosition(event->pos()).position());
    switch (clickCounter_->count()) {
    case SingleClick:
        return _handleSingleClick(event);
    case WordClick:
        return selectWord();
    case LineClick:
        return selectLine();
    case TextClick:
        selectAll();
        _synchronizeSelection();
        return _updateClipboard();
    }
}

// Qt sends the second press of a quick pair as a double click instead of a press. Counting it as a
// press lets four quick clicks reach 1, 2, 3 and 4.
void TextEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    Debug::entry();
    if (event->button() == Qt::LeftButton)
        mousePressEvent(event);
    else
        QTextEdit::mouseDoubleClickEvent(event);
}

void TextEditor::mouseMoveEvent(QMouseEvent* event)
{
    Debug::entry(2);
    const QPoint point = event->pos();
    if (event->buttons() == Qt::LeftButton) {
        // A box being drawn comes first, so letting go of Control in the middle of the drag does
        // not end it.
        if (boxSelection_.state() == BoxSelection::STARTED)
            return _extendBox(point);
        if (event->modifiers() == Qt::ControlModifier && viewport()->rect().contains(point) &&
            boxSelection_.checkEnabled())
            return _startBox(point);
        // dragStart_ comes from the press inside the box. With a start distance of 10, going from
        // (20, 20) to (26, 25) makes 6 + 5 = 11 and starts the drag.
        if (_hasBox() && (point - dragStart_).manhattanLength() > QApplication::startDragDistance())
            return _dragBox();

        // The base class sees neither this press nor its release, and would never stop scrolling.
        if (clickCounter_->count() > SingleClick)
            return;
    }

    // The base class puts the selection on the clipboard when the button is released.
    const QScopedValueRollback inFlux(selectionInFlux_, true);
    QTextEdit::mouseMoveEvent(event);
}

void TextEditor::mouseReleaseEvent(QMouseEvent* event)
{
    Debug::entry();
    autoScrollTimer_.stop();

    if (event->button() == Qt::MiddleButton) {
        Debug::trace("TextEditor::mouseReleaseEvent - middle mouse button.\n");
        clearBoxSelection();
    } else if (event->button() == Qt::LeftButton) {
        // If no box was being finished, a box that still exists was clicked without being dragged
        // away, and the click removes it.
        if (boxSelection_.finish(event->pos()))
            _boxChanged();
        else if (_hasBox())
            clearBoxSelection();
        else if (clickCounter_->count() > SingleClick)
            return event->ignore();
    }
    QTextEdit::mouseReleaseEvent(event);
}

void TextEditor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != autoScrollTimer_.timerId())
        return QTextEdit::timerEvent(event);

    // A pointer that rests outside the viewport sends no events, so the timer makes a move from
    // its present place. The left button is given as held, because mouseMoveEvent() extends the
    // box only then.
    const QPoint pointer = QCursor::pos();
    QMouseEvent move(QEvent::MouseMove, viewport()->mapFromGlobal(pointer), pointer, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    mouseMoveEvent(&move);
}

void TextEditor::_handleSingleClick(QMouseEvent* event)
{
    const QPoint point = event->pos();
    // A press inside the box keeps it, since a drag may follow. Any other single click removes it
    // before a new box or a normal selection begins.
    if (event->modifiers() == Qt::NoModifier && _hasBox() && boxSelection_.rect().contains(fromViewport(point))) {
        dragStart_ = point;
    } else {
        clearBoxSelection();
        if (event->modifiers() == Qt::ControlModifier && boxSelection_.checkEnabled())
            return _startBox(point);
    }
    QTextEdit::mousePressEvent(event);
}

void TextEditor::_startBox(const QPoint& point)
{
    boxSelection_.start(point);
    _boxChanged();
}

void TextEditor::_extendBox(const QPoint& point)
{
    boxSelection_.update(point);
    _boxChanged();

    // An active timer is left alone: starting it again would begin its interval anew, and a
    // pointer in steady motion could keep it from ever firing.
    if (viewport()->rect().contains(point))
        autoScrollTimer_.stop();
    else if (!autoScrollTimer_.isActive())
        autoScrollTimer_.start(AutoScrollMilliseconds, this);
}

void TextEditor::_dragBox()
{
    auto* drag = new QDrag(this);
    drag->setMimeData(boxSelection_.createMimeData());
    // Returns when the drag has ended. Only copying is offered, so a drop target cannot ask for
    // the text to be moved.
    drag->exec(Qt::CopyAction);
}

void TextEditor::_boxChanged()
{
    _synchronizeBoxSelection();
    emit copyAvailable(_hasSelection());
}
