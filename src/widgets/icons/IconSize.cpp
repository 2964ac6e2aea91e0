/*
 * Turns a named size into a square QSize, and gives the names their translated labels.
 */
#include "widgets/icons/IconSize.h"

#include <QApplication>
#include <QStyle>

IconSize::IconSize(Size size)
{
    // Default is 0 and no real side, so the style is asked once, here. Medium simply gives 22 by
    // 22.
    const int side = size == Default ? QApplication::style()->pixelMetric(QStyle::PM_ToolBarIconSize) : size;
    setWidth(side);
    setHeight(side);
}

const QMap<IconSize::Size, QString>& IconSize::map()
{
    // The labels are translated once, at the first call.
    static const QMap<Size, QString> names{
        {Default, tr("System Default")},    {Small, tr("Small (16x16)")}, {Medium, tr("Medium (22x22)")},
        {Large, tr("Large (32x32)")},       {Huge, tr("Huge (48x48)")},   {Oversized, tr("Oversized (128x128)")},
        {Maximum, tr("Maximum (256x256)")},
    };
    return names;
}
