#pragma once

#include "digitizer/data/RefPoint.h"

#include <QDomDocument>

/// A symmetric error with its bar ends at the given pixels.
inline RefPoint::Error errorWithBar(const QPointF& plusPoint, const QPointF& minusPoint, double value = 1)
{
    RefPoint::Error error;
    error.mode = RefPoint::Error::Symmetric;
    error.plus = error.minus = value;
    error.plusPoint = plusPoint;
    error.minusPoint = minusPoint;
    return error;
}

/// The points after they were written as XML text and read again.
inline RefPoint::List throughXml(const RefPoint::List& points)
{
    QDomDocument written;
    written.appendChild(points.domElement("DataSet", written));
    QDomDocument read;
    read.setContent(written.toString());
    return RefPoint::List(read.documentElement());
}
