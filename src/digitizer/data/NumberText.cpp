#include "digitizer/data/NumberText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace NumberText {

QString rounded(double value)
{
    constexpr int significantDigits = 6;
    return QString::number(value, 'g', significantDigits);
}

QString exact(double value)
{
    const QString text = rounded(value);
    return read(text) == value ? text : QString::number(value, 'g', QLocale::FloatingPointShortest);
}

bool isValidFormat(const QString& format)
{
    // No grouping flag: its commas would split a number in the tables, and no reader takes it back.
    static const QString plainText = R"((?:[^%\x00]++|%%)*+)";
    static const QString conversion = R"(%[-+ #0]*+[0-9]{0,2}(?:\.[0-9]{0,2})?l?[aAeEfFgG])";
    static const QRegularExpression valid(QRegularExpression::anchoredPattern(plainText + conversion + plainText));
    return valid.match(format).hasMatch();
}

QString formatted(double value, const QString& format)
{
    return isValidFormat(format) ? QString::asprintf(format.toUtf8().constData(), value) : rounded(value);
}

double read(const QString& text)
{
    // Bytes are read in a fraction of the time. Only a QString knows the minus sign and the spaces beyond ASCII.
    bool isPlain = false;
    const double plain = text.toLatin1().toDouble(&isPlain);
    const double value = isPlain ? plain : text.toDouble();
    return std::isfinite(value) ? value : 0;
}

} // namespace NumberText
