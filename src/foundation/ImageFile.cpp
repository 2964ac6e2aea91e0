#include "foundation/ImageFile.h"

#include "foundation/File.h"
#include "foundation/SvgPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Whether no other account can rename or replace what is in the folder, nor the folder itself: it and each folder
/// above it belong to this account or to the system, and none of them lets others write, unless its sticky bit
/// keeps each entry its owner's.
bool isOwnFolder(const QString& path)
{
    for (QString folder = path; !folder.isEmpty();) {
        struct stat status = {};
        if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
            return false;
        if (status.st_uid != ::geteuid() && status.st_uid != 0)
            return false;
        if ((status.st_mode & (S_IWGRP | S_IWOTH)) && !(status.st_mode & S_ISVTX))
            return false;
        const QString above = QFileInfo(folder).path();
        folder = above == folder ? QString() : above;
    }
    return true;
}

/// The reader that Qt would choose for a file with this suffix: the suffix's own format where it can read the
/// content, else the content's.
std::unique_ptr<QImageReader> readerFor(QIODevice& device, const QByteArray& suffix)
{
    if (!suffix.isEmpty()) {
        auto byFormat = std::make_unique<QImageReader>(&device, suffix);
        if (byFormat->canRead())
            return byFormat;
        if (!device.seek(0))
            return nullptr;
    }
    return std::make_unique<QImageReader>(&device);
}

} // namespace

QByteArray imageSuffix(const QString& name)
{
    return QFileInfo(name).suffix().toLower().toLatin1();
}

QByteArray imageFormatOf(QIODevice& device, const QByteArray& suffix)
{
    const std::unique_ptr<QImageReader> reader = readerFor(device, suffix);
    const QByteArray format = reader && reader->canRead() ? reader->format() : QByteArray();
    device.seek(0);
    return format;
}

QImage readImageFile(const File& file)
{
    QFile device;
    if (!file.openForReading(device))
        return {};

    // Opened by its descriptor, the device has no name, and a format without a signature, such as TGA, would be
    // taken for another one that claims the content.
    const std::unique_ptr<QImageReader> reader = readerFor(device, imageSuffix(file));
    if (!reader)
        return {};
    if (!reader->canRead() || !isSvgFormat(reader->format()))
        return reader->read();

    // The renderer reads each picture that an SVG names by its name, and any number of them: it is given them in the
    // text instead, once they are known to be regular files that together cost no more than one image may.
    if (!device.seek(0) || device.size() > File::LargestRead)
        return {};
    // The renderer reads the pictures from copies of this process's own, which live until it has drawn them.
    // Where there is no folder for temporary files that others cannot change, they are given as data.
    std::optional<QTemporaryDir> copies;
    if (const QString temporary = QDir::tempPath(); !temporary.isEmpty() && isOwnFolder(temporary))
        copies.emplace(temporary + QStringLiteral("/dravinote-pictures-XXXXXX"));
    const std::optional<QByteArray> drawable = svgWithPicturesInside(
        device.read(File::LargestRead), QFileInfo(file).absolutePath(), copies ? &*copies : nullptr);
    if (!drawable)
        return {};
    // What is drawn is what was looked at: the file may have changed since.
    QBuffer buffer;
    buffer.setData(*drawable);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "svg").read();
}
