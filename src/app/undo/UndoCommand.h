#pragma once

#include "foundation/Counter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTime>
#include <QUndoCommand>

class MainWindow;

/// An undoable edit in the main window. It does nothing once the window is gone.
///
/// A command does not trust its maker to know what an edit overwrites. Each time that it acts, it keeps what was really
/// there, and puts just that back the next time.
class UndoCommand : public QUndoCommand, private Counter
{
    Q_DECLARE_TR_FUNCTIONS(UndoCommand)

public:
    /// The values of id(): the stack offers a command for merging only to one of its own kind.
    enum Kind {
        MarkerAdded,
        MarkerRemoved,
        MarkerChanged,
        MarkersMovedUp,
        MarkersMovedDown,
        RefPointChanged,
        RefPointRemoved
    };

    void redo() final;
    void undo() final;

    MainWindow* mainWindow() const;

    /// The time of day when the command was made, or the last one that merged into it.
    const QTime& time() const { return time_; }
    void setTime(const QTime& time) { time_ = time; }
    /// True when the other command followed this one within the double-click interval.
    bool canMerge(const UndoCommand& other) const;

protected:
    UndoCommand(MainWindow* window, const QString& text);

    virtual void _redo(MainWindow& window) = 0;
    virtual void _undo(MainWindow& window) = 0;

private:
    QPointer<MainWindow> window_;
    QTime time_ = QTime::currentTime();
};
