#pragma once

#include "digitizer/data/ImageRecord.h"
#include "foundation/Counter.h"
#include "foundation/QOrderedSet.h"
#include "foundation/Result.h"
#include "foundation/ValidFileThread.h"

#include <QObject>

#include <map>
#include <set>

/// The record database: every image record, kept in the element "ImageList" of the resource file (RC_FILE).
///
/// It loads itself when it is made, and is written when the application asks. Other instances of the program may share
/// the file: a write carries over this instance's changes only, and leaves theirs. Which record of a path and version
/// is kept, when this instance and another have both had it, is decided in one place, _decide().
class ImageRecordList : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit ImageRecordList(QObject* parent = nullptr);

    bool contains(const ImageRecord& record) const { return contains(record.path(), record.version()); }
    /// A negative version stands for any, here and in remove().
    bool contains(const File& file, int version) const;
    /// The lowest version of the file that is not stored.
    int firstFreeVersion(const File& file) const;
    /// The highest version of the file that is stored, or -1 where none is.
    int newestVersion(const File& file) const;
    /// True when the version is stored, or was in the file since this instance read it: another instance may still
    /// hold a version that was removed here or there, and a new data set must not take its place.
    bool isTaken(const File& file, int version) const;
    /// The lowest version of the file that is not taken: the number of a new data set.
    int newVersion(const File& file) const;
    int size() const { return static_cast<int>(records_.size()); }

    /// What menus and pages show, and what is written: at most maxSize() records.
    ImageRecord::List records() const { return _truncatedList(records_); }
    /// DB_SIZE. Below 1 there is no limit.
    int maxSize() const { return maxSize_; }

    /// The newest record whose image exists now (with the check off, the newest), else the empty record.
    ImageRecord lastValidFile();

    /// @name Adding. The reference is to the stored record, and holds until the next change.
    /// @{
    /// Gives the stored record, made empty when there is none.
    const ImageRecord& add(const File& file, int version = 0) { return _add(ImageRecord(file, version), false, true); }
    /// Stores the record, or gives its data and its later time to the stored one of the same path and version.
    const ImageRecord& add(const ImageRecord& record) { return _add(record, true, true); }
    /// Stores the record as a new data set of its file, under newVersion(). It is kept apart from every data set of
    /// other instances, also while it is empty.
    const ImageRecord& addNew(ImageRecord record);
    /// @}

    void remove(const File& file, int version);
    /// A record of a path and version that was not held, such as one pointed at another image, is a new data set.
    void set(const ImageRecord::List& records);
    void clear() { records_.clear(); }

    /// Whether the images' existence is checked, and the records of missing ones are the first to go.
    bool check() const { return check_; }
    void setCheck(bool on) { check_ = on; }
    bool cleanEnabled() const { return check_ ? invalidFilesFound_ : !records_.isEmpty(); }
    /// Removes the records of missing images; with the check off, all records.
    void clean();

    /// The resource file, which read() and write() use when they are given no other.
    const File& dbFile() const { return dbFile_; }
    /// Merges the file's records into those held.
    Result read(const File& file = File());
    /// After a failure the file is as it was, and the records stay in memory.
    Result write(const File& file = File());
    /// Takes in what other instances have saved in the resource file since this one last read or wrote it, as a write
    /// does. What was changed here and not written yet stays, and so does the record `shown`, whose changes are not
    /// stored yet. A missing file has nothing to take in.
    Result refresh(const ImageRecord& shown = ImageRecord());

public slots:
    /// Starts a check in the background, unless one is running. validFilesChecked() follows.
    void checkValidFiles();

signals:
    void validFilesChecked();
    void contentsChanged();
    /// A version of the file that this instance made is stored as `newVersion` from now on, since another instance has
    /// stored a version `version` of the file first. A write or a refresh() tells it, once the records are moved.
    void versionChanged(const File& file, int version, int newVersion);

private:
    using Key = std::pair<QString, int>;
    using RecordMap = std::map<Key, ImageRecord>;

    void _processRecords(const FileRecord::List& records, bool hasInvalidRecords);
    void _updateConfiguration();

    bool _setDBFile(const File& file);
    void _setMaxSize(int size) { maxSize_ = size; }
    const ImageRecord& _add(const ImageRecord& record, bool update, bool emitSignal);
    ImageRecord::List _truncatedList(ImageRecord::List records) const;
    QOrderedSet<FileRecord> _fileRecords() const;

    /// The new version of each record of this instance that moves because another instance stored its version.
    using Moves = std::map<Key, int>;

    /// What this instance has done with a record since it last read or wrote the file.
    enum class Here {
        None,      ///< holds none, and had none
        Unchanged, ///< holds it as it read or wrote it last, perhaps with a later time
        Changed,   ///< holds other work in it
        Showing,   ///< shows it, and has not stored what the window holds yet
        Made,      ///< made it, empty, to show an image that had no record of this version
        MadeNew,   ///< made it as a new data set, pointed another record at it, or made it and put work in it
        Removed,   ///< had it, and removed it or pointed it at another image
    };
    /// What the file shows that other instances have done with a record since this instance read or wrote it last.
    enum class There {
        None,      ///< the file has none, and had none
        Unchanged, ///< holds it as this instance knows it
        Changed,   ///< holds other work in it
        Removed,   ///< holds it no longer
        Trimmed,   ///< holds it no longer, maybe because it was among the oldest beyond a DB_SIZE
        Made,      ///< holds one that this instance never had from it: another made it, or pointed a record at it
    };
    /// Which record the file and the memory are to hold.
    enum class Outcome {
        None,   ///< neither
        Ours,   ///< this instance's
        Theirs, ///< the file's
        Both,   ///< the file's under its number, and this instance's under the next free one
    };
    static Outcome _decide(Here here, There there);

    /// Whether the file's writer may have dropped a record for DB_SIZE: such a write leaves at least DB_SIZE records,
    /// none older than those it drops. The writer's DB_SIZE may be this instance's, or the one that the file's settings
    /// give when another instance's configuration has changed it; a removal leaves fewer, or drops a newer record.
    struct Trim
    {
        bool isFull = false;
        time_t oldest = 0;
        bool mayHaveDropped(const ImageRecord& record) const { return isFull && record.file().time() <= oldest; }
    };
    Here _here(const Key& key, const ImageRecord* held, const ImageRecord& kept) const;
    There _there(const Key& key, const ImageRecord* inFile, const Trim& trim) const;

    /// What the file is to hold, and how each record of it came about.
    struct Merge
    {
        ImageRecord::List records;
        std::map<Key, Outcome> outcomes;
        /// Those held here, and not written, because another instance may only have trimmed them.
        std::set<Key> trimmed;
        Moves moves;
    };

    void _readShared(const QDomElement& element);
    Result _writeShared();
    /// @param kept the record on screen, which is kept as it is in memory
    /// @param storedMaxSize the DB_SIZE of the file's settings, 0 where they give none
    Merge _mergedWith(const ImageRecord::List& inFile, const ImageRecord& kept, int storedMaxSize) const;
    void _takeIn(const ImageRecord::List& inFile, const ImageRecord& kept, int storedMaxSize);
    /// Forgets of those made here the ones that are no longer held.
    void _pruneMadeHere();
    void _announce(const Moves& moves);

    int maxSize_ = -1;
    bool check_ = true;
    bool invalidFilesFound_ = false;
    ValidFileThread thread_;
    ImageRecord::List records_;
    File dbFile_;

    /// This instance's records as they were at its last read or write. What differs from these is its own change.
    RecordMap synchronized_;
    /// Records whose absence from the file does not mean that another instance removed them.
    std::set<Key> unwritten_;
    /// How a record that this instance made and has not written as its own yet was made.
    enum class Made { ToShow, AsNew };
    /// Records that this instance made and has not written as its own yet. Another instance may make and write the
    /// same version of the image meanwhile, which is then another data set.
    std::map<Key, Made> madeHere_;
    /// Versions that were in the file and are held here no longer. Another instance may still hold them.
    std::set<Key> retired_;
    /// True when the file holds work of other instances that the records in memory do not, as after a write.
    bool behindFile_ = false;

    /// The element of one record in the file, with the record as the program shows it.
    struct Element
    {
        QDomElement element;
        ImageRecord record;
        /// False when the element holds the record otherwise than it is shown, as a file written by hand may.
        bool holdsRecord = true;
    };

    /// The records of an "ImageList" element, as the program shows them. Of two with one path and version, the later
    /// data and the later time hold.
    /// @param children gets the element of each record that has one alone
    static ImageRecord::List _readRecords(const QDomElement& element, std::map<Key, Element>* children = nullptr);

    /// An "ImageList" element of the file's document with its records. A record that has an element of its own, not
    /// shared with another of its path and version, is listed with that element.
    struct Stored
    {
        QDomElement element;
        ImageRecord::List records;
        std::map<Key, Element> children;
    };

    /// What was read or written last, to spare reading it again and building the elements of unchanged records.
    Stored last_;
};
