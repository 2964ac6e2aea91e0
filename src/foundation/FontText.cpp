#include "foundation/FontText.h"

namespace {

/// In points or pixels.
constexpr double LargestSize = 200;

} // namespace

QFont fontFromText(const QString& description, const QFont& base)
{
    // Qt complains of an empty description.
    QFont font = base;
    if (description.isEmpty() || !font.fromString(description))
        return base;

    if (font.pointSizeF() > LargestSize || font.pixelSize() > LargestSize) {
        font = base;
        font.fromString(description.section(',', 0, 0));
    }
    return font;
}
