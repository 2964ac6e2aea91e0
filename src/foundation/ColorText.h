#pragma once

#include <QColor>
#include <QTextStream>

/// Writes "red,green,blue,alpha", each from 0 to 255.
QTextStream& operator<<(QTextStream& stream, const QColor& color);

/// Reads one word: three or four comma-separated integers, or a colour name. Anything else is an invalid colour.
QTextStream& operator>>(QTextStream& stream, QColor& color);
