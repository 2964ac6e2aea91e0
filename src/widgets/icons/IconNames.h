/*
 * Gives the icon names one spelling for the whole program, as compile-time constants that need no
 * set-up at start and turn into a QString when they are passed to IconEngine::get(). The name is
 * also the key of the icon cache, so two spellings of one icon would be looked up and kept apart.
 */
#pragma once

#include <QString>

/// The names to give to IconEngine::get(). They follow the desktop's naming, so that an icon theme can supply them.
namespace IconNames {

/// The application's own icon. As a resource path it never comes from a theme.
inline constexpr QLatin1StringView Application{":/dravinote.png"};

// From here on the names are relative, so the theme is asked first and PIXMAP_PATH second. An icon
// that the theme lacks needs a file of exactly this name in one of those directories, or the
// result is a null icon. The constants are in alphabetical order, each named after its file
// without the hyphens and the extension.
inline constexpr QLatin1StringView ApplicationExit{"application-exit.png"};
inline constexpr QLatin1StringView ArrowDown{"arrow-down.png"};
inline constexpr QLatin1StringView ArrowUp{"arrow-up.png"};
inline constexpr QLatin1StringView ColorPicker{"color-picker.png"};
inline constexpr QLatin1StringView Configure{"configure.png"};
inline constexpr QLatin1StringView DialogCancel{"dialog-cancel.png"};
inline constexpr QLatin1StringView DialogClose{"dialog-close.png"};
inline constexpr QLatin1StringView DialogInformation{"dialog-information.png"};
inline constexpr QLatin1StringView DialogOk{"dialog-ok.png"};
// A name of its own beside DialogOk, with its own look-up and its own cache entry.
inline constexpr QLatin1StringView DialogOkApply{"dialog-ok-apply.png"};
inline constexpr QLatin1StringView DialogWarning{"dialog-warning.png"};
inline constexpr QLatin1StringView DocumentEdit{"document-edit.png"};
inline constexpr QLatin1StringView DocumentEncrypt{"document-encrypt.png"};
inline constexpr QLatin1StringView DocumentExport{"document-export.png"};
inline constexpr QLatin1StringView DocumentImport{"document-import.png"};
inline constexpr QLatin1StringView DocumentOpen{"document-open.png"};
inline constexpr QLatin1StringView DocumentOpenRecent{"document-open-recent.png"};
inline constexpr QLatin1StringView DocumentPrint{"document-print.png"};
inline constexpr QLatin1StringView DocumentRevert{"document-revert.png"};
inline constexpr QLatin1StringView DocumentSave{"document-save.png"};
// The ending belongs to the fixed name: nothing here chooses an icon by the layout direction.
inline constexpr QLatin1StringView EditClearLocationbarRtl{"edit-clear-locationbar-rtl.png"};
inline constexpr QLatin1StringView EditCopy{"edit-copy.png"};
inline constexpr QLatin1StringView EditCut{"edit-cut.png"};
inline constexpr QLatin1StringView EditFind{"edit-find.png"};
inline constexpr QLatin1StringView EditPaste{"edit-paste.png"};
inline constexpr QLatin1StringView EditRedo{"edit-redo.png"};
inline constexpr QLatin1StringView EditRename{"edit-rename.png"};
inline constexpr QLatin1StringView EditSelect{"edit-select.png"};
inline constexpr QLatin1StringView EditUndo{"edit-undo.png"};
// HelpManager puts this one on the action that opens the handbook.
inline constexpr QLatin1StringView HelpContents{"help-contents.png"};
inline constexpr QLatin1StringView ListAdd{"list-add.png"};
inline constexpr QLatin1StringView ListRemove{"list-remove.png"};
inline constexpr QLatin1StringView PreferencesDesktopNotification{"preferences-desktop-notification.png"};
inline constexpr QLatin1StringView PreferencesDesktopTheme{"preferences-desktop-theme.png"};
inline constexpr QLatin1StringView QtLogo{"qt-logo.png"};
inline constexpr QLatin1StringView ShowMenu{"show-menu.png"};
inline constexpr QLatin1StringView SystemRun{"system-run.png"};
inline constexpr QLatin1StringView ToolAnimator{"tool-animator.png"};
inline constexpr QLatin1StringView UserTrash{"user-trash.png"};
inline constexpr QLatin1StringView ViewListTree{"view-list-tree.png"};
inline constexpr QLatin1StringView ViewRefresh{"view-refresh.png"};
inline constexpr QLatin1StringView ViewSortAscending{"view-sort-ascending.png"};

} // namespace IconNames
