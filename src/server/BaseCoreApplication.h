#pragma once

#include "foundation/CommandLineArguments.h"
#include "foundation/CommandLineParser.h"
#include "foundation/ConfigurationSource.h"
#include "server/ServerCommand.h"

namespace Server {
class ApplicationManager;
}

/// The part of the application object that needs no display: the command line, the decision whether this start
/// runs at all, and the last write of the settings.
///
/// Its life is initApplicationManager(), then exec() if that gave true, then shutDown().
class BaseCoreApplication : public ConfigurationSource
{
    Q_OBJECT

public:
    BaseCoreApplication(QObject* parent, const CommandLineArguments& arguments);
    ~BaseCoreApplication() override;

    /// False when the program has nothing more to do. Otherwise the window is built: at once with "--no-server",
    /// else from the event loop, when the single-instance manager has accepted this start.
    virtual bool initApplicationManager();

    /// Builds the window. True the first time only; an override calls this first and stops on false.
    virtual bool realizeWidget();

    /// Runs the event loop until the program is to quit. A quit() that came earlier counts.
    void exec();

    /// Writes the settings, and then lets a waiting successor start. False when something could not be written,
    /// which a line on standard error reports. Only the first call acts; the destructor makes it if nobody did.
    virtual bool shutDown();

    virtual void usage() const = 0;
    virtual CommandLineParser commandLineParser(const CommandLineArguments& arguments = CommandLineArguments(),
                                                bool ignoreWarnings = true) const;

    virtual QString applicationName() const = 0;
    virtual QString applicationVersion() const = 0;
    /// Shown in parentheses behind the version, unless it is empty.
    virtual QString applicationVersionNote() const = 0;

public slots:
    /// Ends the program at any moment: also from below a dialog, and before the event loop runs.
    void quit();

    /// These do nothing without a single-instance manager.
    void sendServerCommand(Server::ServerCommand::CommandType type);
    void sendServerCommand(const Server::ServerCommand& command);

signals:
    /// Components that keep settings of their own are to put them into the store now.
    void saveConfiguration();

protected:
    static constexpr QLatin1StringView HelpFlag{"--help"};
    static constexpr QLatin1StringView VersionFlag{"--version"};

    /// A parser that knows the switches of this class and has parsed nothing yet.
    static CommandLineParser _coreParser();

    const CommandLineArguments& _arguments() const { return arguments_; }
    void _setArguments(const CommandLineArguments& arguments) { arguments_ = arguments; }

    bool _isQuitting() const { return quitting_; }

    /// Prints the head of the usage text.
    void _usage(const QString& application, const QString& arguments) const;

    /// Brings the settings up to date with the resource file, which another instance may have written.
    virtual void _reloadSettings();

protected slots:
    /// True when the command was acted on.
    virtual bool _processCommand(const Server::ServerCommand& command);

private:
    void _printVersion() const;
    void _askApplicationManager();
    void _takeOverSettings();
    void _updateConfiguration();

    Server::ApplicationManager* applicationManager_ = nullptr;
    CommandLineArguments arguments_;
    bool realized_ = false;
    bool quitting_ = false;
    bool shutDown_ = false;
};
