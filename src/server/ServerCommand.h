#pragma once

#include "foundation/CommandLineArguments.h"
#include "foundation/Counter.h"
#include "foundation/XmlOption.h"
#include "server/ApplicationId.h"

#include <QDomDocument>

namespace Server {

/// One request, answer or notice of the single-instance channel.
class ServerCommand : private Counter
{
public:
    static constexpr QLatin1StringView Tag{"c"};

    /// The numbers travel between processes. One that is not listed is kept, and has no name.
    enum CommandType : unsigned {
        None = 0,
        Accepted = 1, ///< the instance that asked may run
        Alive = 2,    ///< a running instance's answer to Raise
        Denied = 3,   ///< the instance that asked must not run
        Abort = 4,    ///< the running instance must quit
        Identify = 5, ///< to the server: list the instances; from it: this one is registered
        Server = 6,   ///< the server's own identity
        Killed = 7,   ///< an instance was aborted, or its connection closed
        Raise = 8,    ///< a second start was made, with these arguments
        Request = 9,  ///< a starting instance asks whether it may run
        Unlock = 10,  ///< the server is to forget the registered instances
        RequestGeometry = 11,
        SendGeometry = 12,
        Option = 13 ///< carries one setting
    };

    explicit ServerCommand(const ApplicationId& id = ApplicationId(), CommandType type = None);
    /// Never fails: what is not recognised is skipped.
    explicit ServerCommand(const QDomElement& element);

    QDomElement domElement(QDomDocument& document) const;

    /// The number of the connection that delivered the command. It is never transmitted.
    int clientId() const { return clientId_; }
    void setClientId(int clientId) { clientId_ = clientId; }

    /// The instance that the command is about.
    const ApplicationId& id() const { return id_; }
    void setId(const ApplicationId& id) { id_ = id; }

    CommandType command() const { return command_; }
    void setCommand(CommandType type) { command_ = type; }
    QString commandName() const;

    const CommandLineArguments& arguments() const { return arguments_; }
    void setArguments(const CommandLineArguments& arguments) { arguments_ = arguments; }

    const XmlOption& option() const { return option_; }
    void setOption(const XmlOption& option) { option_ = option; }

private:
    int clientId_ = 0;
    ApplicationId id_;
    CommandType command_;
    CommandLineArguments arguments_;
    XmlOption option_;
};

} // namespace Server
