#pragma once

#include "app/undo/UndoCommand.h"
#include "digitizer/data/RefPoint.h"

#include <optional>

/// A change to one row of the reference point panel. Undo and redo both exchange what the command holds with what the
/// row holds, so that nothing typed or clicked in between is lost.
class RefPointCommand : public UndoCommand
{
public:
    int row() const { return row_; }

protected:
    RefPointCommand(MainWindow* window, int row, const QString& text);

    /// Empty while the row is not set.
    std::optional<RefPoint> _pointOfRow(const MainWindow& window) const;
    virtual void _exchange(MainWindow& window) = 0;

private:
    void _redo(MainWindow& window) final { _exchange(window); }
    void _undo(MainWindow& window) final { _exchange(window); }

    int row_;
};

class RefPointRemovedCommand : public RefPointCommand
{
public:
    RefPointRemovedCommand(MainWindow* window, int row);
    int id() const override { return RefPointRemoved; }

private:
    void _exchange(MainWindow& window) override;

    std::optional<RefPoint> held_;
};

/// Moves a reference point in the image; its graph coordinates stay what they are at that time. Moves of one point in
/// quick succession merge.
class RefPointChangedCommand : public RefPointCommand
{
public:
    RefPointChangedCommand(MainWindow* window, int row, const RefPoint& oldPoint, const RefPoint& newPoint);
    int id() const override { return RefPointChanged; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    void _exchange(MainWindow& window) override;

    RefPoint oldPoint_;
    RefPoint newPoint_;
    QPointF heldPosition_;
};
