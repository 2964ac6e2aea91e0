#pragma once

#include "app/undo/UndoCommand.h"
#include "digitizer/data/RefPoint.h"

class RefPointListWidget;

/// Moves markers by one row within their set. None of them may be at the end that they move to: only then does the
/// opposite move take it back.
class MarkersMovedCommand : public UndoCommand
{
protected:
    MarkersMovedCommand(MainWindow* window, int dataSet, const RefPoint::List& markers, const QString& text);

    void moveUp(MainWindow& window) const;
    void moveDown(MainWindow& window) const;

private:
    RefPointListWidget& _listShowingSet(MainWindow& window) const;

    int dataSet_;
    RefPoint::List markers_;
};

class MarkersMovedUpCommand : public MarkersMovedCommand
{
public:
    MarkersMovedUpCommand(MainWindow* window, int dataSet, const RefPoint::List& markers);
    int id() const override { return MarkersMovedUp; }

private:
    void _redo(MainWindow& window) override { moveUp(window); }
    void _undo(MainWindow& window) override { moveDown(window); }
};

class MarkersMovedDownCommand : public MarkersMovedCommand
{
public:
    MarkersMovedDownCommand(MainWindow* window, int dataSet, const RefPoint::List& markers);
    int id() const override { return MarkersMovedDown; }

private:
    void _redo(MainWindow& window) override { moveDown(window); }
    void _undo(MainWindow& window) override { moveUp(window); }
};
