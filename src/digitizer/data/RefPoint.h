#pragma once

#include "foundation/Counter.h"
#include "foundation/QOrderedSet.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>

class QDomDocument;
class QDomElement;

/// A marker or a reference point: a position in the image ("global", in pixels) and in the graph ("local"), with four
/// errors. Its identity and its order are those of the image position alone.
///
/// The XML readers never refuse an element: a bad number reads as 0, and an unknown part is traced and skipped.
class RefPoint : private Counter
{
public:
    class Container;
    class List;
    class Set;

    /// What lies under the pointer.
    enum HoverMode {
        HoverNone,
        HoverMarker,
        HoverRefPoint,
        HoverErrorXPlus,
        HoverErrorXMinus,
        HoverErrorYPlus,
        HoverErrorYMinus,
        HoverErrorSystXPlus,
        HoverErrorSystXMinus,
        HoverErrorSystYPlus,
        HoverErrorSystYMinus
    };

    /// What is being dragged. The values are those of HoverMode.
    enum DragMode {
        DragNone,
        DragMarker,
        DragRefPoint,
        DragErrorXPlus,
        DragErrorXMinus,
        DragErrorYPlus,
        DragErrorYMinus,
        DragErrorSystXPlus,
        DragErrorSystXMinus,
        DragErrorSystYPlus,
        DragErrorSystYMinus
    };

    /// A position. Compare with isSamePixel() or isIdentical(): QPointF's == suits neither pixels nor graph values.
    class PointF : public QPointF, private Counter
    {
    public:
        PointF(const QPointF& point = QPointF());
        PointF(double x, double y) : PointF(QPointF(x, y)) {}
        explicit PointF(const QDomElement& element);

        /// Equal to within 1e-12 in both coordinates.
        bool isSamePixel(const QPointF& other) const;
        bool isIdentical(const QPointF& other) const { return x() == other.x() && y() == other.y(); }
        /// By x, then by y.
        bool operator<(const QPointF& other) const { return x() == other.x() ? y() < other.y() : x() < other.x(); }

        double coordinate(Qt::Orientation axis) const { return axis == Qt::Horizontal ? x() : y(); }
        double norm() const { return distance(QPointF()); }
        double distance(const QPointF& other) const;
        PointF normalized() const;
        /// The components along a direction and across it.
        PointF toAxisFrame(const QPointF& direction) const;

        /// "(x,y)", each number through NumberText::formatted().
        QString toString(const QString& format = QString()) const;
        /// Reads back exactly, except under the name "Global", which has six digits.
        QDomElement domElement(const QString& name, QDomDocument& document) const;
    };

    /// One error, told twice: as values in graph units and as a bar in pixels. ReferenceFrame derives either from the
    /// other.
    class Error : private Counter
    {
    public:
        /// A file may hold any other number, which counts as Asymmetric.
        enum Mode : int { None, Symmetric, Asymmetric };

        /// A bar end lies no farther from its marker than this many pixels. One that would, or that has no place at all
        /// (zero or less on a logarithmic axis), is put at this distance and says nothing of the error's size.
        static constexpr double MaximumReach = 1e6;

        Error();
        explicit Error(const QDomElement& element);

        /// True when the error is set: it has a mode, a value and two distinct bar ends.
        bool isValid() const;
        /// Takes the mode away; the other fields stay.
        void clear() { mode = None; }

        /// False while the bar has not been placed. ReferenceFrame::globalToLocal() then places it from the values.
        bool hasBar() const;
        /// True for an error that has its mode and a value, but no bar yet.
        bool awaitsBar() const { return _hasValue() && !hasBar(); }
        /// For values that change while there is no frame to place their bar.
        void clearBar() { plusPoint = minusPoint = PointF(); }

        /// Every field, exactly. Two errors without a mode are identical whatever else they hold.
        bool isIdentical(const Error& other) const;

        QDomElement domElement(const QString& name, QDomDocument& document) const;

        Mode mode = None;
        double plus = 0;
        double minus = 0;
        bool relative = false; ///< the values are fractions of the marker's graph coordinate
        PointF plusPoint;
        PointF minusPoint;

    private:
        bool _hasValue() const { return mode != None && (plus != 0 || minus != 0); }
    };

    enum class ErrorKind { X, Y, SystX, SystY };
    static constexpr std::array ErrorKinds{ErrorKind::X, ErrorKind::Y, ErrorKind::SystX, ErrorKind::SystY};
    static constexpr Qt::Orientation axisOf(ErrorKind kind)
    {
        return kind == ErrorKind::X || kind == ErrorKind::SystX ? Qt::Horizontal : Qt::Vertical;
    }
    static constexpr HoverMode plusEndOf(ErrorKind kind) { return HoverMode(HoverErrorXPlus + 2 * int(kind)); }
    static constexpr HoverMode minusEndOf(ErrorKind kind) { return HoverMode(plusEndOf(kind) + 1); }

    RefPoint();
    RefPoint(const QPointF& global, const QPointF& local);
    explicit RefPoint(const QDomElement& element);

    /// The marker at an image x on the straight line between two others. It is complete in pixels only: all else is
    /// the first marker's, and so is the bar of an error that the second lacks.
    static RefPoint interpolate(const RefPoint& first, const RefPoint& second, double x);

    /// Makes the point not valid, at (0, 0) and without errors.
    void clear();

    /// @name The id, by which the marker list tells markers apart as they move, also two at one pixel
    /// Copies keep it. It is not stored, and no comparison looks at it.
    /// @{
    using Id = quint64;
    static constexpr Id NoId = 0;
    Id id() const { return id_; }
    void setId(Id id) { id_ = id; }
    /// Takes an id that no other point has had. GUI thread only.
    void renewId() { id_ = ++lastId_; }
    /// @}

    /// True when the graph position comes from a valid reference frame.
    bool isValid() const { return valid_; }
    void setValid(bool valid) { valid_ = valid; }

    const PointF& global() const { return global_; }
    const PointF& local() const { return local_; }
    /// False, with nothing changed, for the same pixel.
    bool setGlobal(const QPointF& point);
    /// False for the identical point.
    bool setLocal(const QPointF& point);

    const Error& error(ErrorKind kind) const { return errors_[size_t(kind)]; }
    const Error& errorX() const { return error(ErrorKind::X); }
    const Error& errorY() const { return error(ErrorKind::Y); }
    const Error& errorSystX() const { return error(ErrorKind::SystX); }
    const Error& errorSystY() const { return error(ErrorKind::SystY); }

    Error& error(ErrorKind kind) { return errors_[size_t(kind)]; }
    Error& errorX() { return error(ErrorKind::X); }
    Error& errorY() { return error(ErrorKind::Y); }
    Error& errorSystX() { return error(ErrorKind::SystX); }
    Error& errorSystY() { return error(ErrorKind::SystY); }

    bool hasErrorX() const { return errorX().isValid(); }
    bool hasErrorY() const { return errorY().isValid(); }
    bool hasErrorSystX() const { return errorSystX().isValid(); }
    bool hasErrorSystY() const { return errorSystY().isValid(); }
    bool hasErrors() const { return hasErrorX() || hasErrorY(); }
    bool hasErrorsSyst() const { return hasErrorSystX() || hasErrorSystY(); }
    /// True when there are values to list and to store: the error is set, or awaits a valid frame to place its bar.
    bool hasErrorValues(ErrorKind kind) const { return error(kind).isValid() || (!valid_ && error(kind).awaitsBar()); }

    /// Puts the bar end that the mode names at a pixel position and makes its error asymmetric. The values follow with
    /// ReferenceFrame::globalToLocal(). A mode that names no bar end does nothing.
    void moveBarEnd(DragMode mode, const QPointF& position);
    /// True for a bar end of this marker that was put at Error::MaximumReach.
    bool isOutOfReach(const QPointF& barEnd) const;

    /// The same marker: at the same pixel, whatever the other fields hold.
    bool operator==(const RefPoint& other) const { return global_.isSamePixel(other.global_); }
    bool operator<(const RefPoint& other) const { return global_ < other.global_; }
    /// The validity, both positions and the four errors, exactly.
    bool isIdentical(const RefPoint& other) const;

    /// Holds the errors for which hasErrorValues() is true.
    QDomElement domElement(const QString& name, QDomDocument& document) const;

private:
    static inline Id lastId_ = NoId;

    Id id_ = NoId;
    bool valid_ = true;
    PointF global_;
    PointF local_;
    std::array<Error, ErrorKinds.size()> errors_;
};

/// How the display draws a set of markers.
class RefPoint::Container
{
public:
    enum DrawFlag { DrawMarkers = 1, DrawLines = 2 };
    Q_DECLARE_FLAGS(DrawFlags, DrawFlag)

    virtual ~Container() = default;

    DrawFlags drawFlags() const { return drawFlags_; }
    void setDrawFlags(DrawFlags flags) { drawFlags_ = flags; }

    bool drawMarkers() const { return drawFlags_.testFlag(DrawMarkers); }
    bool drawLines() const { return drawFlags_.testFlag(DrawLines); }
    void setDrawMarkers(bool on) { drawFlags_.setFlag(DrawMarkers, on); }
    void setDrawLines(bool on) { drawFlags_.setFlag(DrawLines, on); }
    /// A set that is shown is drawn somehow: without lines, by its markers.
    void ensureDrawn() { setDrawMarkers(drawMarkers() || !drawLines()); }

private:
    DrawFlags drawFlags_ = DrawMarkers;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RefPoint::Container::DrawFlags)

/// Points in ascending order, one for each image position.
class RefPoint::Set : public QOrderedSet<RefPoint>, public RefPoint::Container, private Counter
{
public:
    Set(const QOrderedSet<RefPoint>& points = QOrderedSet<RefPoint>());
};

/// One marker set, or the reference points of an image. Copies share their points until one is changed.
class RefPoint::List : public QList<RefPoint>, public RefPoint::Container, private Counter
{
public:
    List(const QList<RefPoint>& points = QList<RefPoint>());
    List(std::initializer_list<RefPoint> points) : List(QList<RefPoint>(points)) {}
    explicit List(const QDomElement& element);

    /// Of several points at one position the first stays. The draw flags are copied.
    Set toSet() const;

    /// The draw flags and every point in order, by RefPoint::isIdentical().
    bool isIdentical(const List& other) const;

    QDomElement domElement(const QString& name, QDomDocument& document) const;
};
