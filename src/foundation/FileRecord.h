#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"
#include "foundation/TimeStamp.h"

#include <QMap>
#include <QTextStream>

/// A remembered file: when it was recorded, whether it was there at the last check, and its owner's own data.
class FileRecord : private Counter
{
public:
    using List = QList<FileRecord>;

    /// Numbers for property names. They hold for one run of the program. GUI thread only.
    class PropertyId
    {
    public:
        using Id = unsigned short;

        /// Registers a name that is new.
        static Id get(const QString& name);
        /// Empty for an id that was never handed out.
        static QString get(Id id);
    };
    using PropertyMap = QMap<PropertyId::Id, QString>;

    explicit FileRecord(const File& file = File(), const TimeStamp& time = TimeStamp::now());

    const File& file() const { return file_; }
    FileRecord& setFile(const QString& path);

    time_t time() const { return time_; }
    FileRecord& setTime(const TimeStamp& time);

    /// The bits mean what the record's owner makes them mean.
    unsigned flags() const { return flags_; }
    FileRecord& setFlags(unsigned flags);

    bool isValid() const { return valid_; }
    FileRecord& setValid(bool valid);

    const PropertyMap& properties() const { return properties_; }
    FileRecord& addProperty(PropertyId::Id id, const QString& value);
    FileRecord& addProperty(const QString& name, const QString& value);
    bool hasProperty(PropertyId::Id id) const { return properties_.contains(id); }
    bool hasProperty(const QString& name) const { return hasProperty(PropertyId::get(name)); }
    QString property(PropertyId::Id id) const { return properties_.value(id); }
    QString property(const QString& name) const { return property(PropertyId::get(name)); }

    /// Records compare by their paths alone.
    bool operator==(const FileRecord& other) const { return file_ == other.file_; }
    bool operator<(const FileRecord& other) const { return file_ < other.file_; }

    /// True for a record with the same path.
    class SameFileFTor
    {
    public:
        explicit SameFileFTor(const File& file) : file_(file) {}
        bool operator()(const FileRecord& record) const { return record.file() == file_; }

    private:
        File file_;
    };

    /// True for a record whose path leads to the same file.
    class SameCanonicalFileFTor
    {
    public:
        explicit SameCanonicalFileFTor(const File& file) : isSame_(file) {}
        bool operator()(const FileRecord& record) const { return isSame_(record.file()); }

    private:
        File::SameLinkFTor isSame_;
    };

private:
    File file_;
    PropertyMap properties_;
    time_t time_;
    unsigned flags_ = 0;
    bool valid_ = true;
};

QTextStream& operator<<(QTextStream& stream, const FileRecord& record);
