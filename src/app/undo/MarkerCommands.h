#pragma once

#include "app/markers/MarkerEdit.h"
#include "app/undo/UndoCommand.h"

#include <optional>

/// A change to the markers of one set, which it makes the current one.
///
/// Only the first redo is particular to a command. From then on undo and redo are the same step: apply the edit that
/// the last step returned.
class MarkerCommand : public UndoCommand
{
public:
    int dataSet() const { return dataSet_; }
    /// The row that the marker is to have, or -1 for the one that it had.
    int row() const { return row_; }
    void setRow(int row) { row_ = row; }

protected:
    MarkerCommand(MainWindow* window, int dataSet, const QString& text);

    /// Makes the change, and returns the edit that takes it back.
    virtual MarkerEdit _perform(MainWindow& window) = 0;

private:
    void _redo(MainWindow& window) final;
    void _undo(MainWindow& window) final;

    int dataSet_;
    int row_ = -1;
    std::optional<MarkerEdit> nextEdit_;
};

/// Appends a marker, or replaces the one at its position.
class MarkerAddedCommand : public MarkerCommand
{
public:
    MarkerAddedCommand(MainWindow* window, int dataSet, const RefPoint& marker);
    int id() const override { return MarkerAdded; }

private:
    MarkerEdit _perform(MainWindow& window) override;

    RefPoint marker_;
};

/// Undo puts the marker back at its row, or at the row given.
class MarkerRemovedCommand : public MarkerCommand
{
public:
    MarkerRemovedCommand(MainWindow* window, int dataSet, const RefPoint& marker);
    MarkerRemovedCommand(MainWindow* window, int dataSet, int row, const RefPoint& marker);
    int id() const override { return MarkerRemoved; }

private:
    MarkerEdit _perform(MainWindow& window) override;

    RefPoint marker_;
};

/// Changes of one marker in quick succession merge, so that a drag is one step.
class MarkerChangedCommand : public MarkerCommand
{
public:
    MarkerChangedCommand(MainWindow* window, int dataSet, const RefPoint& oldMarker, const RefPoint& newMarker);
    int id() const override { return MarkerChanged; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    MarkerEdit _perform(MainWindow& window) override;

    RefPoint oldMarker_;
    RefPoint newMarker_;
};

/// Changes any number of markers as one step, with one refresh.
class MarkersEditedCommand : public MarkerCommand
{
public:
    MarkersEditedCommand(MainWindow* window, int dataSet, const MarkerEdit& edit, const QString& text);

private:
    MarkerEdit _perform(MainWindow& window) override;

    MarkerEdit edit_;
};
