#pragma once

#include <QIcon>
#include <QStringList>

namespace Base {

/// How an icon is looked up. Callers know these as members of IconEngine.
enum class IconOption {
    UseCache = 1,  ///< an icon that was looked up before is not looked up again
    FromTheme = 2, ///< the desktop's icon theme may supply the icon
    Reserved = 4,  ///< kept with the cached icon, without effect on the look-up
    AllOptions = UseCache | FromTheme | Reserved
};
Q_DECLARE_FLAGS(IconOptions, IconOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(IconOptions)

/// An icon, with the way it was looked up and where it was found.
class IconCacheItem : public QIcon
{
public:
    IconCacheItem() = default;
    explicit IconCacheItem(const QIcon& icon) : QIcon(icon) {}

    IconOptions options() const { return options_; }
    void setOptions(IconOptions options) { options_ = options; }

    /// The paths of the pixmaps, or the one entry "from theme".
    const QStringList& files() const { return files_; }
    void addFile(const QString& path) { files_.append(path); }

private:
    IconOptions options_;
    QStringList files_;
};

} // namespace Base
