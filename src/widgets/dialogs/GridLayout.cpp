/*
 * Keeps a cursor to the next free cell and moves it after each widget, wrapping at the end of a
 * row. The shorter overloads end in the one with spans, which places the widget and sets the
 * cursor.
 */
#include "widgets/dialogs/GridLayout.h"

GridLayout::GridLayout(QWidget* parent) : QGridLayout(parent), Counter("GridLayout") {}

// Call it before setColumnAlignment(), which accepts only columns below this count.
void GridLayout::setMaxCount(int count)
{
    maxCount_ = count;
    columnAlignments_.fill({}, count);
}

void GridLayout::setColumnAlignment(int column, Qt::Alignment alignment)
{
    Q_ASSERT(_boundCheck(column));
    columnAlignments_[column] = alignment;
}

void GridLayout::addWidget(QWidget* widget, Qt::Alignment alignment)
{
    addWidget(widget, row_, column_, alignment);
}

void GridLayout::addWidget(QWidget* widget, int row, int column, Qt::Alignment alignment)
{
    addWidget(widget, row, column, 1, 1, alignment);
}

void GridLayout::addWidget(QWidget* widget, int row, int column, int rowSpan, int columnSpan, Qt::Alignment alignment)
{
    if (!alignment && columnSpan == 1 && _boundCheck(column))
        alignment = columnAlignments_.at(column);
    QGridLayout::addWidget(widget, row, column, rowSpan, columnSpan, alignment);

    // Points at the last cell the widget covers, then steps on. With three columns, a widget at
    // row 0, column 1 that spans two columns leads to row 1, column 0.
    row_ = row + rowSpan - 1;
    column_ = column + columnSpan - 1;
    _increment();
}

void GridLayout::_increment()
{
    // With the initial count of 0 this holds after each widget, which gives a single column.
    if (++column_ >= maxCount_) {
        column_ = 0;
        ++row_;
    }
}
