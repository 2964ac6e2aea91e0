/*
 * Gathers pairs of samples under the name of their work and prints one table line for each name,
 * with the ratio of the two medians held against the row's limit.
 */
#include "Report.h"

#include <algorithm>

namespace {

QString amount(double value, const QString& unit)
{
    return QString::number(value, 'f', value < 100 ? 1 : 0) + ' ' + unit;
}

} // namespace

double Report::median(QList<double> samples)
{
    // Sorts its own copy. Of 11 samples it takes the one at index 5; there must be at least one.
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

void Report::add(const Row& row, double work, double floor)
{
    // The first call for a name fixes the floor's name, the limit and the unit; later calls add
    // only samples.
    const auto found = std::ranges::find(entries_, row.work, [](const Entry& entry) { return entry.row.work; });
    Entry& entry = found != entries_.end() ? *found : entries_.emplaceBack(Entry{row});
    entry.work << work;
    entry.floor << floor;
}

QString Report::toMarkdown() const
{
    QString table = "| Work | Median | Floor | Its median | Ratio | At most | Met |\n"
                    "|---|--:|---|--:|--:|--:|---|\n";
    for (const auto& [row, work, floor] : entries_) {
        const double ratio = median(work) / median(floor);
        table +=
            QString("| %1 | %2 | %3 | %4 | %5 × | %6 × | %7 |\n")
                .arg(row.work, amount(median(work), row.unit), row.floor, amount(median(floor), row.unit),
                     QString::number(ratio, 'f', 2), QString::number(row.limit), ratio <= row.limit ? "yes" : "**no**");
    }
    return table;
}
