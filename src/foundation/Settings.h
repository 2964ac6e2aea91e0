/*
 * Declares setting names as compile-time Latin-1 constants that turn into the QString keys of an
 * Options object. A misspelt constant fails to compile, where a misspelt text would be looked up
 * as an unknown option. The values behind the names are stored as text, so whoever reads one picks
 * the type.
 */
#pragma once

#include <QString>

/// The names of the settings that have their defaults in Options::installDefaultOptions(), and of those that the
/// foundation reads. Higher layers add their own names to this namespace.
namespace Setting {

inline constexpr QLatin1StringView ANIMATION_FRAMES{"ANIMATION_FRAMES"};
inline constexpr QLatin1StringView AUTOHIDE_CURSOR{"AUTOHIDE_CURSOR"};
// Counts seconds, whereas the SMOOTH_ durations count milliseconds.
inline constexpr QLatin1StringView AUTOHIDE_CURSOR_DELAY{"AUTOHIDE_CURSOR_DELAY"};
inline constexpr QLatin1StringView BOX_SELECTION_ALPHA{"BOX_SELECTION_ALPHA"};
inline constexpr QLatin1StringView DEBUG_LEVEL{"DEBUG_LEVEL"};
inline constexpr QLatin1StringView FIXED_FONT_NAME{"FIXED_FONT_NAME"};
// Read it with text(): get<QString>() stops at the first space and would cut a name of two words.
inline constexpr QLatin1StringView FONT_NAME{"FONT_NAME"};
inline constexpr QLatin1StringView HELP_DIALOG_HEIGHT{"HELP_DIALOG_HEIGHT"};
inline constexpr QLatin1StringView HELP_DIALOG_WIDTH{"HELP_DIALOG_WIDTH"};
// The default is four numbers joined by commas without spaces, so even get<QString>() gives it
// whole.
inline constexpr QLatin1StringView HIGHLIGHT_COLOR{"HIGHLIGHT_COLOR"};
inline constexpr QLatin1StringView HIGHLIGHT_PARAGRAPH{"HIGHLIGHT_PARAGRAPH"};
inline constexpr QLatin1StringView ICON_THEME{"ICON_THEME"};
inline constexpr QLatin1StringView ICON_THEME_PATH{"ICON_THEME_PATH"};
inline constexpr QLatin1StringView LIST_ICON_SIZE{"LIST_ICON_SIZE"};
inline constexpr QLatin1StringView LIST_ITEM_MARGIN{"LIST_ITEM_MARGIN"};
inline constexpr QLatin1StringView MARGIN_BACKGROUND{"MARGIN_BACKGROUND"};
inline constexpr QLatin1StringView MARGIN_FOREGROUND{"MARGIN_FOREGROUND"};
// A special option: a list of directories, the current one first. The other names with a default
// are ordinary options.
inline constexpr QLatin1StringView PIXMAP_PATH{"PIXMAP_PATH"};
inline constexpr QLatin1StringView PREFERENCE_DIALOG_HEIGHT{"PREFERENCE_DIALOG_HEIGHT"};
inline constexpr QLatin1StringView PREFERENCE_DIALOG_WIDTH{"PREFERENCE_DIALOG_WIDTH"};
// installDefaultOptions() gives it no default, so until it is set a lookup reports the name and
// gives an empty value.
inline constexpr QLatin1StringView RC_FILE{"RC_FILE"};
inline constexpr QLatin1StringView SHOW_LINE_NUMBERS{"SHOW_LINE_NUMBERS"};
inline constexpr QLatin1StringView SMOOTH_SCROLLING_DURATION{"SMOOTH_SCROLLING_DURATION"};
inline constexpr QLatin1StringView SMOOTH_SCROLLING_ENABLED{"SMOOTH_SCROLLING_ENABLED"};
inline constexpr QLatin1StringView SMOOTH_TRANSITION_DURATION{"SMOOTH_TRANSITION_DURATION"};
inline constexpr QLatin1StringView SMOOTH_TRANSITION_ENABLED{"SMOOTH_TRANSITION_ENABLED"};
inline constexpr QLatin1StringView SORT_FILES_BY_DATE{"SORT_FILES_BY_DATE"};
// The default is a single space: isSet() is true for it, though get<QString>() reads an empty
// word.
inline constexpr QLatin1StringView SPELLCHECK_DISABLED_DICTIONARIES{"SPELLCHECK_DISABLED_DICTIONARIES"};
inline constexpr QLatin1StringView SPELLCHECK_DISABLED_FILTERS{"SPELLCHECK_DISABLED_FILTERS"};
inline constexpr QLatin1StringView TAB_EMULATION{"TAB_EMULATION"};
inline constexpr QLatin1StringView TAB_SIZE{"TAB_SIZE"};
inline constexpr QLatin1StringView TOOLBUTTON_ICON_SIZE{"TOOLBUTTON_ICON_SIZE"};
// The default is negative, so read it as a signed number.
inline constexpr QLatin1StringView TOOLBUTTON_TEXT_POSITION{"TOOLBUTTON_TEXT_POSITION"};
inline constexpr QLatin1StringView USE_ALTERNATE_COLOR{"USE_ALTERNATE_COLOR"};
inline constexpr QLatin1StringView USE_ICON_THEME{"USE_ICON_THEME"};
inline constexpr QLatin1StringView USE_SELECTED_COLUMN_COLOR{"USE_SELECTED_COLUMN_COLOR"};
inline constexpr QLatin1StringView USE_SYSTEM_FONT{"USE_SYSTEM_FONT"};
inline constexpr QLatin1StringView WRAP_TEXT{"WRAP_TEXT"};

} // namespace Setting
