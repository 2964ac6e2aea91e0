/*
 * Gathers text over several calls of append() and hands it to the clipboard in one piece.
 */
#include "text-editor/RemoveLineBuffer.h"

#include "foundation/Debug.h"

#include <QClipboard>
#include <QGuiApplication>

RemoveLineBuffer::RemoveLineBuffer(QObject* parent) : QObject(parent), Counter("RemoveLineBuffer")
{
    Debug::entry();
}

void RemoveLineBuffer::append(const QString& text)
{
    Debug::entry();
    buffer_ += QString(text).replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

void RemoveLineBuffer::clear()
{
    // With nothing collected, the clipboard must keep what it holds instead of being overwritten
    // with an empty text.
    if (buffer_.isEmpty())
        return;

    Debug::entry();
    QGuiApplication::clipboard()->setText(buffer_);
    buffer_.clear();
}
