/*
 * Starts the program, runs the event loop and turns the result of the shutdown into the exit code.
 * The options are loaded first, because the debug level is read from them. Qt's application object
 * is made before Application, which gets the arguments that Qt has left.
 */
#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "app/InterruptWatcher.h"
#include "digitizer/data/ImageRecord.h"
#include "foundation/Debug.h"
#include "foundation/ErrorHandler.h"
#include "foundation/Singleton.h"
#include "foundation/Util.h"
#include "foundation/XmlMigration.h"
#include "foundation/XmlOptions.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace {

void prepareResourceFile()
{
    loadOptions();
    Debug::setLevel(XmlOptions::get().get<int>(Setting::DEBUG_LEVEL));
    Debug::line(1, XmlOptions::get());

    XmlMigration(File(".dravinote_db").addPath(Util::home()), Setting::DB_FILE, ImageRecord::List::Tag).run();
}

/// A QApplication aborts where there is no display, and "--help" and "--version" must work there too.
std::unique_ptr<QCoreApplication> makeQtApplication(int& argc, char** argv)
{
    if (BaseApplication::needsDisplay(CommandLineArguments(argc, argv)))
        return std::make_unique<QApplication>(argc, argv);
    // This is enough for a run without windows, and the caller needs only the base class.
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    InterruptWatcher::installHandler();
    ErrorHandler::initialize();
    prepareResourceFile();

    // Qt takes its own options out of the arguments.
    const std::unique_ptr<QCoreApplication> qtApplication = makeQtApplication(argc, argv);
    Application application(CommandLineArguments(argc, argv));
    Singleton::get().setApplication(&application);

    // The watcher is declared after the application, so it is destroyed before the object that it
    // signals to.
    InterruptWatcher watcher;
    QObject::connect(&watcher, &InterruptWatcher::interrupted, &application, &Application::quit);

    if (application.initApplicationManager())
        application.exec();
    // shutDown() also runs when the initialization failed and no event loop was started.
    return application.shutDown() ? EXIT_SUCCESS : EXIT_FAILURE;
}
