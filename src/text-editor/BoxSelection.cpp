// The rectangle of a box selection: its configuration, states and geometry.

#include "text-editor/BoxSelection.h"

#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "text-editor/TextEditor.h"

#include <QFontInfo>

#include <algorithm>

namespace {

/// Around the rectangle, for its offset and its outline.
constexpr QMargins PaintedMargins(2, 2, 3, 3);

} // namespace

BoxSelection::BoxSelection(TextEditor* editor) : Counter("BoxSelection"), editor_(editor)
{
    Debug::entry();
    updateConfiguration();
}

void BoxSelection::updateConfiguration()
{
    Debug::entry();
    color_ = editor_->palette().color(QPalette::Active, QPalette::Highlight);

    // The option is a percentage: 40 gives an alpha of 0.4, and values outside 0 to 100 are
    // brought to the nearer end.
    const double percent = std::clamp(XmlOptions::get().get<double>(Setting::BOX_SELECTION_ALPHA), 0.0, 100.0);
    QColor fill = color_;
    fill.setAlphaF(float(percent / 100));
    brush_ = QBrush(fill);

    // checkEnabled() returns at once while this is true, so it must be reset for the font and the
    // colour to be tested again.
    enabled_ = false;
    checkEnabled();
}

bool BoxSelection::checkEnabled()
{
    Debug::entry();
    if (enabled_)
        return true;

    enabled_ = QFontInfo(editor_->font()).fixedPitch() && color_.isValid();
    Debug::line(1, "BoxSelection::updateConfiguration - isEnabled: ", int(enabled_));
    if (enabled_)
        grid_ = CharacterGrid::of(editor_->font());
    return enabled_;
}

// Empty in any state but FINISHED. cursorList(), toString(), fill() and _convert() rely on that
// instead of testing the state themselves.
QList<TextRange> BoxSelection::ranges() const
{
    return state_ == FINISHED ? grid_.rangesOf(_cells(), *editor_->document()) : QList<TextRange>();
}

BoxSelection::CursorList BoxSelection::cursorList() const
{
    CursorList cursors(_cells().firstColumn, _cells().columnCount);
    for (const TextRange& range : ranges())
        cursors.append(range.cursorIn(editor_->document()));
    return cursors;
}

bool BoxSelection::start(const QPoint& point)
{
    Debug::entry();
    if (state_ != EMPTY)
        return false;

    // The editor's font can change without a change of the settings.
    grid_ = CharacterGrid::of(editor_->font());
    // The corners are kept in document coordinates, so scrolling does not move them over the text.
    // With both at the same point the rectangle has one row and no column.
    begin_ = end_ = editor_->fromViewport(point);
    _updateRect();
    _moveTextCursor();
    state_ = STARTED;
    return true;
}

bool BoxSelection::update(const QPoint& point)
{
    Debug::entry();
    if (state_ != STARTED)
        return false;

    // Must be worked out before the view scrolls, since scrolling changes which point of the
    // document lies under the mouse.
    end_ = editor_->fromViewport(point);
    _updateRect();
    _moveTextCursor();
    _scrollTowards(point);
    return true;
}

bool BoxSelection::finish(const QPoint& point)
{
    Debug::entry();
    // Takes the last position of the mouse, and also rejects the call if no selection was started.
    if (!update(point))
        return false;

    // Must come before the next two calls: in another state ranges() is empty and toClipboard()
    // refuses.
    state_ = FINISHED;
    _traceLines();
    toClipboard(QClipboard::Selection);
    return true;
}

bool BoxSelection::clear()
{
    Debug::entry();
    if (state_ != FINISHED)
        return false;

    _reset();
    return true;
}

void BoxSelection::synchronize(const BoxSelection& other)
{
    Debug::entry();
    if (!checkEnabled())
        return;

    // From here on the editor's own selection is gone, whatever its state, even if the other one
    // is empty.
    _reset();
    if (other.state_ == EMPTY)
        return;

    begin_ = other.begin_;
    end_ = other.end_;
    state_ = other.state_;
    // The rectangle is not copied but calculated with this editor's own grid.
    _updateRect();
}

void BoxSelection::_reset()
{
    // Needs the old rectangle, so it comes before `rect_` is emptied.
    _repaint();
    state_ = EMPTY;
    begin_ = end_ = QPoint();
    rect_ = QRect();
}

void BoxSelection::_updateRect()
{
    Debug::entry();
    // Repaints the old area, to erase it, and after the change the new one.
    _repaint();
    rect_ = grid_.rectOf(_cells());
    _repaint();
}

void BoxSelection::_repaint() const
{
    editor_->viewport()->update(editor_->toViewport(rect_ + PaintedMargins));
}

/// Puts the text cursor at the moving corner. On a short line it lands far left of that, and the view must not follow.
void BoxSelection::_moveTextCursor() const
{
    // Passing the same corner twice gives the cell that contains it. The cell's pointAt() lies in
    // the middle of the row, so the cursor does not slip to a neighbouring line.
    const CharacterGrid::Cells corner = grid_.cellsBetween(end_, end_);
    const QPoint offset = editor_->scrollOffset();
    editor_->setTextCursor(editor_->cursorForPosition(grid_.pointAt(corner.firstColumn, corner.firstRow) - offset));
    // Setting a text cursor can scroll the view to make it visible, so the earlier offset is put
    // back.
    editor_->setScrollOffset(offset);
}

void BoxSelection::_scrollTowards(const QPoint& point) const
{
    const QSize size = editor_->viewport()->size();
    // Inside the viewport this is the point itself, and the view stays. With a height of 300 and a
    // point at y = 320 the nearest y is 300, and the view scrolls down by 20.
    const QPoint nearest(std::clamp(point.x(), 0, size.width()), std::clamp(point.y(), 0, size.height()));
    editor_->setScrollOffset(editor_->scrollOffset() + point - nearest);
}

void BoxSelection::_traceLines() const
{
    if (!Debug::isShown(1))
        return;

    Debug::trace("BoxSelection::_store.\n");
    const CharacterGrid::Cells cells = _cells();
    Debug::line(1, "BoxSelection::_store - [", cells.firstColumn, ",", cells.columnCount, ",", cells.rowCount, "]");

    const QRect rect = editor_->toViewport(rect_);
    // The middle of the first row, in viewport coordinates; each further line is one line height
    // below.
    int y = rect.top() + lineHeight() / 2;
    for (const TextRange& range : ranges()) {
        Debug::line(1, "BoxSelection::_store - begin: (", rect.left(), ",", y, ") end: (", rect.right(), ",", y, ")");
        Debug::line(1, "BoxSelection::_store - begin: ", range.start, " end: ", range.end);
        y += lineHeight();
    }
}
