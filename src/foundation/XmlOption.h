#pragma once

#include "foundation/Option.h"

#include <QDomDocument>

/// An option with its name, as the XML element "Option".
class XmlOption : public Option
{
public:
    static constexpr QLatin1StringView Tag{"Option"};
    /// The fields, written as children. Value and comments are protected.
    static constexpr QLatin1StringView NameField{"Name"};
    static constexpr QLatin1StringView ValueField{"Value"};
    static constexpr QLatin1StringView FlagsField{"flags"};
    static constexpr QLatin1StringView CommentsField{"Comments"};

    XmlOption() = default;
    XmlOption(const QString& name, const Option& option) : Option(option), name_(name) {}
    /// Takes name, value, flags and comments from children or from attributes. The option has no default.
    explicit XmlOption(const QDomElement& element);

    const QString& name() const { return name_; }

    QDomElement DomElement(QDomDocument& document) const;

private:
    bool _readField(const QString& field, const QString& text);

    QString name_;
};
