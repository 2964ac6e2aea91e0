// The questions and the name operations of File. What changes or walks the file system is in FileOperations.cpp.

#include "foundation/File.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

// Gives seconds since the epoch, or -1 when exists() is false, which includes a link whose target
// is gone.
time_t fileTime(const File& file, QFile::FileTime kind)
{
    if (!file.exists())
        return -1;

    // Not every file system knows when a file was made.
    const QFileInfo info(file);
    const QDateTime time = info.fileTime(kind);
    // The fallback serves whichever kind was asked for, so created() may give a time that moves
    // when the permissions change.
    return (time.isValid() ? time : info.metadataChangeTime()).toSecsSinceEpoch();
}

} // namespace

time_t File::created() const
{
    return fileTime(*this, QFile::FileBirthTime);
}

time_t File::lastModified() const
{
    return fileTime(*this, QFile::FileModificationTime);
}

time_t File::lastAccessed() const
{
    return fileTime(*this, QFile::FileAccessTime);
}

unsigned File::userId() const
{
    // 0 is also root's id, so a caller that must tell the two apart has to ask exists() as well.
    return exists() ? QFileInfo(*this).ownerId() : 0;
}

unsigned File::groupId() const
{
    return exists() ? QFileInfo(*this).groupId() : 0;
}

QString File::userName() const
{
    if (!exists())
        return {};
    const QString name = QFileInfo(*this).owner();
    // An id without an account name is shown as its number; groupName() has no such substitute and
    // stays empty.
    return name.isEmpty() ? QString::number(userId()) : name;
}

QString File::groupName() const
{
    return exists() ? QFileInfo(*this).group() : QString();
}

QFile::Permissions File::permissions() const
{
    return QFileInfo(*this).permissions();
}

QString File::permissionsString(QFile::Permissions permissions) const
{
    static constexpr std::pair<QFile::Permission, char> Letters[] = {
        {QFile::ReadUser, 'r'},  {QFile::WriteUser, 'w'},  {QFile::ExeUser, 'x'},
        {QFile::ReadGroup, 'r'}, {QFile::WriteGroup, 'w'}, {QFile::ExeGroup, 'x'},
        {QFile::ReadOther, 'r'}, {QFile::WriteOther, 'w'}, {QFile::ExeOther, 'x'},
    };

    // The link is tested first because isDirectory() follows links: a link to a directory would
    // otherwise show as "d".
    QString text = isLink() ? "l" : isDirectory() ? "d" : "-";
    for (const auto& [permission, letter] : Letters)
        text += permissions.testFlag(permission) ? letter : '-';
    return text;
}

qint64 File::fileSize() const
{
    return QFileInfo(*this).size();
}

// Divides by 1024 until the number is below 1024 or the units run out: 1536 becomes 1.5 after one
// step and gives "1.5 KiB", while 1023 stays "1023 B". Zero has no unit, and a negative size gives
// an empty text.
QString File::sizeString(qint64 size)
{
    constexpr double Step = 1024;
    // Translated once, at the first call; a translator installed later does not change these.
    static const std::array units{tr("B"), tr("KiB"), tr("MiB"), tr("GiB"), tr("TiB")};

    if (size <= 0)
        return size == 0 ? "0" : QString();

    auto number = static_cast<double>(size);
    std::size_t exponent = 0;
    for (; number >= Step && exponent + 1 < units.size(); ++exponent)
        number /= Step;
    return QString("%1 %2").arg(QString::number(number, 'f', exponent == 0 ? 0 : 1), units[exponent]);
}

bool File::exists() const
{
    // Qt warns of a name with a null character, which a stored path can hold.
    return !isEmpty() && !contains(QChar::Null) && QFileInfo::exists(*this);
}

bool File::isWritable() const
{
    if (isEmpty())
        return true;
    // ExistingOnly keeps the test from creating a file that vanishes after the check above.
    if (exists())
        return QFile(*this).open(QIODevice::ReadWrite | QIODevice::ExistingOnly);

    // Nothing exists at the path here, so the directory decides. For a broken link that is the
    // directory of its target, where the file would be made.
    const QFileInfo directory(isLink() ? File(QFileInfo(*this).symLinkTarget()).path() : path());
    return directory.isDir() && directory.isWritable();
}

bool File::isDirectory() const
{
    return !isEmpty() && QFileInfo(*this).isDir();
}

bool File::isLink() const
{
    return !isEmpty() && QFileInfo(*this).isSymbolicLink();
}

bool File::isBrokenLink() const
{
    return isLink() && !exists();
}

bool File::isHidden() const
{
    return !isEmpty() && QFileInfo(*this).isHidden();
}

bool File::isAbsolute() const
{
    return QFileInfo(*this).isAbsolute();
}

bool File::diff(const File& other) const
{
    if (exists() != other.exists())
        return true;

    QByteArray content;
    QByteArray otherContent;
    const bool readable(read(content));
    const bool otherReadable(other.read(otherContent));
    // read() fills its argument only on success, so two missing files compare as equal.
    return readable != otherReadable || content != otherContent;
}

File File::expand() const
{
    if (isEmpty())
        return {};
    QString absolute = QFileInfo(*this).absoluteFilePath();
    // The size check keeps the root "/" from becoming an empty path.
    if (absolute.size() > 1 && absolute.endsWith('/'))
        absolute.chop(1);
    return absolute;
}

File File::canonical() const
{
    return QFileInfo(*this).canonicalFilePath();
}

File File::path(bool absolute) const
{
    if (isEmpty())
        return {};
    const QFileInfo info(*this);
    return absolute ? info.absolutePath() : info.path();
}

File File::localName() const
{
    // Without a "/" the index is -1, so the whole name is kept; a trailing "/" gives an empty
    // name.
    return mid(lastIndexOf('/') + 1);
}

File File::extension() const
{
    // Searching the local name alone keeps a dot in a directory from counting: "/a.d/b" has no
    // extension.
    const File name = localName();
    const qsizetype dot = name.lastIndexOf('.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

File File::truncatedName() const
{
    const qsizetype dot = lastIndexOf('.');
    // The dot must come after the last "/": in "/a.d/b" they are at 2 and 4, so the path stays
    // whole.
    return dot > lastIndexOf('/') ? File(left(dot)) : *this;
}

File File::addPath(const File& directory, bool absolute) const
{
    if (isEmpty())
        return directory;
    if (isAbsolute())
        return *this;
    // An empty directory acts as the root here: "b" becomes "/b", not a name below the current
    // directory.
    if (directory.isEmpty())
        return "/" + *this;
    const QFileInfo info(QDir(directory), *this);
    return absolute ? info.absoluteFilePath() : info.filePath();
}

File File::version() const
{
    const File base = expand();
    File candidate = base;
    // isLink() also counts a broken link as taken, which exists() alone would miss. Each number is
    // added to the base, after any extension: "a.txt", "a.txt_0", "a.txt_1".
    for (int number = 0; candidate.exists() || candidate.isLink(); ++number)
        candidate = base + "_" + QString::number(number);
    return candidate;
}
