#pragma once

#include <QString>

/// A link in rich text. Both arguments are plain text.
inline QString htmlLink(const QString& address, const QString& text)
{
    return QString(R"(<a href="%1">%2</a>)").arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}
