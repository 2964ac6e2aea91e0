/*
 * Carries a run of the program from its arguments to its exit. initApplicationManager() answers a
 * request for help or version itself, builds the window at once when no server is wanted, or else
 * starts the application manager, whose answers reach _processCommand() through the event loop and
 * lead to realizeWidget() or quit(). The flags realized_, quitting_ and shutDown_ record how far
 * the run has come, and nothing here resets them. shutDown() saves the settings and ends the
 * manager.
 */
#include "server/BaseCoreApplication.h"

#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "server/ApplicationManager.h"

#include <QCoreApplication>

#include <utility>

using Server::ApplicationManager;
using Server::ServerCommand;

BaseCoreApplication::BaseCoreApplication(QObject* parent, const CommandLineArguments& arguments)
    : ConfigurationSource(parent), arguments_(arguments)
{
    Debug::entry();
    connect(this, &ConfigurationSource::configurationChanged, this, &BaseCoreApplication::_updateConfiguration);
}

BaseCoreApplication::~BaseCoreApplication()
{
    Debug::entry();
    // Serves a program that has not called shutDown() itself; after an earlier call it does
    // nothing. The derived parts are already destroyed here, so their overrides are out of reach.
    BaseCoreApplication::shutDown();
}

bool BaseCoreApplication::initApplicationManager()
{
    // The test spares joining the arguments when the line would not be shown.
    if (Debug::isShown(1))
        Debug::line(1, "BaseCoreApplication::initApplicationManager - arguments: ", arguments_.join(' '));
    if (applicationManager_)
        return true;

    QCoreApplication::setApplicationName(applicationName());

    const CommandLineParser parser = commandLineParser(arguments_);
    // False means that there is nothing to run. Help wins over version: "-h -v" prints the usage
    // only.
    if (parser.hasFlag(HelpFlag)) {
        usage();
        return false;
    }
    if (parser.hasFlag(VersionFlag)) {
        _printVersion();
        return false;
    }

    // True says only that the start is under way. With a manager, whether this instance may run is
    // decided later, inside the event loop.
    if (parser.hasFlag(ApplicationManager::NoServerFlag))
        realizeWidget();
    else
        _askApplicationManager();
    return true;
}

bool BaseCoreApplication::realizeWidget()
{
    Debug::entry();
    // The first call finds false and returns true, later ones return false. The flag is set before
    // an override builds anything, so a call that arrives during the building does not start it
    // again.
    return !std::exchange(realized_, true);
}

void BaseCoreApplication::exec()
{
    // The loop forgets a request that came before it. Repeating it inside takes the usual road, by aboutToQuit().
    if (quitting_)
        QMetaObject::invokeMethod(this, &BaseCoreApplication::quit, Qt::QueuedConnection);
    QCoreApplication::exec();
}

void BaseCoreApplication::quit()
{
    // The flag outlasts the call: exec() repeats a request that came too early, and an Accepted
    // that is handled afterwards builds no window.
    quitting_ = true;

    // Unlike QCoreApplication::quit(), no window can refuse this, and it ends the loops of dialogs and menus too.
    QCoreApplication::exit();
}

bool BaseCoreApplication::shutDown()
{
    // Only the first call does the work and can report a failure.
    if (std::exchange(shutDown_, true))
        return true;

    // The signal goes out before the file is written, so that receivers can still put their state
    // into the settings. Without a file name there is nothing to write, which counts as success.
    emit saveConfiguration();
    const Result written = XmlOptions::file().isEmpty() ? Result::success() : XmlOptions::write();
    if (!written) {
        Debug::error("BaseCoreApplication::shutDown - unable to write the settings to ", XmlOptions::file(), ": ",
                     written.cause());
    }

    // An --abort that could not see the other instance end has not done what it was asked.
    const bool aborted = !applicationManager_ || !applicationManager_->abortUnconfirmed();
    // The manager was asked for its result above, while it still existed. The member is null
    // before the destructor runs, so a command sent meanwhile is dropped instead of reaching a
    // half-destroyed manager.
    delete std::exchange(applicationManager_, nullptr);
    return bool(written) && aborted;
}

CommandLineParser BaseCoreApplication::commandLineParser(const CommandLineArguments& arguments,
                                                         bool ignoreWarnings) const
{
    CommandLineParser parser = _coreParser();
    return arguments.isEmpty() ? parser : parser.parse(arguments, ignoreWarnings);
}

CommandLineParser BaseCoreApplication::_coreParser()
{
    Debug::line(1, "BaseCoreApplication::commandLineParser");

    CommandLineParser parser = ApplicationManager::commandLineParser();
    parser.setGroup(CommandLineParser::applicationGroup());
    parser.registerFlag(CommandLineParser::Tag(HelpFlag, "-h"), tr("print this help and exit"));
    parser.registerFlag(CommandLineParser::Tag(VersionFlag, "-v"), tr("print application version and exits"));
    return parser;
}

void BaseCoreApplication::sendServerCommand(ServerCommand::CommandType type)
{
    Debug::entry();
    // Without a manager, as in a run without server, the command is silently dropped.
    if (applicationManager_)
        sendServerCommand(ServerCommand(applicationManager_->_id(), type));
}

void BaseCoreApplication::sendServerCommand(const ServerCommand& command)
{
    Debug::entry();
    if (applicationManager_)
        applicationManager_->_client()->sendCommand(command);
}

void BaseCoreApplication::_usage(const QString& application, const QString& arguments) const
{
    Debug::output() << tr("Usage: ") << "\n  " << application << ' ' << arguments << Qt::endl;
}

void BaseCoreApplication::_reloadSettings()
{
    XmlOptions::read();
}

bool BaseCoreApplication::_processCommand(const ServerCommand& command)
{
    Debug::line(1, "BaseCoreApplication::_processCommand: ", command.commandName());

    // The result tells a direct caller whether the command was handled; the queued connection
    // discards it. Raise and Killed, for example, give false.
    switch (command.command()) {
    case ServerCommand::Accepted:
        _takeOverSettings();
        if (!quitting_)
            realizeWidget();
        return true;

    case ServerCommand::Denied:
    case ServerCommand::Abort:
        // An instance that never got its window takes the newer settings, so that shutDown()
        // writes those back. One that is running keeps its own and saves them.
        _takeOverSettings();
        quit();
        return true;

    default:
        return false;
    }
}

void BaseCoreApplication::_printVersion() const
{
    const QString note = applicationVersionNote();
    Debug::line(0, "Qt: ", qVersion());
    Debug::line(0, applicationName(), ": ", applicationVersion(), note.isEmpty() ? note : " (" + note + ')');
}

void BaseCoreApplication::_askApplicationManager()
{
    applicationManager_ = new ApplicationManager(this);
    applicationManager_->setApplicationName(applicationName());

    // Queued: building the window can run a dialog, and the socket must be read meanwhile.
    connect(applicationManager_, &ApplicationManager::commandRecieved, this, &BaseCoreApplication::_processCommand,
            Qt::QueuedConnection);
    // This comes last, when the name is set and the connection stands, so that no answer is
    // missed.
    applicationManager_->initialize(arguments_);
}

/// Another instance may have saved its settings while this one waited for its answer. They are the ones to start
/// from, and a start that ends here must not write older ones over them.
void BaseCoreApplication::_takeOverSettings()
{
    // Once the window is there, reading the file again would discard changes that this instance
    // has not saved yet.
    if (realized_)
        return;
    _reloadSettings();
    // Follows the read, so that this start's arguments are applied after the file's values.
    ApplicationManager::storeAddress(arguments_);
}

void BaseCoreApplication::_updateConfiguration()
{
    Debug::entry();
    // The level is set first, so the trace below already obeys the new one.
    Debug::setLevel(XmlOptions::get().get<int>(Setting::DEBUG_LEVEL));
    Debug::trace("BaseCoreApplication::_updateConfiguration - done.\n");
}
