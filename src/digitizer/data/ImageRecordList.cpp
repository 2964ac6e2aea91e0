#include "digitizer/data/ImageRecordList.h"

#include "digitizer/data/DigitizerSettings.h"
#include "foundation/Debug.h"
#include "foundation/ResourceFile.h"
#include "foundation/Singleton.h"
#include "foundation/XmlNodes.h"
#include "foundation/XmlOptions.h"

#include <QHash>

#include <algorithm>

namespace {

std::pair<QString, int> keyOf(const ImageRecord& record)
{
    return {record.path(), record.version()};
}

void takeLaterTime(ImageRecord& record, const ImageRecord& other)
{
    record.file().setTime(TimeStamp(std::max(record.file().time(), other.file().time())));
}

/// What contentsChanged() tells of. Points count by their image positions alone.
bool differ(const ImageRecord& first, const ImageRecord& second)
{
    return first.flags() != second.flags() || first.refPoints() != second.refPoints() ||
           first.collection() != second.collection() || first.dataSetIndex() != second.dataSetIndex() ||
           first.file().time() != second.file().time();
}

Result readFailure(const QString& cause)
{
    Debug::line(1, "ImageRecordList::read - ", cause);
    return Result::failure(cause);
}

} // namespace

ImageRecordList::ImageRecordList(QObject* parent) : QObject(parent), Counter("ImageRecordList"), thread_(this)
{
    Debug::entry();
    onConfigurationChanged(this, &ImageRecordList::_updateConfiguration);
    _updateConfiguration();

    thread_.setCheckDuplicates(false);
    connect(&thread_, &ValidFileThread::recordsAvailable, this, &ImageRecordList::_processRecords);
}

bool ImageRecordList::contains(const File& file, int version) const
{
    return std::ranges::any_of(records_, ImageRecord::SameFileFTor(file, version));
}

int ImageRecordList::firstFreeVersion(const File& file) const
{
    int version = 0;
    while (contains(file, version))
        ++version;
    return version;
}

ImageRecord ImageRecordList::lastValidFile()
{
    Debug::entry();
    std::ranges::stable_sort(records_, ImageRecord::TimeOrderFTor());

    // The stored validity may be that of the last run: the background check need not have reported yet.
    const auto isUsable = [this](const ImageRecord& record) { return !check_ || record.path().exists(); };
    const auto newest = std::find_if(records_.crbegin(), records_.crend(), isUsable);
    return newest != records_.crend() ? *newest : ImageRecord();
}

void ImageRecordList::remove(const File& file, int version)
{
    Debug::line(1, "ImageRecordList::remove - ", file);
    records_.removeIf(ImageRecord::SameFileFTor(file, version));
    _pruneMadeHere();
}

void ImageRecordList::set(const ImageRecord::List& records)
{
    Debug::entry();
    records_ = records;
    _pruneMadeHere();
    emit contentsChanged();
}

void ImageRecordList::clean()
{
    Debug::entry();
    if (check_)
        records_.removeIf(ImageRecord::InvalidFileFTor());
    else
        records_.clear();
    _pruneMadeHere();
}

Result ImageRecordList::read(const File& file)
{
    Debug::entry();
    const File source = file.isEmpty() ? dbFile_ : file;
    if (source.isEmpty())
        return readFailure("invalid file");

    XmlDocument document;
    if (const Result result = ResourceFile(source).read(document); !result)
        return readFailure(result.cause());
    const QDomElement element = XmlDocument::findElement(document, ImageRecord::List::Tag);
    if (element.isNull())
        return readFailure("top node not found");

    if (source == dbFile_) {
        _readShared(element);
    } else {
        for (const ImageRecord& record : _readRecords(element))
            _add(record, true, false);
    }

    Debug::line(1, "ImageRecordList::read - size: ", size());
    emit contentsChanged();
    return Result::success();
}

Result ImageRecordList::write(const File& file)
{
    Debug::line(1, "ImageRecordList::write - size: ", size());
    if (file.isEmpty() || file == dbFile_)
        return _writeShared();
    return ResourceFile(file).update([this](XmlDocument& document) { return records().domElement(document); });
}

Result ImageRecordList::refresh(const ImageRecord& shown)
{
    Debug::entry();
    if (!dbFile_.exists())
        return Result::success();

    XmlDocument document;
    if (const Result result = ResourceFile(dbFile_).read(document); !result)
        return result;
    // A write keeps the records when the file has none, and so does this.
    const QDomElement element = XmlDocument::findElement(document, ImageRecord::List::Tag);
    if (element.isNull() || (element == last_.element && !behindFile_))
        return Result::success();

    if (element != last_.element) {
        last_ = Stored{element, {}, {}};
        last_.records = _readRecords(element, &last_.children);
    }
    _takeIn(last_.records, shown);
    return Result::success();
}

void ImageRecordList::checkValidFiles()
{
    Debug::entry();
    if (!check_ || thread_.isRunning())
        return;
    thread_.setRecords(_fileRecords().toList());
    thread_.start(QThread::InheritPriority);
}

void ImageRecordList::_processRecords(const FileRecord::List& records, bool hasInvalidRecords)
{
    Debug::entry();
    QHash<QString, bool> validity;
    for (const FileRecord& record : records)
        validity.insert(record.file(), record.isValid());
    for (ImageRecord& record : records_)
        record.file().setValid(validity.value(record.path(), record.file().isValid()));

    invalidFilesFound_ = hasInvalidRecords;
    emit validFilesChecked();
}

void ImageRecordList::_updateConfiguration()
{
    Debug::entry();
    _setDBFile(XmlOptions::get().text(Setting::RC_FILE));
    _setMaxSize(XmlOptions::get().get<int>(Setting::DB_SIZE));
}

bool ImageRecordList::_setDBFile(const File& file)
{
    Debug::line(1, "ImageRecordList::_setDBFile - file: ", file);
    if (file == dbFile_ && !records_.isEmpty())
        return false;

    if (file != dbFile_)
        synchronized_.clear();
    dbFile_ = file;

    // A first start has nothing to read, and a damaged file is kept by the first write.
    static_cast<void>(read());
    return true;
}

const ImageRecord& ImageRecordList::_add(const ImageRecord& record, bool update, bool emitSignal)
{
    Debug::line(1, "ImageRecordList::_add - file: ", record.path(), " version: ", record.version(),
                " update: ", update);
    // Stored as this instance last read or wrote it, a record that another instance has removed stays removed.
    if (update && _isChangedHere(record))
        unwritten_.insert(keyOf(record));

    qsizetype row = records_.indexOf(record);
    bool changed = row < 0;
    if (row < 0) {
        row = records_.size();
        records_.append(record);
        madeHere_.insert(keyOf(record));
    } else if (update) {
        ImageRecord& stored = records_[row];
        changed = differ(stored, record);
        stored.setData(record);
        takeLaterTime(stored, record);
    }

    if (changed && emitSignal)
        emit contentsChanged();
    return records_.at(row);
}

ImageRecord::List ImageRecordList::_truncatedList(ImageRecord::List records) const
{
    if (maxSize_ < 1 || records.size() <= maxSize_)
        return records;

    std::ranges::stable_sort(records, ImageRecord::TimeOrderFTor());
    for (qsizetype row = 0; check_ && row < records.size() && records.size() > maxSize_;) {
        if (records.at(row).file().isValid())
            ++row;
        else
            records.removeAt(row);
    }
    return records.last(maxSize_);
}

QOrderedSet<FileRecord> ImageRecordList::_fileRecords() const
{
    QOrderedSet<FileRecord> files;
    for (const ImageRecord& record : records_)
        files.insert(record.file());
    return files;
}

ImageRecord::List ImageRecordList::_readRecords(const QDomElement& element, std::map<Key, Element>* children)
{
    ImageRecord::List records;
    std::map<Key, qsizetype> rows;
    for (const QDomElement& child : Xml::children(element)) {
        if (child.tagName() != ImageRecord::Tag) {
            Debug::line(1, "ImageRecordList::read - unrecognized tag ", child.tagName());
            continue;
        }
        const ImageRecord asStored(child);
        if (asStored.isEmpty()) {
            Debug::trace("ImageRecordList::read - attend to add empty record. Discarded.\n");
            continue;
        }

        const ImageRecord record = asStored.shown();
        if (const auto [row, isNew] = rows.emplace(keyOf(record), records.size()); isNew) {
            records.append(record);
            if (children)
                children->emplace(keyOf(record), Element{child, record, record.isIdentical(asStored)});
        } else {
            records[row->second].setData(record);
            takeLaterTime(records[row->second], record);
            if (children)
                children->erase(keyOf(record));
        }
    }
    return records;
}

void ImageRecordList::_readShared(const QDomElement& element)
{
    behindFile_ = false;
    last_ = Stored{element, {}, {}};
    last_.records = _readRecords(element, &last_.children);
    for (const ImageRecord& record : std::as_const(last_.records)) {
        const bool removedHere = synchronized_.contains(keyOf(record)) && !contains(record);
        if (!removedHere) {
            synchronized_.insert_or_assign(keyOf(record), _add(record, true, false));
            unwritten_.erase(keyOf(record));
            madeHere_.erase(keyOf(record));
        }
    }
}

Result ImageRecordList::_writeShared()
{
    ImageRecord::List merged;
    Moves moves;
    std::set<Key> inFileKeys;
    Stored written;
    const Result result = ResourceFile(dbFile_).update([&](XmlDocument& document) {
        Stored read;
        const Stored& inFile = [&]() -> const Stored& {
            const QDomElement old = XmlDocument::findElement(document, ImageRecord::List::Tag);
            if (old == last_.element)
                return last_;
            read.element = old;
            read.records = _readRecords(old, &read.children);
            return read;
        }();
        merged = inFile.element.isNull() ? records_ : _mergedWith(inFile.records, ImageRecord(), moves);
        for (const ImageRecord& record : inFile.records)
            inFileKeys.insert(keyOf(record));
        written.records = _truncatedList(merged);

        // The element of a record that is written as the file has it already is moved into the new list, when the
        // list that it leaves is the one that the new list replaces.
        const bool isReplaced = inFile.element.parentNode() == document.documentElement();
        written.element = written.records.domElement(document, [&](const ImageRecord& record) {
            const auto child = inFile.children.find(keyOf(record));
            const bool isUnchanged =
                child != inFile.children.end() && child->second.holdsRecord && record.isIdentical(child->second.record);
            return isReplaced && isUnchanged ? child->second.element : QDomElement();
        });
        return written.element;
    });

    // After a failure the file's document is read again, and the elements that were moved are none of it.
    last_ = result ? written : Stored();
    if (!result)
        return result;

    auto record = std::as_const(written.records).begin();
    for (const QDomElement& child : Xml::children(written.element)) {
        record = std::ranges::find_if_not(record, written.records.cend(), &ImageRecord::isEmpty);
        last_.children.emplace(keyOf(*record), Element{child, *record, true});
        ++record;
    }

    for (ImageRecord& record : records_) {
        if (const auto move = moves.find(keyOf(record)); move != moves.end())
            record.setVersion(move->second);
    }
    behindFile_ = !std::ranges::equal(records_, merged, &ImageRecord::isIdentical);
    synchronized_.clear();
    for (const ImageRecord& record : std::as_const(records_))
        synchronized_.emplace(keyOf(record), record);

    unwritten_.clear();
    for (const ImageRecord& record : std::as_const(merged))
        unwritten_.insert(keyOf(record));
    std::set<Key> writtenKeys;
    for (const ImageRecord& record : std::as_const(written.records)) {
        unwritten_.erase(keyOf(record));
        writtenKeys.insert(keyOf(record));
    }

    // What was made here is now the file's, unless the file held another instance's record of its path and version.
    std::set<Key> madeHere;
    for (Key key : madeHere_) {
        if (const auto move = moves.find(key); move != moves.end())
            key.second = move->second;
        if (inFileKeys.contains(key) || !writtenKeys.contains(key))
            madeHere.insert(key);
    }
    madeHere_ = std::move(madeHere);
    _pruneMadeHere();
    _announce(moves);
    return result;
}

/// What the file is to hold: its present records, with this instance's changes made to them.
ImageRecord::List ImageRecordList::_mergedWith(const ImageRecord::List& inFile, const ImageRecord& kept,
                                               Moves& moves) const
{
    RecordMap others;
    std::set<Key> taken;
    for (const ImageRecord& record : inFile) {
        others.emplace(keyOf(record), record);
        taken.insert(keyOf(record));
    }
    for (const ImageRecord& record : records_)
        taken.insert(keyOf(record));
    const auto takeFreeVersion = [&taken](const QString& path) {
        int version = 0;
        while (taken.contains({path, version}))
            ++version;
        taken.insert({path, version});
        return version;
    };

    const Key keptKey = keyOf(kept);
    const auto isOwn = [&](const ImageRecord& record) { return keyOf(record) == keptKey || _isChangedHere(record); };
    // The record on screen holds what the window shows, and the stored one may be behind it.
    const auto holdsWork = [&](const ImageRecord& record) {
        return !(keyOf(record) == keptKey ? kept : record).hasSameData(ImageRecord());
    };

    ImageRecord::List merged;
    for (ImageRecord record : records_) {
        const Key key = keyOf(record);
        if (const auto other = others.extract(key)) {
            // Both instances made this version of the image: theirs was stored first and keeps its number.
            if (madeHere_.contains(key) && holdsWork(record)) {
                merged.append(other.mapped());
                record.setVersion(takeFreeVersion(key.first));
                moves.emplace(key, record.version());
                merged.append(record);
                continue;
            }
            if (!isOwn(record))
                record.setData(other.mapped());
            takeLaterTime(record, other.mapped());
            merged.append(record);
        } else if (!synchronized_.contains(key) || unwritten_.contains(key) || isOwn(record)) {
            merged.append(record);
        }
    }

    // Those that are left are new from another instance, or were removed here.
    for (const ImageRecord& record : inFile) {
        if (others.contains(keyOf(record)) && !synchronized_.contains(keyOf(record)))
            merged.append(record);
    }
    return merged;
}

/// Makes the records in memory those that a write would give the file, without writing it.
void ImageRecordList::_takeIn(const ImageRecord::List& inFile, const ImageRecord& kept)
{
    Moves moves;
    const ImageRecord::List merged = _mergedWith(inFile, kept, moves);
    const auto movedKey = [&moves](Key key) {
        if (const auto move = moves.find(key); move != moves.end())
            key.second = move->second;
        return key;
    };
    std::set<Key> own;
    for (const ImageRecord& record : std::as_const(records_)) {
        if (keyOf(record) == keyOf(kept) || _isChangedHere(record) || moves.contains(keyOf(record)))
            own.insert(movedKey(keyOf(record)));
    }

    std::set<Key> remaining;
    for (const ImageRecord& record : merged)
        remaining.insert(keyOf(record));
    RecordMap stored;
    for (const ImageRecord& record : inFile)
        stored.emplace(keyOf(record), record);

    // Those that are gone were removed by another instance.
    for (const ImageRecord& record : std::as_const(records_)) {
        if (!remaining.contains(keyOf(record)))
            synchronized_.erase(keyOf(record));
    }
    for (const ImageRecord& record : merged) {
        if (!own.contains(keyOf(record)))
            synchronized_.insert_or_assign(keyOf(record), record);
        if (stored.contains(keyOf(record)))
            unwritten_.erase(keyOf(record));
    }

    // Those made here that the file holds from others are theirs now, unless they are kept as this instance has them.
    std::set<Key> madeHere;
    for (const Key& key : madeHere_) {
        if (const Key moved = movedKey(key); !stored.contains(moved) || own.contains(moved))
            madeHere.insert(moved);
    }
    madeHere_ = std::move(madeHere);

    // The record kept is behind the file when the file has other data for it: the next look without it takes them.
    const auto keptInFile = stored.find(keyOf(kept));
    const auto keptHere =
        std::ranges::find_if(merged, [&](const ImageRecord& record) { return keyOf(record) == keyOf(kept); });
    behindFile_ = keptInFile != stored.end() && keptHere != merged.end() && !keptHere->hasSameData(keptInFile->second);

    const bool changed = !std::ranges::equal(records_, merged, &ImageRecord::isIdentical);
    records_ = merged;
    _pruneMadeHere();
    if (changed)
        emit contentsChanged();
    _announce(moves);
}

bool ImageRecordList::_isChangedHere(const ImageRecord& record) const
{
    const auto before = synchronized_.find(keyOf(record));
    return !record.hasSameData(before != synchronized_.end() ? before->second : ImageRecord());
}

void ImageRecordList::_pruneMadeHere()
{
    std::erase_if(madeHere_, [this](const Key& key) { return !contains(File(key.first), key.second); });
}

void ImageRecordList::_announce(const Moves& moves)
{
    for (const auto& [key, version] : moves) {
        Debug::line(1, "ImageRecordList::_announce - file: ", key.first, " version: ", key.second,
                    " new version: ", version);
        emit versionChanged(File(key.first), key.second, version);
    }
}
