/*
 * Swaps the state of a reference point row with the state kept in the command, so one _exchange()
 * serves both undo and redo. Each call reads the row through _pointOfRow() before writing to it,
 * since the write would destroy what has to be kept.
 */
#include "app/undo/RefPointCommands.h"

#include "app/window/MainWindow.h"
#include "digitizer/view/RefPointPanel.h"

#include <utility>

RefPointCommand::RefPointCommand(MainWindow* window, int row, const QString& text)
    : UndoCommand(window, text), row_(row)
{
}

std::optional<RefPoint> RefPointCommand::_pointOfRow(const MainWindow& window) const
{
    const RefPointPanel& panel = window.refPointPanel();
    return panel.isSet(row_) ? std::optional(panel.point(row_)) : std::nullopt;
}

RefPointRemovedCommand::RefPointRemovedCommand(MainWindow* window, int row)
    : RefPointCommand(window, row, tr("Remove Reference Point"))
{
}

void RefPointRemovedCommand::_exchange(MainWindow& window)
{
    // At the first redo held_ is empty, so the row is cleared and its point kept. Undo finds a
    // point in held_ and puts it back, keeping whatever the row holds by then.
    if (const std::optional<RefPoint> point = std::exchange(held_, _pointOfRow(window)))
        window.updateReferencePoint(row(), *point);
    else
        window.removeReferencePoint(row());
}

RefPointChangedCommand::RefPointChangedCommand(MainWindow* window, int row, const RefPoint& oldPoint,
                                               const RefPoint& newPoint)
    : RefPointCommand(window, row, tr("Edit Reference Point")),
      oldPoint_(oldPoint),
      newPoint_(newPoint),
      heldPosition_(newPoint.global())
{
}

void RefPointChangedCommand::_exchange(MainWindow& window)
{
    if (std::optional<RefPoint> point = _pointOfRow(window)) {
        point->setGlobal(std::exchange(heldPosition_, point->global()));
        window.updateReferencePoint(row(), *point);
    }
}

bool RefPointChangedCommand::mergeWith(const QUndoCommand* other)
{
    const auto& next = static_cast<const RefPointChangedCommand&>(*other);
    if (next.row() != row() || next.oldPoint_ != newPoint_ || !canMerge(next))
        return false;

    // heldPosition_ stays as it is: after moves from x = 10 to 12 to 15 it still holds 10, so undo
    // restores 10 and keeps 15 for redo.
    setTime(next.time());
    newPoint_ = next.newPoint_;
    return true;
}
