/*
 * Fills the separator sets once, on the first call of get(), which returns that same constant
 * instance on later calls.
 */
#include "foundation/TextSeparator.h"

#include <QStringView>

namespace {

QSet<QChar> setOf(QStringView characters)
{
    return {characters.begin(), characters.end()};
}

} // namespace

TextSeparator::TextSeparator()
    : base_(setOf(u" \t\n")), extended_(setOf(u",;.:?!&+-=*/|()'`{}[]<>\"\\%")), all_(base_ | extended_)
{
}

const TextSeparator& TextSeparator::get()
{
    static const TextSeparator separator;
    return separator;
}
