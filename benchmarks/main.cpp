// Started by scripts/benchmark, on an X server of its own. The arguments name the groups to measure; none means all.

#include "Groups.h"
#include "Report.h"
#include "Timing.h"

#include <QApplication>
#include <QCursor>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>

namespace {

using Group = std::pair<QString, void (*)(Report&)>;
const QList<Group> Groups{{"start", measureStart},    {"memory", measureMemory}, {"zoom", measureZoom},
                          {"edits", measureEdits},    {"bulk", measureBulk},     {"database", measureDatabase},
                          {"channel", measureChannel}};

void startWindowManager(QProcess& process)
{
    // The start-up command prints its word once openbox is running, so the first output tells that
    // it is ready.
    process.start("openbox", {"--startup", "echo ready"});
    require(process.waitForReadyRead(), "the window manager to start");
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    require(home.isValid(), "a temporary directory");
    // Set before QApplication and the programs that the groups start, which inherit both
    // variables. The directory is declared first and so removed last, after the application is
    // gone.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());

    const QApplication application(argc, argv);
    const QStringList wanted = QApplication::arguments().sliced(1);
    // An unknown name ends the run here, before anything is measured.
    for (const QString& name : wanted)
        require(std::ranges::count(Groups, name, &Group::first) > 0, "the names of groups as arguments");

    QProcess windowManager;
    startWindowManager(windowManager);
    // Zero lifts Qt's limit on the memory of one decoded image, in this process.
    QImageReader::setAllocationLimit(0);
    // The X server's own pointer stays clear of the windows.
    QCursor::setPos(0, 0);

    Report report;
    // The groups run in the order of the list, whatever that of the arguments, and a name given
    // twice is measured once.
    for (const auto& [name, measure] : Groups) {
        if (wanted.isEmpty() || wanted.contains(name)) {
            QTextStream(stderr) << "Measuring: " << name << '\n';
            measure(report);
        }
    }
    // Progress goes to standard error, so the table can be redirected by itself.
    QTextStream(stdout) << report.toMarkdown();

    windowManager.terminate();
    windowManager.waitForFinished();
    return EXIT_SUCCESS;
}
