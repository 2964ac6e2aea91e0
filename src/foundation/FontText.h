#pragma once

#include <QFont>

/// The font that a setting describes in the form of QFont::toString(). What the description leaves out, and a size
/// that no window could hold, is taken from the base.
QFont fontFromText(const QString& description, const QFont& base = QFont());
