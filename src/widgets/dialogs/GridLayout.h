#pragma once

#include "foundation/Counter.h"

#include <QGridLayout>
#include <QList>

/// A grid that fills itself row by row.
class GridLayout : public QGridLayout, private Counter
{
public:
    explicit GridLayout(QWidget* parent = nullptr);

    /// The number of cells in a row; until it is set, one. Forgets the column alignments.
    void setMaxCount(int count);

    /// For the widgets that are added to the column without an alignment and span no other column.
    void setColumnAlignment(int column, Qt::Alignment alignment);

    /// Adds the widget in the next cell.
    void addWidget(QWidget* widget, Qt::Alignment alignment = {});

    /// With these two, the next cell is the one behind the widget.
    void addWidget(QWidget* widget, int row, int column, Qt::Alignment alignment = {});
    void addWidget(QWidget* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment = {});

private:
    bool _boundCheck(int column) const { return column >= 0 && column < columnAlignments_.size(); }
    void _increment();

    int maxCount_ = 0;
    QList<Qt::Alignment> columnAlignments_;
    int column_ = 0;
    int row_ = 0;
};
