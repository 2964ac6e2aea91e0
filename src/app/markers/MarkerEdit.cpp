/*
 * Rebuilds a marker list in one pass and records the inverse edit on the way. The given list is
 * replaced only at the end.
 */
#include "app/markers/MarkerEdit.h"

#include <QHash>
#include <QSet>

MarkerEdit MarkerEdit::applyTo(QList<RefPoint>& markers) const
{
    const QSet<RefPoint::Id> removedIds(removed.begin(), removed.end());
    QHash<RefPoint::Id, const RefPoint*> replacements;
    for (const RefPoint& marker : replaced)
        replacements.insert(marker.id(), &marker);

    MarkerEdit inverse;
    QList<RefPoint> result;
    result.reserve(markers.size() + inserted.size());

    auto insertion = inserted.begin();
    const auto insertNext = [&] {
        result.append((insertion++)->marker);
        if (result.last().id() == RefPoint::NoId)
            result.last().renewId();
        // The id is recorded after a missing one was renewed, since the inverse finds the marker
        // by it.
        inverse.removed.append(result.last().id());
    };

    for (int row = 0; row < markers.size(); ++row) {
        // Rows count in the new list: to insert at row 1 of A, B, C, A is appended first, and the
        // new marker then goes before B.
        while (insertion != inserted.end() && insertion->row >= 0 && insertion->row <= result.size())
            insertNext();

        const RefPoint& marker = markers.at(row);
        // Removal is tested first, so it wins when an id is also to be replaced.
        if (removedIds.contains(marker.id())) {
            inverse.inserted.append({marker, row});
        } else if (const RefPoint* replacement = replacements.value(marker.id())) {
            inverse.replaced.append(marker);
            result.append(*replacement);
        } else {
            result.append(marker);
        }
    }
    while (insertion != inserted.end())
        insertNext();

    markers = std::move(result);
    return inverse;
}
