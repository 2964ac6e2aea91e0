#include "digitizer/data/ImageRecordList.h"

#include "digitizer/data/DigitizerSettings.h"
#include "foundation/Debug.h"
#include "foundation/ResourceFile.h"
#include "foundation/Singleton.h"
#include "foundation/XmlNodes.h"
#include "foundation/XmlOptions.h"

#include <QHash>

#include <algorithm>
#include <limits>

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

/// The DB_SIZE that the file's settings give, as the configuration of another instance writes them; 0 without one.
int settingsMaxSize(const QDomDocument& document)
{
    Options stored;
    XmlOptions::read(document, stored);
    return stored.contains(Setting::DB_SIZE) ? stored.get<int>(Setting::DB_SIZE) : 0;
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

int ImageRecordList::newestVersion(const File& file) const
{
    int newest = -1;
    for (const ImageRecord& record : records_)
        if (ImageRecord::SameFileFTor(file, -1)(record))
            newest = std::max(newest, record.version());
    return newest;
}

bool ImageRecordList::isTaken(const File& file, int version) const
{
    const Key key{file, version};
    return contains(file, version) || synchronized_.contains(key) || retired_.contains(key);
}

int ImageRecordList::newVersion(const File& file) const
{
    int version = 0;
    while (isTaken(file, version))
        ++version;
    return version;
}

const ImageRecord& ImageRecordList::addNew(ImageRecord record)
{
    record.setVersion(newVersion(record.path()));
    const ImageRecord& stored = _add(record, true, true);
    madeHere_.insert_or_assign(keyOf(stored), Made::AsNew);
    return stored;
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
    std::set<Key> held;
    for (const ImageRecord& record : std::as_const(records_))
        held.insert(keyOf(record));
    records_ = records;
    for (const ImageRecord& record : std::as_const(records_)) {
        if (!held.contains(keyOf(record)) && !synchronized_.contains(keyOf(record)))
            madeHere_.insert_or_assign(keyOf(record), Made::AsNew);
    }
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
    _takeIn(last_.records, shown, settingsMaxSize(document));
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

    if (file != dbFile_) {
        synchronized_.clear();
        retired_.clear();
    }
    dbFile_ = file;

    // A first start has nothing to read, and a damaged file is kept by the first write.
    static_cast<void>(read());
    return true;
}

const ImageRecord& ImageRecordList::_add(const ImageRecord& record, bool update, bool emitSignal)
{
    Debug::line(1, "ImageRecordList::_add - file: ", record.path(), " version: ", record.version(),
                " update: ", update);
    qsizetype row = records_.indexOf(record);
    bool changed = row < 0;
    if (row < 0) {
        row = records_.size();
        records_.append(record);
        // One that this instance had from the file and removed is back, and not new.
        if (!synchronized_.contains(keyOf(record)))
            madeHere_.emplace(keyOf(record), Made::ToShow);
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
    Merge merge;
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
        if (inFile.element.isNull())
            merge.records = records_;
        else
            merge = _mergedWith(inFile.records, ImageRecord(), settingsMaxSize(document));
        for (const ImageRecord& record : inFile.records)
            inFileKeys.insert(keyOf(record));
        written.records = _truncatedList(merge.records);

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

    const Moves& moves = merge.moves;
    const auto movedKey = [&moves](Key key) {
        if (const auto move = moves.find(key); move != moves.end())
            key.second = move->second;
        return key;
    };
    for (ImageRecord& record : records_)
        record.setVersion(movedKey(keyOf(record)).second);
    behindFile_ = !std::ranges::equal(records_, merge.records, &ImageRecord::isIdentical);
    for (const auto& [key, before] : synchronized_) {
        if (!contains(File(key.first), key.second))
            retired_.insert(key);
    }
    synchronized_.clear();
    for (const ImageRecord& record : std::as_const(records_))
        synchronized_.emplace(keyOf(record), record);

    unwritten_.clear();
    for (const ImageRecord& record : std::as_const(merge.records))
        unwritten_.insert(keyOf(record));
    std::set<Key> writtenKeys;
    for (const ImageRecord& record : std::as_const(written.records)) {
        unwritten_.erase(keyOf(record));
        writtenKeys.insert(keyOf(record));
    }

    // What was made here is now the file's, unless the file held another instance's record of its path and version.
    std::map<Key, Made> madeHere;
    for (const auto& [key, made] : madeHere_) {
        if (const Key moved = movedKey(key); inFileKeys.contains(moved) || !writtenKeys.contains(moved))
            madeHere.emplace(moved, made);
    }
    madeHere_ = std::move(madeHere);
    _pruneMadeHere();
    _announce(moves);
    return result;
}

/// The one rule for a path and version that this instance and the file may both have had something done to since this
/// instance last read or wrote the file. Each keeps the work of both instances wherever one can:
/// - Unchanged here: the file's record, with what another changed in it. Removed there, it stays removed; trimmed there
///   (it may have been only among the oldest beyond the DB_SIZE of this instance or of the file's settings), it stays,
///   and the size limit of this write decides.
/// - Changed here: this instance's, whatever another did. Of two changes the later save wins, and a change is not
///   lost to a removal.
/// - Shown, and not stored yet: kept as it is, until the window's record is stored and written.
/// - Made here, empty, to show an image: the file's record of that version, where there is one, so that two instances
///   that only look make no empty copies.
/// - Made here as a new data set, pointed here from another image, or made with work in it: this instance's. Where
///   the file holds that version from another instance, both: theirs keeps its number and this one takes the next free.
/// - Removed here: removed, unless another changed it since, which is then kept.
/// - Not held here: the file's record, new from another instance.
ImageRecordList::Outcome ImageRecordList::_decide(Here here, There there)
{
    const bool inFile = there == There::Unchanged || there == There::Changed || there == There::Made;
    switch (here) {
    case Here::None:
        return inFile ? Outcome::Theirs : Outcome::None;
    case Here::Unchanged:
        if (there == There::Removed)
            return Outcome::None;
        return inFile ? Outcome::Theirs : Outcome::Ours;
    case Here::Changed:
    case Here::Showing:
        return Outcome::Ours;
    case Here::Made:
        return there == There::Made ? Outcome::Theirs : Outcome::Ours;
    case Here::MadeNew:
        return there == There::Made ? Outcome::Both : Outcome::Ours;
    case Here::Removed:
        return there == There::Changed || there == There::Made ? Outcome::Theirs : Outcome::None;
    }
    return Outcome::Ours;
}

ImageRecordList::Here ImageRecordList::_here(const Key& key, const ImageRecord* held, const ImageRecord& kept) const
{
    const auto before = synchronized_.find(key);
    if (!held)
        return before != synchronized_.end() ? Here::Removed : Here::None;

    // The window's record holds what is shown, and the stored one may be behind it.
    const bool isKept = key == keyOf(kept);
    const ImageRecord& work = isKept ? kept : *held;
    const auto made = madeHere_.find(key);
    if (made != madeHere_.end() || before == synchronized_.end()) {
        if ((made != madeHere_.end() && made->second == Made::AsNew) || !work.hasSameData(ImageRecord()))
            return Here::MadeNew;
        return isKept ? Here::Showing : Here::Made;
    }
    if (isKept)
        return Here::Showing;
    return work.hasSameData(before->second) ? Here::Unchanged : Here::Changed;
}

ImageRecordList::There ImageRecordList::_there(const Key& key, const ImageRecord* inFile, const Trim& trim) const
{
    const auto before = synchronized_.find(key);
    const bool isKnown = before != synchronized_.end() && !madeHere_.contains(key);
    if (inFile) {
        if (!isKnown)
            return There::Made;
        return inFile->hasSameData(before->second) ? There::Unchanged : There::Changed;
    }
    if (!isKnown || unwritten_.contains(key))
        return There::None;
    return trim.mayHaveDropped(before->second) ? There::Trimmed : There::Removed;
}

/// What the file is to hold: its present records, with this instance's changes made to them.
ImageRecordList::Merge ImageRecordList::_mergedWith(const ImageRecord::List& inFile, const ImageRecord& kept,
                                                    int storedMaxSize) const
{
    RecordMap others;
    std::set<Key> taken = retired_;
    // The writer may have trimmed to this instance's limit, or to the one in the file's settings: to the smaller.
    int limit = maxSize_;
    if (storedMaxSize > 0 && (limit < 1 || storedMaxSize < limit))
        limit = storedMaxSize;
    Trim trim{limit > 0 && inFile.size() >= limit, std::numeric_limits<time_t>::max()};
    for (const ImageRecord& record : inFile) {
        others.emplace(keyOf(record), record);
        taken.insert(keyOf(record));
        trim.oldest = std::min(trim.oldest, record.file().time());
    }
    for (const ImageRecord& record : records_)
        taken.insert(keyOf(record));
    for (const auto& [key, before] : synchronized_)
        taken.insert(key);
    const auto takeFreeVersion = [&taken](const QString& path) {
        int version = 0;
        while (taken.contains({path, version}))
            ++version;
        taken.insert({path, version});
        return version;
    };

    Merge merge;
    const auto keep = [&merge](const ImageRecord& record, Outcome outcome) {
        merge.records.append(record);
        merge.outcomes.insert_or_assign(keyOf(record), outcome);
    };
    for (ImageRecord record : records_) {
        const Key key = keyOf(record);
        const auto other = others.extract(key);
        const ImageRecord* theirs = other ? &other.mapped() : nullptr;
        const There there = _there(key, theirs, trim);
        const Outcome outcome = _decide(_here(key, &record, kept), there);
        if (there == There::Trimmed && outcome == Outcome::Ours)
            merge.trimmed.insert(key);
        if (theirs && outcome != Outcome::None)
            takeLaterTime(record, *theirs);
        switch (outcome) {
        case Outcome::None:
            break;
        case Outcome::Ours:
            keep(record, outcome);
            break;
        case Outcome::Theirs:
            record.setData(*theirs);
            keep(record, outcome);
            break;
        case Outcome::Both:
            keep(*theirs, Outcome::Theirs);
            record.setVersion(takeFreeVersion(key.first));
            merge.moves.emplace(key, record.version());
            keep(record, Outcome::Ours);
            break;
        }
    }

    // Those that are left are not held here: new from another instance, or removed here.
    for (const ImageRecord& record : inFile) {
        const Key key = keyOf(record);
        if (others.contains(key) && _decide(_here(key, nullptr, kept), _there(key, &record, trim)) == Outcome::Theirs)
            keep(record, Outcome::Theirs);
    }
    return merge;
}

/// Makes the records in memory those that a write would give the file, without writing it.
void ImageRecordList::_takeIn(const ImageRecord::List& inFile, const ImageRecord& kept, int storedMaxSize)
{
    const Merge merge = _mergedWith(inFile, kept, storedMaxSize);
    const auto movedKey = [&merge](Key key) {
        if (const auto move = merge.moves.find(key); move != merge.moves.end())
            key.second = move->second;
        return key;
    };
    RecordMap stored;
    for (const ImageRecord& record : inFile)
        stored.emplace(keyOf(record), record);

    // Those that are gone were removed by another instance, which may not be the only one that held them.
    for (const ImageRecord& record : std::as_const(records_)) {
        if (!merge.outcomes.contains(movedKey(keyOf(record)))) {
            synchronized_.erase(keyOf(record));
            retired_.insert(keyOf(record));
        }
    }
    // What is held as the file holds it is in step with it; the rest is this instance's own.
    std::map<Key, Made> madeHere;
    for (const auto& [key, made] : madeHere_)
        madeHere.emplace(movedKey(key), made);
    madeHere_ = std::move(madeHere);
    for (const ImageRecord& record : merge.records) {
        const Key key = keyOf(record);
        if (merge.outcomes.at(key) == Outcome::Theirs) {
            synchronized_.insert_or_assign(key, record);
            madeHere_.erase(key);
        }
        if (stored.contains(key))
            unwritten_.erase(key);
    }
    unwritten_.insert(merge.trimmed.begin(), merge.trimmed.end());

    // The record kept is behind the file when the file has other data for it: the next look without it takes them.
    const auto keptInFile = stored.find(keyOf(kept));
    const auto keptHere =
        std::ranges::find_if(merge.records, [&](const ImageRecord& record) { return keyOf(record) == keyOf(kept); });
    behindFile_ =
        keptInFile != stored.end() && keptHere != merge.records.end() && !keptHere->hasSameData(keptInFile->second);

    const bool changed = !std::ranges::equal(records_, merge.records, &ImageRecord::isIdentical);
    records_ = merge.records;
    _pruneMadeHere();
    if (changed)
        emit contentsChanged();
    _announce(merge.moves);
}

void ImageRecordList::_pruneMadeHere()
{
    std::erase_if(madeHere_, [this](const auto& made) { return !contains(File(made.first.first), made.first.second); });
}

void ImageRecordList::_announce(const Moves& moves)
{
    for (const auto& [key, version] : moves) {
        Debug::line(1, "ImageRecordList::_announce - file: ", key.first, " version: ", key.second,
                    " new version: ", version);
        emit versionChanged(File(key.first), key.second, version);
    }
}
