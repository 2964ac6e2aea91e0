#pragma once

#include "digitizer/data/RefPoint.h"
#include "foundation/Counter.h"
#include "foundation/FileRecord.h"

#include <QDomDocument>

#include <functional>

/// All that is remembered about one digitized image. A record is identified by its file's path and its version.
///
/// The empty record, which has no path, is what a look-up gives when it finds nothing.
class ImageRecord : private Counter
{
public:
    class List;
    /// The marker sets, in the order in which they were made.
    using Collection = QList<RefPoint::List>;

    enum Flag { None = 0, LogX = 1, LogY = 2 };
    Q_DECLARE_FLAGS(Flags, Flag)

    static constexpr QLatin1StringView Tag{"Image"};
    /// Stands for every version of a file in a look-up.
    static constexpr int AnyVersion = -1;

    /// A record of the present time, with one empty marker set.
    explicit ImageRecord(const File& file = File(), int version = 0);
    /// Never fails: what is unknown is traced and skipped. The record has a marker set, and its index names one.
    explicit ImageRecord(const QDomElement& element);

    /// Empty marker sets are left out.
    QDomElement domElement(QDomDocument& document) const;

    const FileRecord& file() const { return file_; }
    FileRecord& file() { return file_; }
    /// Makes a new file record, of the present time.
    void setFile(const QString& path) { file_ = FileRecord(path); }
    const File& path() const { return file_.file(); }
    bool isEmpty() const { return path().isEmpty(); }

    int version() const { return version_; }
    void setVersion(int version) { version_ = version; }
    /// What lists show after the name: nothing for version 0, " (v2)" for version 1.
    QString versionSuffix() const;

    const RefPoint::List& refPoints() const { return refPoints_; }
    void setRefPoints(const RefPoint::List& points) { refPoints_ = points; }

    const Collection& collection() const { return collection_; }
    void setCollection(const Collection& collection) { collection_ = collection; }

    /// The current marker set. The setter does not check it.
    int dataSetIndex() const { return dataSetIndex_; }
    void setDataSetIndex(int index) { dataSetIndex_ = index; }

    Flags flags() const { return flags_; }
    void setFlags(Flags flags) { flags_ = flags; }
    bool hasFlag(Flag flag) const { return flags_.testAnyFlag(flag); }
    void setFlag(Flag flag, bool on) { flags_.setFlag(flag, on); }

    /// The record as the program shows it: each marker with the graph position and the errors that the reference frame
    /// gives it, and valid as the frame is; each marker set drawn somehow. To show it once more changes nothing.
    ImageRecord shown() const;

    /// Takes the other's flags, reference points, marker sets and current set; path, version and time stay.
    void setData(const ImageRecord& other);
    /// True when both hold the same work. What merely showing a record changes in it is no difference.
    bool hasSameData(const ImageRecord& other) const;
    /// True when domElement() writes both alike: path, version, time, validity and the work, every field exactly.
    bool isIdentical(const ImageRecord& other) const;

    /// Records compare by path and version alone.
    bool operator==(const ImageRecord& other) const { return path() == other.path() && version_ == other.version_; }
    bool operator<(const ImageRecord& other) const;

    /// True for a record of this path and version. A negative version matches all.
    class SameFileFTor
    {
    public:
        SameFileFTor(const File& file, int version) : file_(file), version_(version) {}
        explicit SameFileFTor(const ImageRecord& record) : SameFileFTor(record.path(), record.version()) {}
        bool operator()(const ImageRecord& record) const
        {
            return record.path() == file_ && (version_ < 0 || record.version() == version_);
        }

    private:
        File file_;
        int version_;
    };

    struct InvalidFileFTor
    {
        bool operator()(const ImageRecord& record) const { return !record.file().isValid(); }
    };

    /// Oldest first.
    struct TimeOrderFTor
    {
        bool operator()(const ImageRecord& first, const ImageRecord& second) const
        {
            return first.file().time() < second.file().time();
        }
    };

    /// By path, and the versions of one path in their order.
    struct FileNameOrderFTor
    {
        bool operator()(const ImageRecord& first, const ImageRecord& second) const { return first < second; }
    };

private:
    void _readAttribute(const QDomAttr& attribute);
    void _readChild(const QDomElement& child);
    int _writtenIndex() const;

    FileRecord file_;
    int version_ = 0;
    RefPoint::List refPoints_;
    Collection collection_;
    int dataSetIndex_ = 0;
    Flags flags_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ImageRecord::Flags)

/// Records as the XML element "ImageList": the database in the resource file, or an exported record.
class ImageRecord::List : public QList<ImageRecord>, private ::Counter
{
public:
    static constexpr QLatin1StringView Tag{"ImageList"};

    List(const QList<ImageRecord>& records = {});
    /// Empty records are dropped, by the reader and by the writer.
    explicit List(const QDomElement& element);

    /// Gives an element of the document that holds the record as it is written, or a null element.
    using KeptElement = std::function<QDomElement(const ImageRecord&)>;

    /// @param kept where it gives an element, that one is moved into the list in place of a new one
    QDomElement domElement(QDomDocument& document, const KeptElement& kept = {}) const;
};
