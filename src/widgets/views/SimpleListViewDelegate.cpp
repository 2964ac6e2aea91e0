/*
 * Measures and paints an item as an icon with wrapped text under it. sizeHint() and paint() share
 * the helpers for icon size, wrap width and line breaking, but each builds its own QTextLayout and
 * nothing is kept between the calls. A change to the offsets or to the wrapping therefore has to
 * be followed through both, since the height that one reserves is filled by the other.
 */
#include "widgets/views/SimpleListViewDelegate.h"

#include "foundation/Debug.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr int IconPixels = 32;
constexpr int IconTop = 5;
/// The text starts this far below the icon's height.
constexpr int TextTop = 7;
// Added only when there is text. With a 32-pixel icon and text 30 high, the item is 32 + 30 + 10 =
// 72 high; the text runs from 39 to 69, which leaves 3 below it.
constexpr int VerticalPadding = 10;

QIcon iconOf(const QModelIndex& index)
{
    return index.data(Qt::DecorationRole).value<QIcon>();
}

/// In logical pixels, and 0 by 0 without an icon.
QSize drawnSize(const QIcon& icon)
{
    // An icon may give a smaller pixmap than asked for, and on a dense screen the pixmap has more
    // pixels than the space it takes, hence the division by its ratio.
    return icon.pixmap(IconPixels).deviceIndependentSize().toSize();
}

int wrapWidth(int iconWidth, int fontHeight)
{
    // The larger of the two wins: an icon 32 wide and a font height of 16 give max(96, 128) = 128,
    // a font height of 10 gives max(96, 80) = 96.
    constexpr int IconWidths = 3;
    constexpr int FontHeights = 8;
    return std::max(IconWidths * iconWidth, FontHeights * fontHeight);
}

/// Breaks the text into centred lines, and gives the width of the widest.
int layoutText(QTextLayout& layout, int width)
{
    qreal height = 0;
    qreal widest = 0;
    layout.setTextOption(QTextOption(Qt::AlignHCenter));
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the height and
        // natural width are read.
        line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    // Rounds up so that the widest line is not cut: 40.2 becomes 41. A whole 40 becomes 41 too.
    return qRound(widest + 0.5);
}

QColor textColor(const QStyleOptionViewItem& option)
{
    QPalette::ColorGroup group = QPalette::Disabled;
    if (option.state & QStyle::State_Enabled)
        group = option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
    const bool isSelected = option.state.testFlag(QStyle::State_Selected);
    return option.palette.color(group, isSelected ? QPalette::HighlightedText : QPalette::Text);
}

void drawFocus(QPainter* painter, const QStyleOptionViewItem& option)
{
    if (!option.state.testFlag(QStyle::State_HasFocus))
        return;

    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    // Some styles draw the frame only after a focus change by keyboard; with this flag they draw
    // it after a click as well.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor =
        option.palette.color(option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                             option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
}

} // namespace

SimpleListViewDelegate::SimpleListViewDelegate(QObject* parent)
    : QAbstractItemDelegate(parent), Counter("SimpleListViewDelegate")
{
    Debug::entry();
}

void SimpleListViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    if (!index.isValid())
        return;

    const QIcon icon = iconOf(index);
    const QSize iconSize = drawnSize(icon);
    const int width = wrapWidth(iconSize.width(), painter->fontMetrics().height());
    QTextLayout layout(index.data().toString(), option.font);
    layoutText(layout, width);

    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    // The panel holds the background and the selection colour, so it has to be painted before the
    // icon and the text.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);

    const int centre = option.rect.left() + option.rect.width() / 2;
    const int top = option.rect.top();
    painter->save();
    painter->setPen(textColor(option));
    icon.paint(painter, QRect(QPoint(centre - iconSize.width() / 2, top + IconTop), iconSize));
    layout.draw(painter, QPoint(centre - width / 2, top + iconSize.height() + TextTop));
    painter->restore();
    drawFocus(painter, option);
}

QSize SimpleListViewDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return {};

    const QSize iconSize = drawnSize(iconOf(index));
    // Without an icon the width still counts as 32, while the height gets nothing for it.
    const int iconWidth = iconSize.isEmpty() ? IconPixels : iconSize.width();
    const int fontHeight = option.fontMetrics.height();
    QTextLayout layout(index.data().toString(), option.font);
    const int textWidth = layoutText(layout, wrapWidth(iconWidth, fontHeight));

    int height = iconSize.height();
    if (!layout.text().isEmpty())
        height += static_cast<int>(layout.boundingRect().height()) + VerticalPadding;
    // Leaves one font height free on either side: text 70 wide at a font height of 16 gives 70 +
    // 32 = 102.
    return {std::max(textWidth, iconWidth) + 2 * fontHeight, height};
}
