#pragma once

#include "digitizer/data/RefPoint.h"

#include <optional>

/// Maps image pixels to graph coordinates and back. Affine, in the logarithm on a logarithmic axis.
///
/// The conversions use the last valid transformation, and their results are always finite. Before there was one, every
/// position converts to (0, 0), and a marker keeps its pixels and its errors.
class ReferenceFrame
{
public:
    static constexpr int PointCount = 3;

    /// Why the frame cannot be used; the first failing check wins.
    enum class Status { Valid, PointMissing, NonPositiveX, NonPositiveY, PixelsAligned, GraphAligned };

    ReferenceFrame() = default;
    ReferenceFrame(const QList<RefPoint>& points, bool logX, bool logY) { update(points, logX, logY); }

    /// Takes the first three points. When they make no valid frame, only the status changes.
    void update(const QList<RefPoint>& points, bool logX, bool logY);

    Status status() const { return status_; }
    bool isValid() const { return status_ == Status::Valid; }

    RefPoint::PointF globalToLocal(const QPointF& global) const;
    /// Gives (0, 0) for a position that a logarithmic axis does not have.
    RefPoint::PointF localToGlobal(const QPointF& local) const;

    /// The marker with its graph position and error values measured from its pixels. A value stays as it is when its
    /// bar end is out of reach, or is where that value puts it; an error without a bar gets one from its values.
    RefPoint globalToLocal(const RefPoint& marker) const;

    /// The marker with its image position and bar ends placed from its graph values. A position that would change by
    /// rounding alone stays, so that the marker keeps its identity.
    RefPoint localToGlobal(const RefPoint& marker) const;

    /// globalToLocal() for a marker that comes from a file, where pixel positions have six digits only: a bar end that
    /// is off by that rounding follows its value, so an error comes back as it was typed. To restore a marker once
    /// more changes nothing.
    RefPoint restore(const RefPoint& marker) const;

    /// The marker as the program shows it once it comes from a file: restored on a valid frame, and valid as the frame
    /// is. To show it once more changes nothing.
    RefPoint shown(const RefPoint& marker) const;
    /// True when shown() gives the marker as it is. Quick for a marker without errors.
    bool isShown(const RefPoint& marker) const;

private:
    /// One axis of the graph, measured from the first reference point; in logarithms when it is logarithmic.
    struct Axis
    {
        double origin = 0;
        bool isLogarithmic = false;

        double offsetOf(double value) const;
        double valueAt(double offset) const;
    };

    /// The sides of the reference points' triangle that leave the first point.
    class Basis
    {
    public:
        Basis() = default;
        Basis(const QPointF& first, const QPointF& second);

        /// True when the sides are parallel, give or take an uncertainty of their coordinates.
        bool isFlat(const QPointF& uncertainty) const;
        /// The weights of the two sides that add up to the vector.
        QPointF decompose(const QPointF& vector) const;
        QPointF compose(const QPointF& weights) const { return weights.x() * first_ + weights.y() * second_; }

    private:
        QPointF _scaled(const QPointF& vector) const;

        QPointF first_;
        QPointF second_;
        QPointF unit_{1, 1};
    };

    struct Transformation
    {
        Axis x;
        Axis y;
        QPointF pixelOrigin;
        Basis pixels;
        Basis graph;
    };

    enum class End { Plus, Minus };

    Status _rebuild(const QList<RefPoint>& points, bool logX, bool logY);
    QPointF _toGraph(const QPointF& global) const;
    QPointF _toPixels(const QPointF& local) const;
    bool _agreesAsStored(const QPointF& computed, const RefPoint::PointF& stored) const;
    RefPoint _withoutStorageRounding(const RefPoint& stored) const;
    void _measure(RefPoint& marker, RefPoint::ErrorKind kind, End end) const;
    void _placeBar(RefPoint& marker, RefPoint::ErrorKind kind) const;
    QPointF _barEnd(const RefPoint& marker, RefPoint::ErrorKind kind, End end) const;

    Status status_ = Status::PointMissing;
    std::optional<Transformation> transformation_;
};
