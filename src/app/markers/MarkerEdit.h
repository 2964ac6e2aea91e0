#pragma once

#include "digitizer/data/RefPoint.h"

#include <QList>

/// A change to one marker set, of any number of markers.
///
/// Markers are named by RefPoint::id(), since two can share a position and sorting changes their rows.
struct MarkerEdit
{
    struct Insertion
    {
        RefPoint marker;
        /// The row that the marker has after the edit. One that is negative or past the end appends.
        int row = -1;
    };

    /// Each takes the place of the marker that has its id.
    QList<RefPoint> replaced = {};
    QList<RefPoint::Id> removed = {};
    /// In the order of their rows. A marker without an id gets a new one.
    QList<Insertion> inserted = {};

    bool isEmpty() const { return replaced.isEmpty() && removed.isEmpty() && inserted.isEmpty(); }

    /// Changes the set in one pass, skipping ids that it does not hold.
    ///
    /// Returns the edit that takes the change back. That one is recorded from what the set really held, so it restores
    /// every field and row, and gives this edit back in its turn.
    MarkerEdit applyTo(QList<RefPoint>& markers) const;
};
