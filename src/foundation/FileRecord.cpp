/*
 * Stores a path with its time, flags and named properties, and maps each property name to a small
 * number shared by all records. Access by name goes through PropertyId::get(), which registers
 * unknown names, even for a mere lookup. The setters return the record, so calls can be chained.
 */
#include "foundation/FileRecord.h"

#include <QHash>
#include <QStringList>

namespace {

// The two members mirror each other: an id is the index of its name in the list, so names may only
// be appended.
struct PropertyRegistry
{
    QHash<QString, FileRecord::PropertyId::Id> ids;
    QStringList names;
};

PropertyRegistry& registry()
{
    static PropertyRegistry instance;
    return instance;
}

} // namespace

FileRecord::PropertyId::Id FileRecord::PropertyId::get(const QString& name)
{
    auto& [ids, names] = registry();
    if (!ids.contains(name)) {
        // The size before appending is the new index: the first name gets 0, the second 1.
        ids.insert(name, static_cast<Id>(names.size()));
        names.append(name);
    }
    return ids.value(name);
}

QString FileRecord::PropertyId::get(Id id)
{
    return registry().names.value(id);
}

FileRecord::FileRecord(const File& file, const TimeStamp& time)
    : Counter("FileRecord"), file_(file), time_(time.unixTime())
{
}

FileRecord& FileRecord::setFile(const QString& path)
{
    file_ = path;
    return *this;
}

FileRecord& FileRecord::setTime(const TimeStamp& time)
{
    time_ = time.unixTime();
    return *this;
}

FileRecord& FileRecord::setFlags(unsigned flags)
{
    flags_ = flags;
    return *this;
}

FileRecord& FileRecord::setValid(bool valid)
{
    valid_ = valid;
    return *this;
}

FileRecord& FileRecord::addProperty(PropertyId::Id id, const QString& value)
{
    // Replaces an earlier value under the same id.
    properties_.insert(id, value);
    return *this;
}

FileRecord& FileRecord::addProperty(const QString& name, const QString& value)
{
    return addProperty(PropertyId::get(name), value);
}

QTextStream& operator<<(QTextStream& stream, const FileRecord& record)
{
    stream << record.file() << Qt::endl;
    // The order is that of the ids, so of first registration, not alphabetical.
    for (const auto& [id, value] : record.properties().asKeyValueRange())
        stream << "  " << id << " (" << FileRecord::PropertyId::get(id) << "): " << value << Qt::endl;
    return stream;
}
