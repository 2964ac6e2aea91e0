#pragma once

#include <QList>
#include <QString>

/// Collects samples of each piece of work and of its floor, and compares their medians.
class Report
{
public:
    /// Odd, so that a median is one of the samples.
    static constexpr int Rounds = 11;

    struct Row
    {
        QString work;
        QString floor;
        double limit; ///< the most that the work may cost, in floors
        QString unit = "ms";
    };

    static double median(QList<double> samples);

    /// Rows with the same work are one row.
    void add(const Row& row, double work, double floor);

    /// A table, with the rows in the order of their first samples.
    QString toMarkdown() const;

private:
    struct Entry
    {
        Row row;
        QList<double> work = {};
        QList<double> floor = {};
    };

    QList<Entry> entries_;
};
