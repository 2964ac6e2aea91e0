#pragma once

#include "digitizer/data/DigitizerSettings.h"
#include "foundation/Settings.h"

#include <QString>

/// The names of the application's own settings, and through the includes those of the layers below. The defaults are
/// in installDefaultOptions().
namespace Setting {

inline constexpr QLatin1StringView ANIMATE_NOTIFICATIONS{"ANIMATE_NOTIFICATIONS"};
inline constexpr QLatin1StringView ANIMATION_DURATION{"ANIMATION_DURATION"};
inline constexpr QLatin1StringView AUTO_HIDE_DELAY{"AUTO_HIDE_DELAY"};
inline constexpr QLatin1StringView AUTO_HIDE_NOTIFICATIONS{"AUTO_HIDE_NOTIFICATIONS"};
inline constexpr QLatin1StringView DB_FILE{"DB_FILE"};
inline constexpr QLatin1StringView DUPLICATION_MODE{"DUPLICATION_MODE"};
inline constexpr QLatin1StringView IMPORT_MODE{"IMPORT_MODE"};
inline constexpr QLatin1StringView LIST_WIDTH{"LIST_WIDTH"};
inline constexpr QLatin1StringView MAIN_WINDOW_HEIGHT{"MAIN_WINDOW_HEIGHT"};
inline constexpr QLatin1StringView MAIN_WINDOW_WIDTH{"MAIN_WINDOW_WIDTH"};
inline constexpr QLatin1StringView PRINT_FORMAT{"PRINT_FORMAT"};
inline constexpr QLatin1StringView REFPOINT_LIST_MASK{"REFPOINT_LIST_MASK"};
inline constexpr QLatin1StringView REFPOINT_LIST_SORT_COLUMN{"REFPOINT_LIST_SORT_COLUMN"};
inline constexpr QLatin1StringView REFPOINT_TOOLBAR{"REFPOINT_TOOLBAR"};
inline constexpr QLatin1StringView SCROLL_AREA_COLOR{"SCROLL_AREA_COLOR"};
inline constexpr QLatin1StringView SHOW_NOTIFICATIONS{"SHOW_NOTIFICATIONS"};

} // namespace Setting
