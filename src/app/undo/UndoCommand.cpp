/*
 * Passes the undo stack's calls on to the hooks _redo() and _undo() while the window exists, so
 * that subclasses get a reference and need no null check.
 */
#include "app/undo/UndoCommand.h"

#include "app/window/MainWindow.h"

#include <QApplication>

UndoCommand::UndoCommand(MainWindow* window, const QString& text)
    : QUndoCommand(text), Counter("UndoCommand"), window_(window)
{
}

void UndoCommand::redo()
{
    if (window_)
        _redo(*window_);
}

void UndoCommand::undo()
{
    if (window_)
        _undo(*window_);
}

MainWindow* UndoCommand::mainWindow() const
{
    return window_;
}

bool UndoCommand::canMerge(const UndoCommand& other) const
{
    return time_.msecsTo(other.time_) < QApplication::doubleClickInterval();
}
