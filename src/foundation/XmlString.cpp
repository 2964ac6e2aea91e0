/*
 * Makes text fit for XML and turns it back. Protecting first writes as numeric codes what XML
 * cannot hold or what would be misread, and then swaps the table's characters for tokens;
 * restoring undoes the two steps in the opposite order. Both directions share one table and one
 * code format, so a change to either also changes how stored text is read.
 */
#include "foundation/XmlString.h"

#include <algorithm>
#include <utility>

namespace {

struct Conversion
{
    QStringView text;
    QStringView token;
};

constexpr QStringView TokenPrefix = u"XML_";
constexpr QStringView EmptyToken = u"XML_NONE";
constexpr QStringView CodeToken = u"XML_CODE";
constexpr int CodeDigits = 4;

// Protecting searches for the left column, restoring for the right. No token contains a text of
// the left column, so a later replacement cannot spoil an earlier one. The last entry matters only
// in restoring, where its token vanishes.
constexpr Conversion Conversions[] = {
    {u"<", u"XML_LT"},          {u">", u"XML_GT"},        {u"&", u"XML_AND"},        {u"\"", u"XML_QUOTE"},
    {u"\u00e0", u"XML_AGRAVE"}, {u"\u00e2", u"XML_AHAT"}, {u"\u00e4", u"XML_ATREM"}, {u"\u00e9", u"XML_ECUTE"},
    {u"\u00e8", u"XML_EGRAVE"}, {u"\u00ea", u"XML_EHAT"}, {u"\u00eb", u"XML_EYTRM"}, {u"\u00ee", u"XML_IHAT"},
    {u"\u00ef", u"XML_ITREM"},  {u"\u00f4", u"XML_OHAT"}, {u"\u00f6", u"XML_OTREM"}, {u"\u00f9", u"XML_UGRAVE"},
    {u"\u00fb", u"XML_UHAT"},   {u"\u00e7", u"XML_CCED"}, {u"\t", u"XML_TAB"},       {u"\n", u"XML_ENDL"},
    {u"", EmptyToken},
};

bool startsWithCode(QStringView text)
{
    // Capitals only, as encode() writes them: "XML_CODE00e9" is ordinary text.
    const auto isDigit = [](QChar character) { return QStringView(u"0123456789ABCDEF").contains(character); };
    return text.size() >= CodeToken.size() + CodeDigits && text.startsWith(CodeToken) &&
           std::ranges::all_of(text.sliced(CodeToken.size(), CodeDigits), isDigit);
}

bool startsWithToken(QStringView text)
{
    const auto matches = [text](const Conversion& conversion) { return text.startsWith(conversion.token); };
    return text.startsWith(TokenPrefix) && (startsWithCode(text) || std::ranges::any_of(Conversions, matches));
}

bool xmlCanHold(QStringView text, qsizetype index)
{
    const QChar character = text[index];
    // A surrogate passes only as half of a pair; a lone one gets a code.
    if (character.isHighSurrogate())
        return index + 1 < text.size() && text[index + 1].isLowSurrogate();
    if (character.isLowSurrogate())
        return index > 0 && text[index - 1].isHighSurrogate();
    if (character < u' ')
        return character == u'\t' || character == u'\n' || character == u'\r';
    return character.unicode() < 0xfffe;
}

QString encode(QStringView text)
{
    QString encoded;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // Text that already reads "XML_LT" becomes "XML_CODE0058ML_LT": coding the X is enough to
        // hide the token from restore().
        if (xmlCanHold(text, index) && !startsWithToken(text.sliced(index)))
            encoded += text[index];
        else
            encoded.append(CodeToken).append(QString::asprintf("%0*X", CodeDigits, unsigned{text[index].unicode()}));
    }
    return encoded;
}

QString decode(QStringView text)
{
    QString decoded;
    while (!text.isEmpty()) {
        const bool isCode = startsWithCode(text);
        // What comes out of a code is not looked at again, so a decoded X cannot form a new code
        // with the text behind it.
        decoded += isCode ? QChar(text.sliced(CodeToken.size(), CodeDigits).toUShort(nullptr, 16)) : text.front();
        text = text.sliced(isCode ? CodeToken.size() + CodeDigits : 1);
    }
    return decoded;
}

/// What QString::replace() makes of the text, from left to right and without overlaps, in one pass: Qt's moves the rest
/// of the text once for every thousand occurrences, which takes time by the square of their number.
void replaceAll(QString& text, QStringView before, QStringView after)
{
    // An empty text would be found at the same place for ever.
    qsizetype found = before.isEmpty() ? -1 : text.indexOf(before);
    if (found < 0)
        return;

    // The view points into the old text, which must therefore stay untouched until the loop is
    // done.
    const QStringView whole(text);
    QString replaced;
    qsizetype from = 0;
    for (; found >= 0; found = text.indexOf(before, from)) {
        replaced.append(whole.sliced(from, found - from)).append(after);
        from = found + before.size();
    }
    replaced.append(whole.sliced(from));
    text = std::move(replaced);
}

} // namespace

QString XmlString::protect() const
{
    QString result = encode(*this);
    for (const auto& [text, token] : Conversions)
        replaceAll(result, text, token);
    return result;
}

QString XmlString::restore() const
{
    QString result = *this;
    if (!contains(TokenPrefix))
        return result;

    // Tokens go before codes: decoding first would turn "XML_CODE0058ML_LT" into "XML_LT", and
    // that into "<".
    for (auto conversion = std::rbegin(Conversions); conversion != std::rend(Conversions); ++conversion)
        replaceAll(result, conversion->token, conversion->text);
    return decode(result);
}

QString XmlString::protectElementText() const
{
    QString result = protect();
    // Two spaces get "XML_NONE" behind them, which restore() removes. Empty text stays empty.
    if (!result.isEmpty() && result.trimmed().isEmpty())
        result += EmptyToken;
    return result;
}
