/*
 * Keeps a "current" flag in the block data of the document, where all editors of that document
 * find it. A call of highlight() drops an outdated flag and starts a short timer; further calls
 * start it afresh, so the flag is set only when the calls pause. After each change of the flags,
 * the viewports of the editor and its partners are repainted.
 */
#include "text-editor/BlockHighlight.h"

#include "foundation/Debug.h"
#include "text-editor/TextBlockData.h"
#include "text-editor/TextEditor.h"

#include <QTimerEvent>

namespace {

constexpr int RestMilliseconds = 50;

} // namespace

BlockHighlight::BlockHighlight(TextEditor* editor) : QObject(editor), Counter("BlockHighlight"), editor_(editor)
{
    Debug::entry();
}

BlockHighlight::~BlockHighlight()
{
    Debug::entry();
}

void BlockHighlight::clear()
{
    // As long as the cursor moves within its marked paragraph, the mark stays and nothing
    // flickers. Once the highlight is disabled, even that mark goes.
    if (cleared_ || (enabled_ && _cursorIsMarked()))
        return;

    _removeMarks();
    _updateEditors();
}

void BlockHighlight::highlight()
{
    if (!enabled_)
        return;

    clear();
    timer_.start(RestMilliseconds, this);
}

void BlockHighlight::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId())
        return QObject::timerEvent(event);

    // A QBasicTimer fires repeatedly until it is stopped.
    timer_.stop();
    // The highlight may have been disabled while the timer ran.
    if (enabled_)
        _highlight();
}

bool BlockHighlight::_cursorIsMarked() const
{
    const TextBlockData* data = TextBlockData::of(editor_->textCursor().block());
    return data && data->hasFlag(TextBlockData::CURRENT_BLOCK);
}

void BlockHighlight::_highlight()
{
    // The mark may be there already, set by another editor of the document.
    if (!_cursorIsMarked()) {
        _removeMarks();
        TextBlockData::attachedTo(editor_->textCursor().block()).setFlag(TextBlockData::CURRENT_BLOCK, true);
        _updateEditors();
    }
    // Set even if another editor made the mark; otherwise clear() would return early here and
    // leave that mark in place.
    cleared_ = false;
}

void BlockHighlight::_removeMarks()
{
    // Visits every paragraph of the document, which is why clear() first asks `cleared_`.
    for (QTextBlock block = editor_->document()->begin(); block.isValid(); block = block.next()) {
        if (TextBlockData* data = TextBlockData::of(block))
            data->setFlag(TextBlockData::CURRENT_BLOCK, false);
    }
    cleared_ = true;
}

void BlockHighlight::_updateEditors()
{
    editor_->viewport()->update();
    for (TextEditor* partner : editor_->partners())
        partner->viewport()->update();
}
