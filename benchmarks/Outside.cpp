// Start-up and memory: the executable and the bare viewer are run in turn and watched on the screen.

#include "Groups.h"
#include "Inputs.h"
#include "Report.h"
#include "Session.h"
#include "Timing.h"
#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "foundation/XmlOptions.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <span>

namespace {

/// Both programs open in the middle of the screen, so a square there lies in their picture.
QImage middleOfScreen(int side)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint corner = screen->geometry().center() - QPoint(side, side) / 2;
    // Four bytes a pixel leave no padding at the ends of rows, so isPictureOnScreen() can read the
    // bits as one run of width × height pixels.
    return screen->grabWindow(0, corner.x(), corner.y(), side, side).toImage().convertToFormat(QImage::Format_RGB32);
}

bool isPictureOnScreen()
{
    const QImage patch = middleOfScreen(16);
    const std::span pixels(reinterpret_cast<const QRgb*>(patch.bits()), patch.width() * patch.height());
    return std::ranges::count(pixels, Inputs::Paper) > 0;
}

/// A program from its start, which returns with its picture on the screen, until it is killed.
class Run
{
public:
    explicit Run(const QStringList& command)
    {
        // The picture of the run before would end the second wait at once, and the start would
        // seem to take no time.
        waitFor("an empty screen", [] { return !isPictureOnScreen(); });
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        startTime_ = millisecondsFor([&] {
            process_.start(command.first(), command.sliced(1));
            waitFor("the picture on the screen", isPictureOnScreen);
        });
    }

    ~Run()
    {
        // Killed, the program gets no chance to write settings or records on its way out. The wait
        // lets it end before the caller goes on.
        process_.kill();
        process_.waitForFinished();
    }

    double startTime() const { return startTime_; }

    double peakMemoryInMiB() const
    {
        // The figure is there only while the process lives, so it has to be read before the
        // destructor runs. A peak of 204800 kB gives 200 MiB.
        QFile status(QString("/proc/%1/status").arg(process_.processId()));
        require(status.open(QIODevice::ReadOnly), "the program to be running");
        return QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
    }

private:
    QProcess process_;
    double startTime_ = 0;
};

/// Its scroll area gets the size that the program's has.
QStringList viewerCommand(const File& image)
{
    Inputs::writeResourceFile();
    const QSize size = Session(Inputs::plot()).viewSize();
    return {BARE_VIEWER_EXECUTABLE, QString::number(size.width()), QString::number(size.height()), image};
}

void compareStarts(Report& report, const Report::Row& row, const File& image, const ImageRecord::List& records = {})
{
    QStringList viewer = viewerCommand(image);
    // Has to follow viewerCommand(), which writes a resource file of its own, without these
    // records.
    const File resourceFile = Inputs::writeResourceFile(records);
    if (!records.isEmpty())
        viewer << resourceFile;

    for (int round = 0; round < Report::Rounds; ++round) {
        // Each temporary Run is destroyed at the end of its statement, so the viewer is killed
        // before the program starts.
        const double floor = Run(viewer).startTime();
        const double work = Run({DRAVINOTE_EXECUTABLE, image}).startTime();
        report.add(row, work, floor);
    }
}

/// Each start reads the setting and restores its line ends.
void compareStartsWithProtectedLineEnds(Report& report)
{
    const auto start = [](qsizetype millions) {
        Inputs::writeResourceFile();
        XmlOptions::get().setRaw("NOTE", QString(millions * 1'000'000, u'\n'));
        require(bool(XmlOptions::write()), "to write the setting");
        return Run({DRAVINOTE_EXECUTABLE, Inputs::plot()}).startTime();
    };
    // Work that grows with the length gives a ratio of at most about 4, and work that grows with
    // its square up to about 16, so the limit of 6 lies between them. The two starts may be
    // evaluated in either order, as each writes its own setting first.
    for (int round = 0; round < Report::Rounds; ++round)
        report.add({"Start with a setting of 4 million protected line ends", "the same with 1 million", 6}, start(4),
                   start(1));
}

void zoomThroughAllSteps()
{
    // Wide enough to hold lines of the graph paper at every zoom.
    constexpr int side = 500;
    // The next key is sent only once the picture has changed, so that each step is drawn and adds
    // to the peak.
    for (int step = 0; step < Inputs::ZoomSteps; ++step) {
        const QImage before = middleOfScreen(side);
        QProcess::execute("xdotool", {"key", "ctrl+plus"});
        waitFor("the picture at its next zoom", [&] { return middleOfScreen(side) != before; });
    }
    // The zoom is that of another process, so the options are loaded anew at each look.
    waitFor("the largest zoom", [] {
        loadOptions();
        return XmlOptions::get().get<double>(Setting::ZOOM_FACTOR) == Inputs::LargestZoom;
    });
}

} // namespace

void measureStart(Report& report)
{
    compareStarts(report, {"Command to picture on screen, 1000 × 700 plot", "bare viewer", 1.5}, Inputs::plot());
    compareStarts(report, {"Command to picture on screen, 4961 × 7016 scan", "bare viewer", 1.2}, Inputs::scan());
    compareStarts(report, {"Start with 200 stored images of 100 markers", "bare viewer and one DOM parse", 1.5},
                  Inputs::plot(), Inputs::manyRecords());
    compareStartsWithProtectedLineEnds(report);
}

void measureMemory(Report& report)
{
    constexpr int rounds = 3;
    const QStringList viewer = viewerCommand(Inputs::scan());
    for (int round = 0; round < rounds; ++round) {
        const double floor = Run(viewer).peakMemoryInMiB();

        // The round before left the largest zoom in the settings. From there ctrl+plus would
        // change nothing, and the wait for the next picture would run out.
        Inputs::writeResourceFile({}, Inputs::SmallestZoom);
        // A named object, so that the process lives until its peak is read, after the last zoom.
        const Run program({DRAVINOTE_EXECUTABLE, Inputs::scan()});
        zoomThroughAllSteps();
        report.add({"Peak memory with the scan, zoomed from 12 % to 800 %", "bare viewer", 2, "MiB"},
                   program.peakMemoryInMiB(), floor);
    }
}
