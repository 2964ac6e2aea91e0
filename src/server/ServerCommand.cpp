/*
 * Converts a command to an XML element and back. domElement() writes the type as an attribute, and
 * the instance, arguments and option as child elements; the element constructor picks the same
 * parts out by name, in whatever order they come. Both sides must use the same tags, because an
 * unknown child is skipped without a message.
 */
#include "server/ServerCommand.h"

#include "foundation/Debug.h"
#include "foundation/XmlNodes.h"
#include "server/XmlCommandLineArguments.h"

#include <QMap>
#include <QObject>

namespace Server {

namespace {

constexpr QLatin1StringView TypeAttribute{"t"};
constexpr QLatin1StringView ArgumentsTag{"a"};

} // namespace

ServerCommand::ServerCommand(const ApplicationId& id, CommandType type)
    : Counter("ServerCommand"), id_(id), command_(type)
{
}

// Delegating first sets the type to None and the members to their defaults, which stay for
// whatever the element lacks.
ServerCommand::ServerCommand(const QDomElement& element) : ServerCommand()
{
    for (const QDomAttr& attribute : Xml::attributes(element)) {
        // toUInt() gives 0 for text that is no number: "9" becomes Request, "x" becomes None, and
        // an unlisted "42" is kept as 42.
        if (attribute.name() == TypeAttribute)
            command_ = static_cast<CommandType>(attribute.value().toUInt());
        else
            Debug::line(0, "ServerCommand::ServerCommand - unrecognized attribute: ", attribute.name());
    }

    for (const QDomElement& child : Xml::children(element)) {
        if (child.tagName() == ApplicationId::Tag)
            id_ = ApplicationId(child);
        else if (child.tagName() == ArgumentsTag)
            arguments_ = XmlCommandLineArguments(child);
        else if (child.tagName() == XmlOption::Tag)
            option_ = XmlOption(child);
    }
}

QDomElement ServerCommand::domElement(QDomDocument& document) const
{
    QDomElement element = document.createElement(Tag);
    element.setAttribute(TypeAttribute, QString::number(command_));
    element.appendChild(id_.domElement(document));
    if (!arguments_.isEmpty())
        element.appendChild(XmlCommandLineArguments(arguments_).domElement(ArgumentsTag, document));
    // An option that was set on a command of another type is not written.
    if (command_ == Option && !option_.name().isEmpty())
        element.appendChild(option_.DomElement(document));
    return element;
}

QString ServerCommand::commandName() const
{
    // Built and translated once, at the first call, so a translator installed later does not
    // change the names. An unlisted number gets a null string.
    static const QMap<CommandType, QString> names{
        {None, QString()},
        {Accepted, QObject::tr("Accepted")},
        {Alive, QObject::tr("Alive")},
        {Denied, QObject::tr("Denied")},
        {Abort, QObject::tr("Abort")},
        {Identify, QObject::tr("Identify")},
        {Server, QObject::tr("Server")},
        {Killed, QObject::tr("Killed")},
        {Raise, QObject::tr("Raise")},
        {Request, QObject::tr("Request")},
        {Unlock, QObject::tr("Unlock")},
        {RequestGeometry, QObject::tr("Request geometry")},
        {SendGeometry, QObject::tr("Send geometry")},
        {Option, QObject::tr("Option")},
    };
    return names.value(command_);
}

} // namespace Server
