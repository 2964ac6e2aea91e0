#include "desktop/Desktop.h"
#include "desktop/Pixels.h"
#include "desktop/Plot.h"
#include "foundation/Settings.h"
#include "foundation/XmlOptions.h"
#include "server/Peer.h"
#include "server/ServerSettings.h"
#include "support/ChildProcess.h"
#include "support/SandboxTest.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

/// A point that was just set is drawn as selected, or as the one under the pointer.
constexpr QRgb NewPointColors[] = {qRgb(0xaa, 0, 0), qRgb(0xff, 0xd1, 0)};

/// One run of the real program on the desktop.
class Run : public ChildProcess
{
public:
    explicit Run(const QStringList& arguments = {})
        : ChildProcess(DRAVINOTE_EXECUTABLE, arguments, {{"QT_QPA_PLATFORM", "xcb"}})
    {
    }

    /// Shows Qt's warnings and the sanitizers' reports, also of a run that a failure has cut short.
    ~Run()
    {
        if (!errors().isEmpty())
            QTest::qFail("the program has written to standard error:\n" + errors(), __FILE__, __LINE__);
    }
};

/// The numbers of one array in the C form of the table.
QList<double> arrayOf(const QString& table, const QString& name)
{
    const QRegularExpression declaration("double " + name + R"(\[\d+\] = \{(.*)\};)");
    QList<double> numbers;
    for (const QString& number : declaration.match(table).captured(1).split(',', Qt::SkipEmptyParts))
        numbers << number.toDouble();
    return numbers;
}

} // namespace

/// Works the built program with the pointer and the keyboard, and knows of it only what the screen and the clipboard
/// show.
class DesktopTest : public SandboxTest
{
    Q_OBJECT

    std::optional<Desktop> desktop_;
    Plot plot_;
    double zoom_ = 1;

    void init() override
    {
        SandboxTest::init();
        Options& options = XmlOptions::get();
        options.set(Setting::SERVER_PORT, freePort());
        options.set(Setting::SERVER_TIMEOUT_DELAY, Patience);
        options.set(Setting::USE_SYSTEM_FONT, false);
        options.set(Setting::FONT_NAME, Pixels::legibleFont().toString());
        QVERIFY(XmlOptions::write());

        zoom_ = 1;
        plot_ = Plot();
        plot_.draw();
        desktop_.emplace();
    }

    void cleanup() override
    {
        desktop_.reset();
        SandboxTest::cleanup();
    }

    /// Waits until the main window shows the whole plot at the present zoom, and gives its place.
    QRect waitForPlot()
    {
        QRect place;
        desktop_->waitForWindow(Plot::FileName);
        desktop_->waitFor("the plot", [&] {
            place = Plot::placeIn(desktop_->screenshot());
            return place.size() == plot_.size() * zoom_;
        });
        return place;
    }

    /// Where the screen shows the middle of a pixel of the plot. The plot moves when the panels beside it grow.
    QPoint onScreen(const QRect& place, const QPoint& pixel) const
    {
        const QPointF middle = (pixel + QPointF(0.5, 0.5)) * zoom_;
        return place.topLeft() + QPoint(qFloor(middle.x()), qFloor(middle.y()));
    }

    void clickPlot(const QPoint& pixel) { desktop_->click(onScreen(waitForPlot(), pixel)); }

    /// Looks at an arm of the point's cross, which none of the upright and level lines around it reaches.
    void waitForPointAt(const QPoint& pixel)
    {
        desktop_->waitFor(QString("a point at %1, %2").arg(pixel.x()).arg(pixel.y()), [&] {
            const QImage screen = desktop_->screenshot();
            const QImage arm = screen.copy(QRect(onScreen(Plot::placeIn(screen), pixel), QSize(3, 3)).translated(3, 3));
            return std::ranges::any_of(NewPointColors,
                                       [&](QRgb color) { return Pixels::boundsOf(arm, color).isValid(); });
        });
    }

    void setReferencePoint(const QPoint& pixel, double x, double y)
    {
        clickPlot(pixel);
        desktop_->waitForWindow("Edit Reference Point");
        desktop_->type(QString("%1\t%2").arg(x).arg(y));
        desktop_->press({"Return"});
        waitForPointAt(pixel);
    }

    void setFrame()
    {
        waitForPlot();
        desktop_->click("Use log scale for vertical axis");
        setReferencePoint(plot_.frame().bottomLeft(), Plot::Left, Plot::Bottom);
        setReferencePoint(plot_.frame().bottomRight(), Plot::Right, Plot::Bottom);
        setReferencePoint(plot_.frame().topLeft(), Plot::Left, Plot::Top);
    }

    void markDots()
    {
        for (const QPoint& dot : plot_.dots()) {
            clickPlot(dot);
            waitForPointAt(dot);
        }
    }

    /// The default error is a fifth of the value, and so is the plot's.
    void markDotsWithErrors()
    {
        markDots();
        desktop_->choose("Edit", "Add Default Statistical Errors");
    }

    /// What the next run shows.
    qsizetype storedMarkers()
    {
        Run next;
        const qsizetype markers = arrayOf(copyTable(), "x").size();
        desktop_->press({"alt+F4"});
        verifyEnds(next);
        return markers;
    }

    /// Once for each run: the clipboard is empty again only when the run that filled it has ended.
    QString copyTable()
    {
        desktop_->waitFor("an empty clipboard", [&] { return desktop_->clipboard().isEmpty(); });
        waitForPlot();
        desktop_->choose("File", "Print Markers");
        desktop_->click("    const int n_points");
        desktop_->press({"ctrl+a", "ctrl+c"});

        QString table;
        desktop_->waitFor("the table on the clipboard", [&] { return !(table = desktop_->clipboard()).isEmpty(); });
        desktop_->click("Close");
        waitForPlot();
        return table;
    }

    void compareWithTruth(const QString& table)
    {
        if (QTest::currentTestFailed())
            return;
        const QList<double> x = arrayOf(table, "x");
        const QList<double> y = arrayOf(table, "y");
        const QList<double> plus = arrayOf(table, "y_err_plus");
        const QList<double> minus = arrayOf(table, "y_err_minus");
        for (const QList<double>& array : {x, y, plus, minus})
            QVERIFY2(array.size() == plot_.values().size(), qPrintable(table));

        for (qsizetype row = 0; row < x.size(); ++row) {
            const Plot::Value& truth = plot_.values()[row];
            for (const double pixels : {plot_.distanceX(x[row], truth.x), plot_.distanceY(y[row], truth.y),
                                        plot_.distanceY(y[row] + plus[row], truth.y + truth.error),
                                        plot_.distanceY(y[row] - minus[row], truth.y - truth.error)}) {
                QVERIFY2(pixels <= 1, qPrintable(QString("row %1 is %2 pixels off\n").arg(row).arg(pixels) + table));
            }
        }
    }

    static void verifyEnds(Run& run)
    {
        if (!QTest::currentTestFailed())
            QCOMPARE(run.exitCode(), 0);
    }

    void quit(Run& run)
    {
        desktop_->choose("File", "Exit");
        verifyEnds(run);
    }

private slots:
    void thePlotGivesItsValuesBackAndKeepsThem()
    {
        Run first({Plot::FileName});
        setFrame();
        markDotsWithErrors();
        const QString table = copyTable();
        compareWithTruth(table);
        quit(first);

        Run next;
        QCOMPARE(copyTable(), table);
        desktop_->press({"alt+F4"});
        verifyEnds(next);
    }

    void aZoomBetweenFrameAndMarkersChangesNoValue()
    {
        Run run({Plot::FileName});
        setFrame();
        for (const double zoom : {1.25, 1.5}) {
            desktop_->choose("Edit", "Zoom In");
            zoom_ = zoom;
            waitForPlot();
        }
        markDotsWithErrors();
        compareWithTruth(copyTable());
        quit(run);
    }

    void closingTheWindowWithoutAPlaceToSaveLetsTheUserStay()
    {
        Run run({Plot::FileName});
        setFrame();
        QVERIFY(XmlOptions::file().remove());
        makeFile(".dravinoterc/in the way");
        desktop_->press({"alt+F4"});
        desktop_->click("Stay");
        markDots();

        QVERIFY(QDir(XmlOptions::file()).removeRecursively());
        desktop_->press({"alt+F4"});
        verifyEnds(run);
        QCOMPARE(storedMarkers(), plot_.dots().size());
    }

    void aLostDisplayKeepsTheUnsavedMarkers()
    {
        Run run({Plot::FileName});
        setFrame();
        markDots();
        desktop_->endServer();
        QCOMPARE(run.exitCode(), 1);

        // Qt ends the process from inside the X library, which leaves memory to a leak checker. Anything else is a
        // fault.
        const QByteArray errors = run.takeErrors();
        QVERIFY2(errors.startsWith("ErrorHandler::Throw - warning: The X11 connection broke"), errors);
        for (const char* fault : {"ERROR: AddressSanitizer", "runtime error", "unable to save"})
            QVERIFY2(!errors.contains(fault), errors);

        desktop_.emplace();
        QCOMPARE(storedMarkers(), plot_.dots().size());
    }

    void aSecondStartEndsAndAReplacementTakesOverUnsavedMarkers()
    {
        Run first({Plot::FileName});
        setFrame();
        markDotsWithErrors();

        Run second({Plot::FileName});
        verifyEnds(second);
        const QString table = copyTable();
        compareWithTruth(table);
        QVERIFY(!contentOf(XmlOptions::file()).contains(Plot::FileName));

        Run successor({"--replace"});
        verifyEnds(first);
        QCOMPARE(copyTable(), table);
        quit(successor);
    }
};

DRAVINOTE_TEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
