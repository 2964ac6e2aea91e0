#pragma once

#include <QString>

/// Numbers to text and back, the same in every locale.
namespace NumberText {

/// Six significant digits.
QString rounded(double value);

/// Six significant digits where they read back as the same value, else as many as it takes.
QString exact(double value);

/// True for plain text around exactly one floating-point conversion whose width and precision are below 100.
bool isValidFormat(const QString& format);

/// The value in a printf-style format, which may be any text: one that is empty or not valid gives rounded().
QString formatted(double value, const QString& format);

/// What is not a finite number reads as 0.
double read(const QString& text);

} // namespace NumberText
