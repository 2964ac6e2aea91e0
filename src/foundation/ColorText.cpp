/*
 * Turns a colour into one comma-separated word and back, so that what the first operator writes
 * the second can read.
 */
#include "foundation/ColorText.h"

#include <algorithm>

QTextStream& operator<<(QTextStream& stream, const QColor& color)
{
    return stream << QString("%1,%2,%3,%4").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QTextStream& operator>>(QTextStream& stream, QColor& color)
{
    static constexpr int Maximum = 255;

    QString word;
    stream >> word;
    const QStringList parts = word.split(',');
    if (parts.size() < 3) {
        color = QColor::fromString(word);
        return stream;
    }

    // A part that is no number counts as 0: "x,300,7" gives 0, 255, 7.
    const auto component = [&parts](int index) { return std::clamp(parts[index].toInt(), 0, Maximum); };
    color.setRgb(component(0), component(1), component(2), parts.size() > 3 ? component(3) : Maximum);
    return stream;
}
