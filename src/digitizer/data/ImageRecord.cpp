/*
 * Turns image records into XML elements and back, and compares them in two degrees of strictness.
 * Reading sends attributes and children through two helpers and then repairs the marker sets and
 * the index; writing leaves out empty sets and renumbers the index to match. The form that the
 * program displays is derived through a ReferenceFrame, and the looser comparison falls back on it
 * to disregard what display alone changes.
 */
#include "digitizer/data/ImageRecord.h"

#include "digitizer/data/ReferenceFrame.h"
#include "foundation/Debug.h"
#include "foundation/XmlFileRecord.h"
#include "foundation/XmlNodes.h"

#include <algorithm>
#include <limits>

namespace {

// Reader and writer share these names. With a changed name, the data in existing files would be
// traced as unrecognized and skipped.
constexpr QLatin1StringView IndexAttribute{"Index"};
constexpr QLatin1StringView FlagsAttribute{"Flags"};
constexpr QLatin1StringView VersionAttribute{"Version"};
constexpr QLatin1StringView RefPointsTag{"RefPoints"};
constexpr QLatin1StringView DataSetTag{"DataSet"};

/// Lists count versions from 1, which must not overflow.
constexpr unsigned MaximumVersion = std::numeric_limits<int>::max() - 1;

bool isEmptySet(const RefPoint::List& set)
{
    return set.isEmpty();
}

/// A file may hold more reference points than are used.
QList<RefPoint> refPointsAsShown(const ImageRecord& record)
{
    return record.refPoints().mid(0, ReferenceFrame::PointCount);
}

/// The sets that are not empty, as showing the record has them.
ImageRecord::Collection setsAsShown(const ImageRecord& record)
{
    ImageRecord::Collection sets = record.shown().collection();
    sets.removeIf(isEmptySet);
    return sets;
}

// The order of the sets counts. The predicate is isIdentical because == on points looks at their
// image positions alone.
bool areIdentical(const ImageRecord::Collection& first, const ImageRecord::Collection& second)
{
    return std::ranges::equal(first, second, &RefPoint::List::isIdentical);
}

} // namespace

ImageRecord::ImageRecord(const File& file, int version)
    : Counter("ImageRecord"), file_(file), version_(version), collection_(1)
{
}

// The collection starts empty here, unlike in the constructor above, so that the first set read
// gets index 0.
ImageRecord::ImageRecord(const QDomElement& element) : Counter("ImageRecord")
{
    Debug::entry();
    for (const QDomAttr& attribute : Xml::attributes(element))
        _readAttribute(attribute);
    for (const QDomElement& child : Xml::children(element))
        _readChild(child);

    if (collection_.isEmpty())
        collection_.emplaceBack();
    // This check has to wait for the children, since the index is read before the sets are
    // counted. An index of 3 with two sets becomes 0.
    if (dataSetIndex_ < 0 || dataSetIndex_ >= collection_.size())
        dataSetIndex_ = 0;
}

QDomElement ImageRecord::domElement(QDomDocument& document) const
{
    Debug::entry();
    QDomElement element = document.createElement(Tag);
    element.setAttribute(IndexAttribute, _writtenIndex());
    element.setAttribute(FlagsAttribute, flags_.toInt());
    // Version 0 is written as a missing attribute, which the reader leaves at the default of 0.
    if (version_ > 0)
        element.setAttribute(VersionAttribute, version_);

    element.appendChild(XmlFileRecord(file_).domElement(document));
    element.appendChild(refPoints_.domElement(RefPointsTag, document));
    // The order must stay as it is, because the written index refers to a set by its place.
    for (const RefPoint::List& set : collection_) {
        if (!set.isEmpty())
            element.appendChild(set.domElement(DataSetTag, document));
    }
    return element;
}

QString ImageRecord::versionSuffix() const
{
    return version_ > 0 ? QCoreApplication::translate("ImageRecord", " (v%1)").arg(version_ + 1) : QString();
}

ImageRecord ImageRecord::shown() const
{
    const ReferenceFrame frame(refPoints_, hasFlag(LogX), hasFlag(LogY));
    ImageRecord result = *this;

    // Only what changes is written, so that the rest stays shared with this record.
    for (qsizetype index = 0; index < collection_.size(); ++index) {
        const RefPoint::List& set = collection_.at(index);
        if (!set.drawMarkers() && !set.drawLines())
            result.collection_[index].ensureDrawn();
        for (qsizetype row = 0; row < set.size(); ++row) {
            if (!frame.isShown(set.at(row)))
                result.collection_[index][row] = frame.shown(set.at(row));
        }
    }
    return result;
}

// The index goes with the collection, as it means nothing for other sets. A caller that wants the
// later time as well must set it itself.
void ImageRecord::setData(const ImageRecord& other)
{
    flags_ = other.flags_;
    refPoints_ = other.refPoints_;
    collection_ = other.collection_;
    dataSetIndex_ = other.dataSetIndex_;
}

// The sets are compared as they are first, so that shown() is worked out only when they differ.
// Sets A, empty, B with index 2 match A, B with index 1.
bool ImageRecord::hasSameData(const ImageRecord& other) const
{
    return flags_ == other.flags_ && _writtenIndex() == other._writtenIndex() &&
           std::ranges::equal(refPointsAsShown(*this), refPointsAsShown(other), &RefPoint::isIdentical) &&
           (areIdentical(collection_, other.collection_) || areIdentical(setsAsShown(*this), setsAsShown(other)));
}

// ImageRecordList reuses a stored element when this returns true, so a field added to domElement()
// must be compared here too, or its change would not reach the file.
bool ImageRecord::isIdentical(const ImageRecord& other) const
{
    const FileRecord& theirs = other.file_;
    return path() == other.path() && version_ == other.version_ && file_.time() == theirs.time() &&
           file_.isValid() == theirs.isValid() && file_.flags() == theirs.flags() &&
           file_.properties() == theirs.properties() && flags_ == other.flags_ &&
           dataSetIndex_ == other.dataSetIndex_ && refPoints_.isIdentical(other.refPoints_) &&
           areIdentical(collection_, other.collection_);
}

bool ImageRecord::operator<(const ImageRecord& other) const
{
    return path() == other.path() ? version_ < other.version_ : path() < other.path();
}

// A version that is no unsigned number, such as "-1", becomes 0, and a huge one is capped before
// the cast to int.
void ImageRecord::_readAttribute(const QDomAttr& attribute)
{
    const QString name = attribute.name();
    if (name == FlagsAttribute)
        flags_ = Flags::fromInt(attribute.value().toInt());
    else if (name == IndexAttribute)
        dataSetIndex_ = attribute.value().toInt();
    else if (name == VersionAttribute)
        version_ = static_cast<int>(std::min(attribute.value().toUInt(), MaximumVersion));
    else
        Debug::line(0, "ImageRecord::ImageRecord - unrecognized entry attribute: \"", name, "\"");
}

// A repeated file or reference point element replaces the earlier one, while marker sets
// accumulate.
void ImageRecord::_readChild(const QDomElement& child)
{
    const QString tag = child.tagName();
    if (tag == XmlFileRecord::Tag)
        file_ = XmlFileRecord(child);
    else if (tag == RefPointsTag)
        refPoints_ = RefPoint::List(child);
    else if (tag == DataSetTag)
        collection_.append(RefPoint::List(child));
    else
        Debug::line(0, "ImageRecord::ImageRecord - unrecognized child ", tag);
}

/// The current set's place among the sets that are written; 0 when it is not one of them.
int ImageRecord::_writtenIndex() const
{
    // value() gives an empty set for an index out of range, so an unchecked index from the setter
    // ends here and does not reach first() below.
    if (collection_.value(dataSetIndex_).isEmpty())
        return 0;
    // With sets A, empty, B and index 2, one empty set comes before, which gives 1.
    return dataSetIndex_ - static_cast<int>(std::ranges::count_if(collection_.first(dataSetIndex_), isEmptySet));
}

ImageRecord::List::List(const QList<ImageRecord>& records) : QList<ImageRecord>(records), ::Counter("ImageRecord::List")
{
}

// Records are kept as stored, without shown(), and two of the same path and version both stay.
ImageRecord::List::List(const QDomElement& element) : List()
{
    for (const QDomElement& child : Xml::children(element)) {
        if (child.tagName() != ImageRecord::Tag)
            Debug::line(1, "ImageRecord::List::List - unrecognized tag ", child.tagName());
        else if (const ImageRecord record(child); record.isEmpty())
            Debug::trace(0, "ImageRecord::List::List - attend to add empty record. Discarded.\n");
        else
            append(record);
    }
}

// An empty function is tested for first, since calling it would throw. Elements follow the order
// of the records with the empty ones left out, so a caller that pairs the two must skip empty
// records, as ImageRecordList does after a write.
QDomElement ImageRecord::List::domElement(QDomDocument& document, const KeptElement& kept) const
{
    QDomElement element = document.createElement(Tag);
    for (const ImageRecord& record : *this) {
        Debug::line(1, "ImageRecord::List::domElement - ", record.file());
        if (record.isEmpty())
            Debug::trace(0, "ImageRecord::List::domElement - attend to write empty record. Discarded.\n");
        else if (const QDomElement old = kept ? kept(record) : QDomElement(); !old.isNull())
            element.appendChild(old);
        else
            element.appendChild(record.domElement(document));
    }
    return element;
}
