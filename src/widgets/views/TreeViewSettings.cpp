// What a tree view takes from the settings and keeps in them, and the header menu that changes it.

#include "widgets/views/TreeView.h"

#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/views/ColumnSelectionMenu.h"
#include "widgets/views/ColumnSortingMenu.h"

#include <QAction>
#include <QHeaderView>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace {

// One bit for each column: 32 bits reach columns 0 to 31.
constexpr int MaskColumns = std::numeric_limits<unsigned>::digits;

/// In pixels. Keeps an absurd stored size from overflowing the sums of row heights.
constexpr int LargestSize = 1024;

/// A column beyond the mask's reach is always shown.
bool isShown(unsigned mask, int column)
{
    // The bound is tested first, because shifting by the full width of the type or more is
    // undefined.
    return column >= MaskColumns || (mask & (1U << column)) != 0;
}

bool showsAnyColumn(unsigned mask, int columnCount)
{
    // Bits beyond the existing columns do not count: with 3 columns the test is against 7, so a
    // mask of 8 shows nothing. Without columns the answer is false for whatever mask.
    return columnCount >= MaskColumns ? mask != 0 : (mask & ((1U << columnCount) - 1)) != 0;
}

int storedSize(const QString& name)
{
    return std::clamp(XmlOptions::get().get<int>(name), 0, LargestSize);
}

} // namespace

bool TreeView::setOptionName(const QString& name)
{
    Debug::line(1, "TreeView::setOptionName - value: ", name);
    if (maskOptionName_ == name + "_MASK")
        return false;

    // The names are set before anything else, since the methods called below find their settings
    // through them and do nothing while hasOptionName() is false.
    maskOptionName_ = name + "_MASK";
    sortColumnOptionName_ = name + "_SORT_COLUMN";
    sortOrderOptionName_ = name + "_SORT_ORDER";
    showHeaderOptionName_ = name + "_SHOW_HEADER";

    Options& options = XmlOptions::get();
    if (options.contains(maskOptionName_))
        updateMask();
    else
        saveMask();

    if (options.contains(showHeaderOptionName_))
        showHeaderAction_->setChecked(options.get<bool>(showHeaderOptionName_));
    else
        options.set(showHeaderOptionName_, showHeaderAction_->isChecked());

    if (_hasSortSettings())
        updateSortOrder();
    else
        saveSortOrder();
    return true;
}

int TreeView::visibleColumnCount() const
{
    int count = 0;
    for (int column = 0; column < _columnCount(); ++column)
        count += isColumnHidden(column) ? 0 : 1;
    return count;
}

unsigned TreeView::mask() const
{
    Debug::entry();
    unsigned bits = 0;
    for (int column = 0; column < std::min(_columnCount(), MaskColumns); ++column) {
        if (!isColumnHidden(column))
            bits |= 1U << column;
    }
    return bits;
}

void TreeView::setMask(unsigned mask)
{
    Debug::entry();
    for (int column = 0; column < _columnCount(); ++column) {
        // Only columns whose state differs are touched.
        if (const bool hidden = !isShown(mask, column); hidden != isColumnHidden(column))
            setColumnHidden(column, hidden);
    }
}

void TreeView::updateMask()
{
    Debug::entry();
    if (!hasOptionName() || !XmlOptions::get().contains(maskOptionName_))
        return;

    // Without a column there would be no header, and so no menu to bring one back.
    const auto stored = XmlOptions::get().get<unsigned>(maskOptionName_);
    // Also stops here when there is no model yet; setModel() calls this method again.
    if (!showsAnyColumn(stored, _columnCount()))
        return;
    setMask(stored);
    resizeColumns();
}

void TreeView::saveMask()
{
    Debug::entry();
    // Without a model the mask would be 0 and would overwrite the stored columns.
    if (hasOptionName() && model())
        XmlOptions::get().set(maskOptionName_, mask());
}

void TreeView::resizeColumns()
{
    resizeColumns(mask());
}

void TreeView::resizeColumns(unsigned mask)
{
    // Without rows there are no contents to fit, and the present widths stay.
    if (!model() || model()->rowCount() == 0)
        return;
    for (int column = 0; column < _columnCount(); ++column) {
        if (isShown(mask, column))
            resizeColumnToContents(column);
    }
}

void TreeView::updateSortOrder()
{
    Debug::entry();
    if (!_hasSortSettings())
        return;

    const Options& options = XmlOptions::get();
    const int column = options.get<int>(sortColumnOptionName_);
    // Without a model there is no count to check against, so any column from 0 up is accepted.
    if (column < 0 || (model() && column >= _columnCount()))
        return;

    // A stored number other than the descending one means ascending.
    const bool descends = options.get<int>(sortOrderOptionName_) == Qt::DescendingOrder;
    const Qt::SortOrder order = descends ? Qt::DescendingOrder : Qt::AscendingOrder;
    // Sorting moves the indicator, which in turn runs saveSortOrder(). As each configuration
    // update comes through here, an unchanged order is left alone.
    if (column != header()->sortIndicatorSection() || order != header()->sortIndicatorOrder())
        sortByColumn(column, order);
}

void TreeView::saveSortOrder()
{
    Debug::entry();
    if (!hasOptionName())
        return;
    XmlOptions::get().set(sortOrderOptionName_, static_cast<int>(header()->sortIndicatorOrder()));
    XmlOptions::get().set(sortColumnOptionName_, header()->sortIndicatorSection());
}

void TreeView::toggleShowHeader(bool show)
{
    setHeaderHidden(!show);
    // After a direct call this emits toggled() and enters the method once more. By then the check
    // already has the wanted state, so no further signal follows.
    showHeaderAction_->setChecked(show);
    if (hasOptionName())
        XmlOptions::get().set(showHeaderOptionName_, show);
}

void TreeView::_updateConfiguration()
{
    Debug::entry();
    updateMask();
    updateSortOrder();

    const Options& options = XmlOptions::get();
    // Where the palette has the same colour for both, alternating rows would show no difference.
    const bool hasAlternateColor = palette().color(QPalette::AlternateBase) != palette().color(QPalette::Base);
    setAlternatingRowColors(options.get<bool>(Setting::USE_ALTERNATE_COLOR) && hasAlternateColor);
    tintSortColumn_ = options.get<bool>(Setting::USE_SELECTED_COLUMN_COLOR);

    // Goes past the public setItemMargin(), which would clear the flag tested here and shut out
    // later changes of the setting. The icon size below is set through the base class for the same
    // reason. A setting that is absent leaves the present value.
    if (itemMarginFromOptions_ && options.contains(Setting::LIST_ITEM_MARGIN))
        _setItemMargin(storedSize(Setting::LIST_ITEM_MARGIN));
    if (iconSizeFromOptions_ && options.contains(Setting::LIST_ICON_SIZE)) {
        const int size = storedSize(Setting::LIST_ICON_SIZE);
        QTreeView::setIconSize({size, size});
    }
    // The tint may have changed without any new layout, so a repaint is asked for.
    viewport()->update();
}

void TreeView::_raiseHeaderMenu()
{
    Debug::entry();
    if (header()->count() <= 1)
        return;

    // Not on the stack: a window that is closed meanwhile may delete the view, and the menu with it.
    const QPointer<QMenu> menu = new ColumnSelectionMenu(this, this, tr("Select Columns"));
    if (isSortingEnabled()) {
        menu->addSeparator();
        menu->addMenu(new ColumnSortingMenu(menu, this, tr("Sort By")));
    }
    menu->exec(QCursor::pos());
    // When the menu is gone, the view may be too, so no member may be used before this check.
    if (!menu)
        return;
    delete menu;
    // Saved however the menu was closed; if nothing was chosen, the same mask is written again.
    saveMask();
}

int TreeView::_columnCount() const
{
    return model() ? model()->columnCount() : 0;
}

// Both settings must exist: with only one of them, setOptionName() writes the pair anew from the
// header.
bool TreeView::_hasSortSettings() const
{
    const Options& options = XmlOptions::get();
    return hasOptionName() && options.contains(sortColumnOptionName_) && options.contains(sortOrderOptionName_);
}
