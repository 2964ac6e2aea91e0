#pragma once

#include <QString>

/// Text on its way into an XML file or out of it. Whatever is protected is restored unchanged.
///
/// Markup characters, some accented letters, tab and line feed become tokens such as "XML_LT". A character that XML
/// cannot hold becomes "XML_CODE" and four hexadecimal digits, and so does the first letter of a word that would
/// otherwise be read as a token.
class XmlString : public QString
{
public:
    explicit XmlString(const QString& text) : QString(text) {}

    QString protect() const;
    QString restore() const;

    /// protect() for the text of an element, which a parser drops when it is all white space.
    QString protectElementText() const;
};
