// The operations of File that read, change or walk the file system.

#include "foundation/File.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 ReadChunk = qint64(1) << 20;

constexpr QDir::Filters VisibleEntries = QDir::AllEntries | QDir::System;
constexpr QDir::Filters EveryEntry = VisibleEntries | QDir::Hidden;

File::List entries(const File& directory, QDir::Filters filters)
{
    File::List files;
    for (const QFileInfo& info : QDir(directory).entryInfoList(filters | QDir::NoDotAndDotDot, QDir::Unsorted))
        files.append(info.absoluteFilePath());
    return files;
}

bool isRealDirectory(const File& file)
{
    return file.isDirectory() && !file.isLink();
}

/// Where the entry itself lies: links on the way to it are resolved, but not the entry. It need not exist.
File location(const File& file)
{
    const File absolute = file.expand();
    const File parent = absolute.path();
    if (parent == absolute)
        return absolute;
    return absolute.localName().addPath(parent.exists() ? parent.canonical() : location(parent));
}

bool liesIn(const File& inner, const File& outer)
{
    return inner == outer || inner.startsWith(outer.endsWith('/') ? outer : File(outer + '/'));
}

/// True when clearing the destination would take the source with it, or filling it would never end.
bool overlap(const File& source, const File& destination)
{
    const File from = location(source);
    const File to = location(destination);
    return liesIn(to, from) || liesIn(from, to) || liesIn(source.canonical(), to) ||
           liesIn(source.expand(), destination.expand());
}

File findBelow(const File& directory, const File& name, QSet<QString>& visited)
{
    if (!directory.isDirectory() || visited.contains(directory.canonical()))
        return {};
    visited.insert(directory.canonical());

    if (const File candidate = name.addPath(directory); candidate.exists())
        return candidate;
    for (const File& subDirectory : entries(directory, QDir::Dirs)) {
        if (const File found = findBelow(subDirectory, name, visited); !found.isEmpty())
            return found;
    }
    return {};
}

/// @param ancestors the canonical paths of the directories that lead here
void listBelow(const File& directory, File::ListFlags flags, File::List ancestors, File::List& files)
{
    if (!directory.isDirectory() || (directory.isLink() && !flags.testFlag(File::FollowLinks)))
        return;
    if (ancestors.contains(directory.canonical()))
        return;
    ancestors.append(directory.canonical());

    for (const File& entry : entries(directory, flags.testFlag(File::ShowHidden) ? EveryEntry : VisibleEntries)) {
        const bool descend = flags.testFlag(File::Recursive) && entry.isDirectory() &&
                             !(entry.isLink() && std::ranges::any_of(files, File::SameLinkFTor(entry)));
        files.append(entry);
        if (descend)
            listBelow(entry, flags, ancestors, files);
    }
}

/// Why an entry of this kind is not read, or nothing for a regular file.
QString refusal(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return File::tr("It is a directory, not a file.");
    if (S_ISFIFO(mode))
        return File::tr("It is a pipe, not a file.");
    if (S_ISSOCK(mode))
        return File::tr("It is a socket, not a file.");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return File::tr("It is a device, not a file.");
    return File::tr("It is not a regular file.");
}

/// A regular file is read as usual from then on.
Result checkOpened(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
        return Result::failure(qt_error_string(errno));
    if (const QString refused = refusal(status.st_mode); !refused.isEmpty())
        return Result::failure(refused);
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return Result::failure(qt_error_string(errno));
    return Result::success();
}

QString tooLarge()
{
    return File::tr("It is larger than %1, which no file of this program is.").arg(File::sizeString(File::LargestRead));
}

QString wouldBeTooLarge()
{
    return File::tr("It would be larger than %1, which no file of this program is, and could not be read again.")
        .arg(File::sizeString(File::LargestRead));
}

/// A write that fills the disk only comes back short. It is the next one that fails, and tells why.
bool writeAll(QIODevice& device, QByteArrayView rest)
{
    while (!rest.isEmpty()) {
        const qint64 written = device.write(rest.data(), rest.size());
        if (written <= 0)
            return false;
        rest = rest.sliced(written);
    }
    return true;
}

} // namespace

Result File::openForReading(QFile& device) const
{
    if (isEmpty())
        return Result::failure(tr("No file name specified"));

    // Checked before it is opened, so that no device is.
    const QByteArray name = QFile::encodeName(*this);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return Result::failure(qt_error_string(errno));
    if (const QString refused = refusal(status.st_mode); !refused.isEmpty())
        return Result::failure(refused);

    // What was checked may have been replaced since. Opened without waiting for a writer, it is checked again.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return Result::failure(qt_error_string(errno));
    if (const Result usable = checkOpened(descriptor); !usable) {
        ::close(descriptor);
        return usable;
    }
    // From here on the device closes it, also after a failure.
    if (!device.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return Result::failure(device.errorString());
    return Result::success();
}

Result File::read(QByteArray& content) const
{
    QFile file;
    if (const Result opened = openForReading(file); !opened)
        return opened;
    if (file.size() > LargestRead)
        return Result::failure(tooLarge());

    // The size that a file tells may be 0, or it may grow while it is read.
    QByteArray bytes;
    bytes.reserve(file.size());
    for (QByteArray chunk; !(chunk = file.read(ReadChunk)).isEmpty();) {
        bytes += chunk;
        if (bytes.size() > LargestRead)
            return Result::failure(tooLarge());
    }
    if (file.error() != QFile::NoError)
        return Result::failure(file.errorString());
    content = std::move(bytes);
    return Result::success();
}

Result File::write(const QByteArray& content) const
{
    if (isEmpty())
        return Result::failure(tr("No file name specified"));
    if (exists() && !QFileInfo(*this).isFile())
        return Result::failure(tr("Not a regular file"));
    // Like a full disk, before anything is touched.
    if (content.size() > LargestRead)
        return Result::failure(wouldBeTooLarge());

    // QSaveFile::commit() overlooks a failure of its own last flush and of its sync, so neither is left to it.
    QSaveFile file(*this);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, content))
        return Result::failure(file.errorString());
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return Result::failure(qt_error_string(errno));
    return file.commit() ? Result::success() : Result::failure(file.errorString());
}

File File::backup() const
{
    if (!exists())
        return {};
    const File name = expand() + "~";
    return QFile::copy(*this, name) || QFileInfo(name).isFile() ? name : File();
}

bool File::remove() const
{
    if (isRealDirectory(*this))
        return QDir().rmdir(expand());
    return !(exists() || isLink()) || QFile::remove(*this);
}

bool File::removeRecursive() const
{
    if (isRealDirectory(*this) && !std::ranges::all_of(entries(*this, EveryEntry), &File::removeRecursive))
        return false;
    return remove();
}

bool File::rename(const File& target) const
{
    return exists() && QFile::rename(*this, target);
}

bool File::copy(const File& destination, bool force) const
{
    if (!exists() || destination.isEmpty() || overlap(*this, destination))
        return false;

    // Without its trailing "/", a link to a directory is removed as a link instead of being emptied.
    const File target = destination.expand();
    if ((target.exists() || target.isLink()) && !(force && target.removeRecursive()))
        return false;

    if (isLink())
        return QFile::link(QFileInfo(*this).symLinkTarget(), target);
    if (!isDirectory())
        return QFile::copy(*this, target);
    return target.createDirectory() && std::ranges::all_of(listFiles(ShowHidden), [&target](const File& entry) {
               return entry.copy(entry.localName().addPath(target));
           });
}

bool File::createDirectory(const File& subPath) const
{
    if (exists() && !isDirectory())
        return false;
    return QDir(*this).mkpath(subPath);
}

File File::find(const File& name, bool) const
{
    QSet<QString> visited;
    return findBelow(*this, name, visited);
}

File::List File::listFiles(ListFlags flags) const
{
    List files;
    listBelow(expand(), flags, {}, files);
    return files;
}
