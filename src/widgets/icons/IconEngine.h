#pragma once

#include "foundation/Counter.h"
#include "widgets/icons/IconCache.h"

#include <QCoreApplication>
#include <QIcon>
#include <QStringList>

/// Finds icons by file name and keeps them. GUI thread only.
///
/// An absolute name is loaded as it is. Any other comes from the icon theme, or else from the directories of the
/// setting PIXMAP_PATH, where the first directory wins for each size.
class IconEngine : private Counter
{
    Q_DECLARE_TR_FUNCTIONS(IconEngine)

public:
    using Options = Base::IconOptions;
    using enum Base::IconOption;

    static IconEngine& get();

    /// A null icon when nothing is found. The program's names are in IconNames.h.
    static QIcon get(const QString& name, Options options = AllOptions) { return get()._get(name, options); }

    /// Every name that was ever asked for, found or not.
    static const Base::IconCache& cache() { return get().cache_; }

    /// Looks every cached icon up again if PIXMAP_PATH has changed, and tells whether it had.
    bool reload();

private:
    IconEngine();

    /// The reference holds until the next look-up.
    const Base::IconCacheItem& _get(const QString& name, Options options);
    Base::IconCacheItem _find(const QString& name, Options options);
    Base::IconCacheItem _findInPixmapPath(const QString& name);

    QStringList pixmapPath_;
    Base::IconCache cache_;
};
