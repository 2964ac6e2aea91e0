#pragma once

#include "foundation/Result.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>

#include <ctime>

/// A path, exactly as it was written, with the questions and operations of the entry that it names.
///
/// An empty File means "no file", and is what a name operation gives when it has nothing to give.
class File : public QString
{
    Q_DECLARE_TR_FUNCTIONS(File)

public:
    using List = QList<File>;

    enum ListFlag { None = 0, Recursive = 1, FollowLinks = 2, ShowHidden = 4 };
    Q_DECLARE_FLAGS(ListFlags, ListFlag)

    File() = default;
    File(const QString& path) : QString(path) {}
    explicit File(const char* path) : QString(path) {}

    /// @name Questions. A missing file has the times -1, the numbers 0 and empty names.
    /// @{
    time_t created() const;
    time_t lastModified() const;
    time_t lastAccessed() const;
    unsigned userId() const;
    unsigned groupId() const;
    QString userName() const;
    QString groupName() const;
    QFile::Permissions permissions() const;
    QString permissionsString() const { return permissionsString(permissions()); }
    /// The form "-rw-r--r--", with the kind of this entry in front.
    QString permissionsString(QFile::Permissions permissions) const;
    qint64 fileSize() const;
    QString sizeString() const { return sizeString(fileSize()); }
    /// The form "1.5 KiB".
    static QString sizeString(qint64 size);

    bool exists() const;
    /// True when the file can be opened for reading and writing, or could be made; also for an empty path.
    bool isWritable() const;
    bool isReadOnly() const { return !isWritable(); }
    bool isDirectory() const;
    bool isLink() const;
    bool isBrokenLink() const;
    bool isHidden() const;
    bool isAbsolute() const;
    /// True when the contents differ.
    bool diff(const File& other) const;
    /// True when the absolute paths are equal; links are not resolved.
    bool isEqual(const File& other) const { return expand() == other.expand(); }
    /// @}

    /// @name Names
    /// @{
    /// The absolute path, without a trailing "/".
    File expand() const;
    /// The path with links resolved; empty for a missing file.
    File canonical() const;
    File canonicalName() const { return canonical(); }
    /// The directory part.
    File path(bool absolute = true) const;
    File localName() const;
    File extension() const;
    /// The path without its last extension.
    File truncatedName() const;
    /// This name below a directory; an absolute name stays as it is.
    File addPath(const File& directory, bool absolute = false) const;
    /// The first of "name", "name_0", "name_1", ... that is free.
    File version() const;
    /// @}

    /// @name Operations
    /// @{
    /// The place for marking a file as hidden, which a leading "." already does here.
    void doNothing() const {}
    /// The most that read() takes in: far more than any file of the program holds.
    static constexpr qint64 LargestRead = qint64(256) << 20;

    /// Opens a regular file for reading. A directory, device, pipe or socket is refused at once, also when it takes
    /// the place of the file after the check: nothing waits for a writer, and no device is read.
    Result openForReading(QFile& device) const;
    /// Reads the whole content of a regular file of at most LargestRead bytes.
    Result read(QByteArray& content) const;
    /// Replaces the content, all or nothing: a failure or a kill leaves the old content whole. A symbolic link stays
    /// a link and permissions stay. Every file of the program is written by this function, so none is written that
    /// read() would refuse: more than LargestRead bytes fail as a full disk does.
    Result write(const QByteArray& content) const;
    /// Copies to "name~" unless that exists. Empty when there is no backup afterwards.
    File backup() const;
    /// Removes a file, a link or an empty directory. True also when there is nothing to remove.
    [[nodiscard]] bool remove() const;
    [[nodiscard]] bool removeRecursive() const;
    /// Never replaces the target.
    [[nodiscard]] bool rename(const File& target) const;
    /// A deep copy. With `force` an existing destination is removed first, unless this file lies in it or it in this.
    [[nodiscard]] bool copy(const File& destination, bool force = false) const;
    /// Makes a sub-path of this directory, with all missing parents.
    [[nodiscard]] bool createDirectory(const File& subPath = File(".")) const;
    /// Searches this directory and those below it, depth first. The flag has no effect.
    File find(const File& name, bool flag = true) const;
    List listFiles(ListFlags flags) const;
    /// @}

    /// True for a file with the same canonical path.
    class SameLinkFTor
    {
    public:
        explicit SameLinkFTor(const File& file) : canonical_(file.canonical()) {}
        bool operator()(const File& file) const { return file.canonical() == canonical_; }

    private:
        QString canonical_;
    };
};

Q_DECLARE_OPERATORS_FOR_FLAGS(File::ListFlags)
