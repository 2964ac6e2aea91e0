/*
 * Turns two stored settings into usable values on each call and falls back on the given style.
 */
#include "widgets/window/ToolButtonSettings.h"

#include "foundation/XmlOptions.h"
#include "widgets/icons/IconSize.h"

#include <QStyle>

#include <algorithm>

QSize ToolButtonSettings::iconSize(const QStyle& style)
{
    const int stored = XmlOptions::get().get<int>(Setting::TOOLBUTTON_ICON_SIZE);
    // Zero and negative values give way to the style's metric; larger ones are capped at
    // IconSize::Maximum.
    const int side =
        stored > 0 ? std::min<int>(stored, IconSize::Maximum) : style.pixelMetric(QStyle::PM_ToolBarIconSize);
    return {side, side};
}

Qt::ToolButtonStyle ToolButtonSettings::buttonStyle(const QStyle& style)
{
    const int stored = XmlOptions::get().get<int>(Setting::TOOLBUTTON_TEXT_POSITION);
    // For example, -1 fails this test and yields the style's hint.
    const bool isValid = stored >= Qt::ToolButtonIconOnly && stored <= Qt::ToolButtonFollowStyle;
    return static_cast<Qt::ToolButtonStyle>(isValid ? stored : style.styleHint(QStyle::SH_ToolButtonStyle));
}
