#pragma once

#include "foundation/CommandLineArguments.h"

#include <QDomDocument>

/// An argument list as an XML element, with one child for each argument.
class XmlCommandLineArguments : public CommandLineArguments
{
public:
    explicit XmlCommandLineArguments(const CommandLineArguments& arguments) : CommandLineArguments(arguments) {}
    explicit XmlCommandLineArguments(const QDomElement& element);

    QDomElement domElement(const QString& tag, QDomDocument& document) const;
};
