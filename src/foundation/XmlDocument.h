#pragma once

#include "foundation/Counter.h"
#include "foundation/XmlError.h"

#include <QDomDocument>

/// A DOM document in which several owners each keep one element below the document element "Resources".
///
/// As with QDomDocument, copies share their nodes.
class XmlDocument : public QDomDocument, private Counter
{
public:
    /// Elements nested deeper than this are a parse error.
    static constexpr int MaximumDepth = 256;
    /// So is an element with more attributes than this.
    static constexpr int MaximumAttributes = 128;
    /// The most attributes that a document type declaration may declare, for all elements together. The parser compares
    /// each with all before it, and looks at every one for each element that it reads.
    static constexpr int MaximumDeclaredAttributes = 2 * MaximumAttributes;
    /// The defaults that the declarations give to the elements that do not give those attributes may add, written
    /// out, as much as the document holds, and this much more: a document is written back at about twice its size
    /// at most. They count at the size at which the program writes them back, and with them what a record's
    /// attributes add when it writes them back as properties.
    static constexpr qsizetype DefaultsAllowance = qsizetype(64) << 10;

    XmlDocument();

    /// @name Parsing. A failure leaves what was read before the error.
    ///
    /// Bytes are read in the encoding that the document declares, as the parser reads them. A document that declares
    /// an entity, or defaults or records' attributes beyond DefaultsAllowance, is refused before anything of it is
    /// read.
    /// @{
    [[nodiscard]] bool setContent(QFile* file) { return setContent(file, error_); }
    [[nodiscard]] bool setContent(const QString& text) { return setContent(text, error_); }
    [[nodiscard]] bool setContent(const QByteArray& bytes) { return setContent(bytes, error_); }
    [[nodiscard]] bool setContent(QFile* file, XmlError& error);
    [[nodiscard]] bool setContent(QIODevice* device, XmlError& error);
    [[nodiscard]] bool setContent(const QString& text, XmlError& error);
    [[nodiscard]] bool setContent(const QByteArray& bytes, XmlError& error);
    /// @}

    /// The error of the last parse that was not given one to fill.
    const XmlError& error() const { return error_; }

    /// True when the document element is "Resources".
    bool hasOwnRoot() const;

    /// Puts the element in place of the document element's child with the same tag, or after the last child. A
    /// document with another root is emptied first.
    void replaceChild(const QDomElement& element);

    /// The document element's child with this tag, else the first such element anywhere, else a null element.
    static QDomElement findElement(const QDomDocument& document, const QString& tag);

private:
    QString rootName_;
    XmlError error_;
};
