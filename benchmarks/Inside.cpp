// What the user does in the running program: real events in, and the clock stops when the result is painted.

#include "Groups.h"
#include "Inputs.h"
#include "Report.h"
#include "Session.h"
#include "Timing.h"
#include "app/markers/RefPointListWidget.h"
#include "digitizer/view/DisplayWidget.h"
#include "digitizer/view/RefPointPanel.h"
#include "digitizer/view/ZoomWidget.h"
#include "foundation/ImageFile.h"

#include <QAction>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QTreeView>

#include <algorithm>
#include <numbers>

namespace {

/// What was done, with its milliseconds.
using Times = QList<std::pair<QString, double>>;

/// The markers as the program draws them by default, with nothing under them and no window to update.
double timeBarePainting(const RefPoint::List& markers)
{
    constexpr double radius = 5;
    constexpr double arm = radius / std::numbers::sqrt2;
    QImage image(Inputs::PlotSize, QImage::Format_RGB32);
    image.fill(Inputs::Paper);

    return millisecondsFor([&] {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::red, 2));
        for (const RefPoint& marker : markers) {
            const QPointF centre = marker.global();
            painter.drawEllipse(centre, radius, radius);
            painter.drawLine(centre - QPointF(arm, arm), centre + QPointF(arm, arm));
            painter.drawLine(centre - QPointF(arm, -arm), centre + QPointF(arm, -arm));
        }
    });
}

double timeBareWriting(const QDomDocument& document, const File& destination)
{
    return millisecondsFor([&] {
        QSaveFile file(destination);
        require(file.open(QIODevice::WriteOnly) && file.write(document.toByteArray()) > 0 && file.commit(),
                "to write a file");
    });
}

double timeZoomStep(Session& session, bool zoomIn)
{
    const ZoomWidget& zoom = *session.window().refPointPanel().zoomWidget();
    const double before = zoom.factor();
    const double time = session.timePainted([&] { (zoomIn ? zoom.zoomInAction() : zoom.zoomOutAction())->trigger(); });
    require(zoom.factor() != before, "another zoom");
    return time;
}

double timeClick(Session& session, const QPoint& pixel)
{
    session.moveTo(pixel);
    return session.timePainted([&] {
        session.press(pixel);
        session.release(pixel);
    });
}

/// The second step of the drag, which has merged with the first as most steps do.
double timeDragStep(Session& session, const QPoint& from, const QPoint& step)
{
    session.moveTo(from);
    session.press(from);
    session.moveTo(from + step);
    const double time = session.timePainted([&] { session.moveTo(from + 2 * step); });
    session.release(from + 2 * step);
    return time;
}

double timeKeys(Session& session, const QKeySequence& keys)
{
    return session.timePainted([&] { session.type(keys); });
}

Times timeSingleEdits(Session& session, const ImageRecord& record)
{
    constexpr QPoint freePixel = Inputs::MarkerArea.topLeft() - QPoint(0, 20);
    constexpr QPoint step(2, 0);
    MainWindow& window = session.window();
    const auto isMarkerAt = [&](const QPoint& pixel) { return window.refPointListWidget().contains({pixel, {}}); };
    const auto isRefPointAt = [&](const QPoint& pixel) { return window.refPointPanel().contains({pixel, {}}); };
    const QPoint refPoint = record.refPoints().first().global().toPoint();
    window.setImageRecord(record);

    Times times;
    times.emplaceBack("one click", timeClick(session, freePixel));
    require(isMarkerAt(freePixel), "a new marker");
    times.emplaceBack("undo", timeKeys(session, QKeySequence::Undo));
    require(!isMarkerAt(freePixel), "the new marker to be gone");

    timeClick(session, freePixel);
    times.emplaceBack("drag step of a marker", timeDragStep(session, freePixel, step));
    times.emplaceBack("arrow key on a marker", timeKeys(session, Qt::Key_Down));
    require(isMarkerAt(freePixel + 2 * step + QPoint(0, 1)), "the marker to move");

    times.emplaceBack("drag step of a reference point", timeDragStep(session, refPoint, step));
    times.emplaceBack("arrow key on a reference point", timeKeys(session, Qt::Key_Down));
    require(isRefPointAt(refPoint + 2 * step + QPoint(0, 1)), "the reference point to move");
    return times;
}

/// From the answer to the question on, whose dialog takes the same time for any number of markers.
double timeRemovingAll(Session& session)
{
    session.window().refPointListWidget().findChild<QTreeView*>()->selectAll();
    QElapsedTimer clock;
    session.timePainted([&] { session.acceptDialog([&] { session.type(Qt::Key_Delete); }, [&] { clock.start(); }); });
    return millisecondsOn(clock);
}

double timePrinting(Session& session)
{
    QElapsedTimer clock;
    double time = 0;
    const auto print = [&] {
        clock.start();
        session.window().refPointListWidget().printAction()->trigger();
    };
    session.acceptDialog(print, [&] { time = millisecondsOn(clock); });
    return time;
}

Times timeBulkEdits(Session& session, int markerCount)
{
    const ImageRecord record = Inputs::record(Inputs::plot(), markerCount);
    MainWindow& window = session.window();
    const auto markers = [&] { return window.refPointListWidget().points(); };

    // Opening saves what was shown, so that and the database must have the size that is measured.
    window.setImageRecord(record);
    session.application().saveAction()->trigger();

    Times times;
    times.emplaceBack("opening the record", session.timePainted([&] { session.application().open(record); }));
    times.emplaceBack("default errors for all",
                      session.timePainted([&] { window.addDefaultErrorsAction()->trigger(); }));
    require(std::ranges::all_of(markers(), &RefPoint::hasErrors), "errors on all markers");
    const double printing = timePrinting(session);
    times.emplaceBack("undoing the errors", timeKeys(session, QKeySequence::Undo));
    require(std::ranges::none_of(markers(), &RefPoint::hasErrors), "the errors to be gone");

    times.emplaceBack("removing all", timeRemovingAll(session));
    require(markers().isEmpty(), "no markers");
    times.emplaceBack("undoing the removal", timeKeys(session, QKeySequence::Undo));
    require(markers().size() == markerCount, "all markers back");
    times.emplaceBack("printing", printing);
    return times;
}

/// A resource file repaired by hand may hold an element of its own, which every write carries over.
void keepEscapedText(const File& resourceFile, int megabytes)
{
    QByteArray bytes;
    require(bool(resourceFile.read(bytes)), "to read the resource file");
    const qsizetype start = bytes.indexOf("<Kept>");
    bytes.truncate(start < 0 ? bytes.lastIndexOf("</Resources>") : start);
    bytes += "<Kept>" + QByteArray("&amp;").repeated((megabytes << 20) / 5) + "</Kept></Resources>";
    require(bool(resourceFile.write(bytes)), "to write the resource file");
}

/// A write costs time by the size of what it writes, whatever the text holds.
void measureEscapedText(Report& report)
{
    const File resourceFile = Inputs::writeResourceFile(ImageRecord::List({Inputs::record(Inputs::plot(), 100)}));
    Session session(Inputs::plot());

    for (int round = 0; round < Report::Rounds; ++round) {
        QList<double> saves;
        for (const int megabytes : {1, 4}) {
            keepEscapedText(resourceFile, megabytes);
            const QPoint pixel(100 + 30 * round + 15 * int(saves.size()), 20);
            timeClick(session, pixel * session.window().displayWidget().realZoomFactor());
            saves << millisecondsFor([&] { session.type(QKeySequence::Save); });
            QByteArray bytes;
            require(resourceFile.read(bytes) && bytes.size() > (megabytes << 20), "the kept text to be written back");
        }
        report.add({"Save with 4 MB of escaped text kept", "the same with 1 MB", 6}, saves[1], saves[0]);
    }
}

} // namespace

void measureZoom(Report& report)
{
    const File scan = Inputs::scan();
    Inputs::writeResourceFile({}, Inputs::SmallestZoom);
    Session session(scan);

    // All the way in and out again, and each of these steps has its own median.
    QList<QList<double>> steps(2 * Inputs::ZoomSteps);
    QList<double> decoding;
    for (int round = 0; round < Report::Rounds; ++round) {
        decoding << millisecondsFor([&] { require(!QImageReader(scan).read().isNull(), "to decode the scan"); });
        for (int step = 0; step < steps.size(); ++step)
            steps[step] << timeZoomStep(session, step < Inputs::ZoomSteps);
    }

    QList<double> medians;
    std::ranges::transform(steps, std::back_inserter(medians), &Report::median);
    for (const auto& [which, time] :
         Times{{"typical", Report::median(medians)}, {"slowest", std::ranges::max(medians)}})
        report.add({"One zoom step on the scan, " + which, "decoding it", 0.2}, time, Report::median(decoding));

    // The SVG draws the scan at a tenth of its size, so that it is the picture that costs.
    const File svg(scan.path() + "/scan.svg");
    const QSize shown = QImageReader(scan).size() / 10;
    require(bool(svg.write(QString(R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                   R"(xmlns:xlink="http://www.w3.org/1999/xlink" width="%1" height="%2">)"
                                   R"(<image width="%1" height="%2" xlink:href="scan.png"/></svg>)")
                               .arg(shown.width())
                               .arg(shown.height())
                               .toUtf8())),
            "to write the SVG");
    const auto opening = [](const File& file) {
        return millisecondsFor([&file] { require(!readImageFile(file).isNull(), "to read the image"); });
    };
    for (int round = 0; round < Report::Rounds; ++round) {
        const double picture = opening(scan);
        report.add({"Opening an SVG that names the scan", "opening the scan", 1.5}, opening(svg), picture);
    }
}

void measureEdits(Report& report)
{
    const ImageRecord record = Inputs::record(Inputs::plot(), 1000);
    Inputs::writeResourceFile();
    Session session(Inputs::plot());

    for (int round = 0; round < Report::Rounds; ++round) {
        const double floor = timeBarePainting(record.collection().first());
        for (const auto& [work, time] : timeSingleEdits(session, record))
            report.add({"1,000 markers: " + work, "painting them bare", 3}, time, floor);
    }
}

void measureBulk(Report& report)
{
    Inputs::writeResourceFile();
    Session session(Inputs::plot());

    for (int round = 0; round < Report::Rounds; ++round) {
        const Times few = timeBulkEdits(session, 200);
        const Times many = timeBulkEdits(session, 2000);
        for (qsizetype i = 0; i < many.size(); ++i)
            report.add({"2,000 markers: " + many[i].first, "the same with 200", 15}, many[i].second, few[i].second);
    }
}

namespace {

/// The session and its file end before the next measurement starts its own.
void measureStoredImages(Report& report)
{
    const File resourceFile = Inputs::writeResourceFile(Inputs::manyRecords());
    const auto stored = [&resourceFile] {
        QByteArray bytes;
        require(bool(resourceFile.read(bytes)), "to read the resource file");
        return bytes;
    };
    QDomDocument document;
    require(bool(document.setContent(stored())), "to parse the resource file");
    const QString withFile = QString(" with 200 stored images (%1 MB)").arg(stored().size() / 1e6, 0, 'f', 1);
    Session session(Inputs::plot());

    for (int round = 0; round < Report::Rounds; ++round) {
        const auto add = [&](const QString& work, double limit, const std::function<double()>& time) {
            const double floor = timeBareWriting(document, resourceFile + ".floor");
            const QByteArray before = stored();
            report.add({work + withFile, "serialising and writing the file", limit}, time(), floor);
            require(stored() != before, "the resource file to be written");
        };
        add("One zoom step", 1.5, [&] { return timeZoomStep(session, round % 2 == 0); });

        // A new marker, so that there is something to save.
        timeClick(session, QPoint(100 + 30 * round, 20) * session.window().displayWidget().realZoomFactor());
        add("Save", 4, [&] { return millisecondsFor([&] { session.type(QKeySequence::Save); }); });
    }
}

} // namespace

void measureDatabase(Report& report)
{
    measureStoredImages(report);
    measureEscapedText(report);
}
