/*
 * Gives the keys of the options as compile-time constants, so that a misspelt name fails to
 * compile instead of looking up a setting that does not exist.
 */
#pragma once

#include <QString>

/// The names of the settings for markers, their display and their database. The application installs their defaults.
namespace Setting {

// ImageRecordList also looks this key up in the settings stored in the database file, so a changed
// text would no longer match files written earlier. The smaller positive limit counts when it
// judges whether a missing record was trimmed: with 50 here and 20 in the file, 20.
inline constexpr QLatin1StringView DB_SIZE{"DB_SIZE"};
inline constexpr QLatin1StringView DEFAULT_ERROR_SYST_X{"DEFAULT_ERROR_SYST_X"};
inline constexpr QLatin1StringView DEFAULT_ERROR_SYST_Y{"DEFAULT_ERROR_SYST_Y"};
inline constexpr QLatin1StringView DEFAULT_ERROR_X{"DEFAULT_ERROR_X"};
inline constexpr QLatin1StringView DEFAULT_ERROR_Y{"DEFAULT_ERROR_Y"};
inline constexpr QLatin1StringView ERROR_FORMAT{"ERROR_FORMAT"};
inline constexpr QLatin1StringView GLOBAL_FORMAT{"GLOBAL_FORMAT"};
inline constexpr QLatin1StringView HOVER_POINT_COLOR{"HOVER_POINT_COLOR"};
inline constexpr QLatin1StringView INACTIVE_POINT_COLOR{"INACTIVE_POINT_COLOR"};
inline constexpr QLatin1StringView LOCAL_FORMAT{"LOCAL_FORMAT"};
inline constexpr QLatin1StringView PEN_SIZE{"PEN_SIZE"};
inline constexpr QLatin1StringView POINT_COLOR{"POINT_COLOR"};
inline constexpr QLatin1StringView POINT_SIZE{"POINT_SIZE"};
inline constexpr QLatin1StringView REF_POINT_COLOR{"REF_POINT_COLOR"};
inline constexpr QLatin1StringView SELECTED_POINT_COLOR{"SELECTED_POINT_COLOR"};
inline constexpr QLatin1StringView SHOW_INACTIVE_POINTS{"SHOW_INACTIVE_POINTS"};
inline constexpr QLatin1StringView SHOW_REF_POINTS{"SHOW_REF_POINTS"};
inline constexpr QLatin1StringView SHOW_SCAN_LINES{"SHOW_SCAN_LINES"};
inline constexpr QLatin1StringView ZOOM_FACTOR{"ZOOM_FACTOR"};
inline constexpr QLatin1StringView ZOOM_MODE{"ZOOM_MODE"};

} // namespace Setting
