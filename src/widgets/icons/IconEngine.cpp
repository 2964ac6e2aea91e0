/*
 * Turns a name into an icon and remembers the result, a null icon included, so that a missing file
 * is not searched for at every request. _get() answers from the cache or asks _find(), which tries
 * an absolute path, the theme and the pixmap directories in that order. reload() sends the cached
 * names through the same path again.
 */
#include "widgets/icons/IconEngine.h"

#include "foundation/Debug.h"
#include "foundation/File.h"
#include "foundation/ImageFile.h"
#include "foundation/XmlOptions.h"

#include <QFileInfo>
#include <QPixmap>

namespace {

QStringList configuredPixmapPath()
{
    QStringList directories;
    for (const Option& value : std::as_const(XmlOptions::get()).specialOptions(Setting::PIXMAP_PATH))
        directories.append(value.text());
    return directories;
}

/// Empty when the directory has no such file. A resource directory is not searched.
File candidateIn(const File& directory, const File& name)
{
    if (directory.isEmpty())
        return {};
    // The joined resource path may name nothing. pixmapFrom() then gives a null pixmap, which
    // _findInPixmapPath() skips.
    return directory.startsWith(':') ? name.addPath(directory) : directory.find(name);
}

/// Null when the file cannot be read. A name may come from somebody else's record, and a pipe or a device in its
/// place is never read: the read would wait for ever. The compiled-in icons are no such thing.
QPixmap pixmapFrom(const QString& name)
{
    if (name.startsWith(':'))
        return QPixmap(name);

    return QPixmap::fromImage(readImageFile(File(name)));
}

Base::IconCacheItem itemFrom(const QIcon& icon, const QString& origin)
{
    Base::IconCacheItem item(icon);
    item.addFile(origin);
    return item;
}

} // namespace

IconEngine& IconEngine::get()
{
    static IconEngine engine;
    return engine;
}

IconEngine::IconEngine() : Counter("IconEngine")
{
    Debug::entry();
}

bool IconEngine::reload()
{
    Debug::entry();
    const QStringList pixmapPath = configuredPixmapPath();
    if (pixmapPath == pixmapPath_)
        return false;

    // The new path has to be stored before the loop, because _findInPixmapPath() reads it from
    // there.
    pixmapPath_ = pixmapPath;
    // keys() is a copy, so _get() can insert into the cache during the loop. Without the flag
    // UseCache it would just return the old icon: AllOptions, 7, becomes 6 here.
    for (const QString& name : cache_.keys())
        _get(name, cache_.value(name).options().setFlag(UseCache, false));
    return true;
}

const Base::IconCacheItem& IconEngine::_get(const QString& name, Options options)
{
    if (options.testFlag(UseCache)) {
        // The name alone is the key: a hit is returned as it was first found, whatever the other
        // options say now.
        if (const auto cached = cache_.constFind(name); cached != cache_.cend())
            return *cached;
    }

    Debug::line(1, "IconEngine::_get - file: ", name);
    Base::IconCacheItem item = _find(name, options);
    item.setOptions(options);
    return *cache_.insert(name, item);
}

Base::IconCacheItem IconEngine::_find(const QString& name, Options options)
{
    if (name.isEmpty())
        return itemFrom(QIcon(), name);
    if (QFileInfo(name).isAbsolute())
        return itemFrom(QIcon(pixmapFrom(name)), name);

    const QString themeName = File(name).truncatedName();
    if (options.testFlag(FromTheme) && QIcon::hasThemeIcon(themeName))
        return itemFrom(QIcon::fromTheme(themeName), tr("from theme"));
    return _findInPixmapPath(name);
}

Base::IconCacheItem IconEngine::_findInPixmapPath(const QString& name)
{
    if (pixmapPath_.isEmpty())
        pixmapPath_ = configuredPixmapPath();

    Base::IconCacheItem item;
    QList<QSize> sizes;
    for (const QString& directory : std::as_const(pixmapPath_)) {
        const File candidate = candidateIn(directory, name);
        const QPixmap pixmap = pixmapFrom(candidate);
        // Directories that hold the file at 16x16, 32x32 and again 16x16 give an icon of two
        // pixmaps, and files() lists the first two paths.
        if (pixmap.isNull() || sizes.contains(pixmap.size()))
            continue;
        item.addPixmap(pixmap);
        item.addFile(candidate);
        sizes.append(pixmap.size());
    }
    return item;
}
