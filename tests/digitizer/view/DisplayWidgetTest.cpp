/*
 * Sends synthesized mouse, key, menu and resize events to a display widget inside a scroll area,
 * then checks the signals it emits, its hover and drag modes and the colours of single pixels. The
 * tests share the display and area members, which init sets up anew with a white image of 300 by
 * 200 pixels and the pointer parked in its last corner. Mouse helpers and colorAt take image
 * pixels and allow for the zoom, while menuAt takes widget pixels. A test usually zooms first,
 * then shows its points, then moves the pointer, since hover and painting depend on all three.
 */
#include "DisplayFixture.h"
#include "PopupMenus.h"
#include "support/Markers.h"
#include "support/ModalScript.h"
#include "widgets/dialogs/InformationDialog.h"

#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Compared for exact equality with grabbed pixels. The current set is expected in orange, other
// sets in grey, reference points in blue, the selection in red and the hovered part in yellow.
const QColor Orange("#ff8c00");
const QColor Grey("#cccccc");
const QColor Blue("#0000aa");
const QColor Red("#aa0000");
const QColor Yellow("#ffd100");
const QColor White(Qt::white);

RefPoint at(double x, double y)
{
    return RefPoint({x, y}, {});
}

/// At (100, 100), with its bar ends 20, 30, 40 and 50 pixels away.
RefPoint markerWithErrors()
{
    RefPoint marker = at(100, 100);
    // The plus end comes first. For the y bars that is the smaller y, because image rows count
    // downwards.
    marker.errorX() = errorWithBar({120, 100}, {80, 100});
    marker.errorY() = errorWithBar({100, 70}, {100, 130});
    marker.errorSystX() = errorWithBar({140, 100}, {60, 100});
    marker.errorSystY() = errorWithBar({100, 50}, {100, 150});
    return marker;
}

} // namespace

class DisplayWidgetTest : public DisplayFixture
{
    Q_OBJECT

    void loadBlank(const QSize& size, const QColor& color = White)
    {
        // The format needs an alpha channel, as scanLinesLeaveNoTrail fills the image with a
        // transparent colour.
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        load(image);
    }

    /// The first set is the current one.
    void show(const QList<RefPoint::List>& collection)
    {
        display->setCollection(collection);
        // Takes the first set, so the collection may hold an empty set but may not itself be
        // empty.
        display->setPoints(collection.first().toSet());
    }

    /// The positions of these are image pixels.
    void move(const QPointF& position) { QTest::mouseMove(area->windowHandle(), onWindow(position)); }
    void press(const QPointF& position, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(area->windowHandle(), button, modifiers, onWindow(position));
    }
    void release(const QPointF& position)
    {
        QTest::mouseRelease(area->windowHandle(), Qt::LeftButton, {}, onWindow(position));
    }
    QColor colorAt(double x, double y) const
    {
        // Renders one widget pixel afresh instead of reading the screen. At zoom 2 the image
        // position (107.5, 60) is read at widget pixel (215, 120).
        return display->grab(QRect((QPointF(x, y) * display->realZoomFactor()).toPoint(), QSize(1, 1)))
            .toImage()
            .pixelColor(0, 0);
    }
    bool isDarkAt(double x, double y) const { return colorAt(x, y).lightness() < 128; }
    // The position is in widget pixels here. The display is told of it first, because the entries
    // depend on what is hovered and no mouse move precedes the menu.
    QStringList menuAt(const QPoint& position, const std::function<void(QMenu&)>& whileOpen = {})
    {
        display->setPosition(position);
        return contextMenuAt(display, position, whileOpen);
    }

private slots:
    void init() override
    {
        SandboxTest::init();
        showDisplay();
        // Lets the display see the events of the area around it, such as the resizes that
        // fitsTheScrollArea relies on.
        area->installEventFilter(display);
        loadBlank({300, 200});
        display->setValid(true);
        // Keeps the hover and the scan lines away from the positions that the tests sample.
        move({299, 199});
    }

    void clicksAndDrags_data()
    {
        QTest::addColumn<double>("factor");
        for (const double factor : {0.5, 1., 1.5, 2.})
            QTest::addRow("%g", factor) << factor;
    }

    void clicksAndDrags()
    {
        QFETCH(double, factor);
        zoom(factor);
        const RefPoint other({120, 60}, {2, 2});
        show({{RefPoint({40, 60}, {1, 1}), other}});
        QSignalSpy added(display, &DisplayWidget::pointAdded);
        QSignalSpy selected(display, &DisplayWidget::pointSelected);
        QSignalSpy moved(display, &DisplayWidget::pointerMoved);
        QSignalSpy removed(display, &DisplayWidget::selectionRemoved);
        // Plays the part of the owner, which stores the moved marker and hands the points back.
        // Replacing points can end a drag, so the dragged point and the mode are set again
        // afterwards. The marker also goes from first to last in the list, so the drag cannot lean
        // on its index.
        connect(display, &DisplayWidget::pointDragged, this, [&](const QPointF& position, RefPoint::DragMode mode) {
            RefPoint marker = display->draggedPoint();
            marker.setGlobal(position);
            show({{other, marker}});
            display->setDraggedPoint(marker);
            display->setDragMode(mode);
        });

        press({200, 150});
        release({200, 150});
        // A press and release 40 pixels apart on empty ground is no click, so only the first pair
        // may add a point.
        press({200, 150});
        release({240, 150});
        QCOMPARE(added, QList<QVariantList>({{QPointF(200, 150)}}));

        move({40, 60});
        // The signal carries widget pixels: (40, 60) becomes (60, 90) at zoom 1.5.
        QCOMPARE(moved.last(), QVariantList({QPoint(40, 60) * factor, QVariant::fromValue(RefPoint::HoverMarker)}));
        press({40, 60});
        QCOMPARE(selected.size(), 1);
        // The way leads over the other marker at (120, 60), which must not take over the drag.
        for (const double x : {80, 120, 160})
            move({x, 60});
        release({160, 60});
        QCOMPARE(display->dragMode(), RefPoint::DragNone);
        QCOMPARE(display->hoverMode(), RefPoint::HoverMarker);

        QTest::keyClick(area->windowHandle(), Qt::Key_Delete);
        // The marker is reported where it was dropped, with the local coordinates (1, 1) it had
        // before the drag.
        QVERIFY(removed.at(0).at(0).value<RefPoint::List>().isIdentical({RefPoint({160, 60}, {1, 1})}));
        QCOMPARE(added.size(), 1);
    }

    void aPressOnAPointNeverAddsOne()
    {
        show({{at(40, 60)}});
        display->setRefPoints(RefPoint::List{at(100, 100)}.toSet());
        display->setSelection(at(40, 60));
        QSignalSpy added(display, &DisplayWidget::pointAdded);
        QSignalSpy removed(display, &DisplayWidget::selectionRemoved);

        // With Control held, a press on a reference point starts no drag, whereas the plain press
        // below does.
        press({100, 100}, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(display->dragMode(), RefPoint::DragNone);
        release({100, 100});

        press({100, 100});
        QCOMPARE(display->dragMode(), RefPoint::DragRefPoint);
        release({100, 100});
        QTest::keyClick(area->windowHandle(), Qt::Key_Delete);
        // The marker given to setSelection is not what Delete removes: the reference point pressed
        // since then is.
        QCOMPARE(removed.at(0).at(0).value<RefPoint::List>(), QList{at(100, 100)});

        press({40, 60});
        // The pressed point vanishes while the button is down. That ends the drag, and the release
        // that follows must not pass for a click on empty ground.
        show({{}});
        QCOMPARE(display->dragMode(), RefPoint::DragNone);
        release({40, 60});
        QCOMPARE(added.size(), 0);
    }

    void hover_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<RefPoint::HoverMode>("mode");
        QTest::addColumn<QPointF>("point");
        using enum RefPoint::HoverMode;
        const auto row = [](const char* name, double factor, QPointF pointer, RefPoint::HoverMode mode,
                            QPointF point = {100, 100}) { QTest::newRow(name) << factor << pointer << mode << point; };
        // Offsets of 3 and 2 make a distance of about 3.6, which hits. In the next row both
        // offsets are 3, but the distance is about 4.2 and misses.
        row("edge of the radius", 1, {103, 102}, HoverMarker);
        row("beyond it along the axes", 1, {103, 103}, HoverNone);
        // The reach is measured in image pixels and scales with the zoom: a distance of 7.1 hits
        // at zoom 2, while 4 misses at zoom 0.5.
        row("the radius grows with the zoom", 2, {105, 105}, HoverMarker);
        row("and shrinks with it", 0.5, {104, 100}, HoverNone);
        row("the nearer", 1, {204, 20}, HoverMarker, {206, 20});
        // Both markers are 3 pixels away. The one at 200 wins although hover lists the one at 206
        // before it, so list order does not settle a tie.
        row("the first of two as near", 1, {203, 20}, HoverMarker, {200, 20});
        // The pointer is right on the marker of the other set, yet the current one 4 pixels away
        // wins. The next row shows the same precedence of other sets over reference points.
        row("current set before nearer points", 1, {200, 24}, HoverMarker, {200, 20});
        row("other set before a reference point", 1, {200, 27}, HoverMarker, {200, 24});
        row("reference point", 1, {200, 31}, HoverRefPoint, {200, 27});
        // An end is hit within a small area that is longer across the bar than along it: 1 along
        // and 2 across hits, but 2 along or 3 across misses, as the rows below show.
        row("x plus", 1, {121, 102}, HoverErrorXPlus);
        row("x minus", 2, {80, 105}, HoverErrorXMinus);
        row("past the end", 1, {122, 100}, HoverNone);
        row("beside the tick", 1, {120, 103}, HoverNone);
        row("y plus", 0.5, {100, 70}, HoverErrorYPlus);
        row("y minus", 1, {100, 130}, HoverErrorYMinus);
        // A systematic y error is drawn as a box, so its edge can be hit 7 pixels beside the
        // marker's x.
        row("box plus", 1, {107, 50}, HoverErrorSystYPlus);
        row("box minus", 1, {93, 150}, HoverErrorSystYMinus);
        row("systematic x", 1, {140, 100}, HoverNone);
    }

    void hover()
    {
        QFETCH(double, factor);
        QFETCH(QPointF, pointer);
        zoom(factor);
        show({{at(206, 20), at(200, 20), markerWithErrors()}, {at(200, 24)}});
        display->setRefPoints(RefPoint::List{at(200, 27)}.toSet());
        move(pointer);
        QTEST(display->hoverMode(), "mode");
        // Rows that expect no hover leave the point at its default, which means nothing there.
        if (display->hoverMode() != RefPoint::HoverNone)
            QTEST(QPointF(display->hoverPoint().global()), "point");
    }

    void hiddenPointsAreNeitherDrawnNorHovered()
    {
        show({{}, {at(50, 50)}});
        display->setRefPoints(RefPoint::List{at(100, 100)}.toSet());
        // Reads the hover first, then moves the pointer away before sampling, so that neither the
        // highlight nor the scan lines colour the pixel.
        const auto isShown = [&](double x, double y) {
            move({x, y});
            const bool isHovered = display->hoverMode() != RefPoint::HoverNone;
            move({299, 199});
            return std::pair(isHovered, colorAt(x, y) != White);
        };

        display->showInactivePointsAction()->trigger();
        display->showRefPointsAction()->trigger();
        QVERIFY(contentOf(XmlOptions::file()).contains("SHOW_REF_POINTS"));
        QCOMPARE(isShown(50, 50), std::pair(false, false));
        QCOMPARE(isShown(100, 100), std::pair(false, false));

        // A selected reference point is shown and can be hovered even while reference points are
        // switched off. The same holds for all of them once the display is not valid.
        display->setSelection(at(100, 100));
        QCOMPARE(isShown(100, 100), std::pair(true, true));
        display->clearSelection();
        display->setValid(false);
        QCOMPARE(isShown(100, 100), std::pair(true, true));

        // The setting alone is not enough for a display that already exists; the announcement
        // makes it read the new value.
        XmlOptions::get().set(Setting::SHOW_INACTIVE_POINTS, true);
        announceConfiguration();
        QCOMPARE(isShown(50, 50), std::pair(true, true));
    }

    void drawsEachPartInItsColour()
    {
        zoom(2);
        RefPoint::List current{markerWithErrors(), at(200, 100), at(250, 100)};
        current.setDrawLines(true);
        show({current, {at(20, 20)}});
        display->setRefPoints(RefPoint::List{at(40, 20)}.toSet());
        display->setSelection(at(200, 100));
        // Hovers the plus end of the x bar, which turns that tick yellow, and puts the vertical
        // scan line at x = 120.
        move({120, 100});

        QCOMPARE(colorAt(20, 20), Grey);
        QCOMPARE(colorAt(40, 20), Blue);
        // The samples lie 2 image pixels off the centre both ways, on a diagonal arm of the cross
        // and clear of the line that joins the markers.
        QCOMPARE(colorAt(202, 102), Red);
        QCOMPARE(colorAt(252, 102), Orange); // the cross
        QCOMPARE(colorAt(102, 102), White);  // none with errors
        QCOMPARE(colorAt(225, 100), Orange); // the line
        QCOMPARE(colorAt(80, 102), Orange);
        QCOMPARE(colorAt(120, 102), Yellow);
        QCOMPARE(colorAt(107.5, 60), Orange); // the side of the box, which has no centre line
        // The statistical bar ends at y = 70, so a sample at 60 would only be coloured by a centre
        // line of the box.
        QCOMPARE(colorAt(100, 60), White);
        QCOMPARE(colorAt(60, 102), White);              // no systematic x error
        QCOMPARE(colorAt(120, 180), QColor(Qt::black)); // a dot of the scan line

        // While one end is dragged, the opposite end is highlighted too.
        press({120, 100});
        QCOMPARE(colorAt(80, 102), Yellow);
        release({120, 100});
    }

    void farPositionsDoNotDisturbPainting()
    {
        RefPoint marker = at(100, 100);
        marker.errorY() = errorWithBar({100, 90}, {100, 100 + RefPoint::Error::MaximumReach});
        // The distance between these ends, 2e308, exceeds the range of a double and becomes
        // infinite. The other positions in the set do not fit a 32-bit integer, so they cannot be
        // turned into pixel coordinates as they stand.
        marker.errorX() = errorWithBar({1e308, 0}, {-1e308, 0});
        RefPoint::List set{marker, at(1e308, -1e308), at(-3e9, 1e9)};
        set.setDrawLines(true);
        show({set});
        display->setRefPoints(set.toSet());
        display->setSelection(set);
        // An index beyond the collection, which holds a single set.
        display->setDataSetIndex(7);
        zoom(8);
        // The part of the long bar that lies within the image must still be drawn, and nothing may
        // spill 2 pixels beside it.
        QVERIFY(isDarkAt(100, 190));
        QCOMPARE(colorAt(102, 190), White);
    }

    void scanLinesLeaveNoTrail()
    {
        // An opaque image would paint over old scan lines and hide a trail.
        loadBlank({300, 200}, Qt::transparent);
        show({{markerWithErrors()}});
        // Events are processed after each move so that every position is painted on its own. The
        // step from 97 to 98 makes the old and new lines direct neighbours.
        for (const double step : {10, 97, 98, 160}) {
            move({step, step + 20});
            QCoreApplication::processEvents();
        }
        // The screen holds the outcome of all the partial repaints, while grab paints everything
        // anew. A difference is something left behind.
        const QPixmap onScreen = area->screen()->grabWindow(area->winId(), display->mapTo(area.get(), QPoint()).x(),
                                                            display->mapTo(area.get(), QPoint()).y(), 300, 200);
        QCOMPARE(onScreen.toImage().convertToFormat(QImage::Format_RGB32),
                 display->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void theMenuFitsWhatIsUnderThePointer()
    {
        show({{at(50, 50), markerWithErrors()}});
        display->setRefPoints(RefPoint::List{at(200, 50)}.toSet());
        const QStringList switches{"-", "Show Reference Points", "Show Inactive Markers", "Show Scan Lines"};
        const QStringList ofMarker{"Add Marker",         "-", "Copy This Marker",
                                   "Remove This Marker", "-", "Edit This Marker Errors"};

        QCOMPARE(menuAt({10, 10}), QStringList{"Add Marker"} + switches);
        QCOMPARE(menuAt({100, 100}), ofMarker + switches);
        // Default errors are offered only for a marker without errors, which is why the marker at
        // (100, 100) lacks these two entries.
        QCOMPARE(menuAt({50, 50}), ofMarker +
                                       QStringList({"Add Default Statistical Errors to This Marker",
                                                    "Add Default Systematic Errors to This Marker"}) +
                                       switches);

        // While the display is not valid, clicks are meant for reference points, so the first
        // entry changes. The paste entry is expected only here, after its action was enabled.
        display->setValid(false);
        display->pastePointAction()->setEnabled(true);
        QCOMPARE(menuAt({200, 50}),
                 QStringList({"Add Reference Point", "-", "Paste One Marker", "Remove This Reference Point"}) +
                     switches);
    }

    void theMenuActsWhereItWasOpened()
    {
        zoom(2);
        show({{at(50, 50)}});
        QSignalSpy added(display, &DisplayWidget::pointAdded);
        // Widget pixel (102, 100) is (51, 50) in the image, one pixel from the marker. The added
        // point must be that position and not the marker's.
        menuAt({102, 100}, [&](QMenu& menu) {
            // An open menu takes the pointer from the widget, and such a leave must not drop the
            // hover that the menu entries act on.
            QHoverEvent leave(QEvent::HoverLeave, {}, {}, {});
            QApplication::sendEvent(display, &leave);
            QCOMPARE(display->hoverMode(), RefPoint::HoverMarker);
            menu.actions().first()->trigger();
        });
        QCOMPARE(added, QList<QVariantList>({{QPointF(51, 50)}}));
    }

    void zoomIsRoundedAndKeptInRange()
    {
        loadBlank({333, 333});
        QSignalSpy changed(display, &DisplayWidget::realZoomFactorChanged);
        zoom(0.5);
        zoom(0.5);
        // Half of 333 is 166.5, rounded to 167 pixels, and the signal reports the factor really
        // reached. Asking for the same zoom again emits nothing.
        QCOMPARE(changed, QList<QVariantList>({{167. / 333}}));

        for (const double factor : {1e-9, -1., 1e300}) {
            zoom(factor);
            // Tiny and negative factors end at one pixel, huge ones at the largest size Qt allows
            // a widget. Painting has to work at both ends.
            QCOMPARE(display->width(), factor > 1 ? QWIDGETSIZE_MAX : 1);
            QCOMPARE(colorAt(0, 0).alpha(), 255);
        }
        QCOMPARE(colorAt(300, 300), White);
    }

    void fitsTheScrollArea()
    {
        const int border = 2 * area->frameWidth() + 4;
        const int scrollBar = area->verticalScrollBar()->sizeHint().width();
        loadBlank({100, 100});

        display->zoomModified(ZoomWidget::FitWidth, 1);
        // A square image fitted to the width is taller than the area, so room is kept for the
        // vertical scroll bar. Fitted to the height it needs no bar, until the image is twice as
        // wide as high.
        QCOMPARE(display->width(), 700 - border - scrollBar);
        display->zoomModified(ZoomWidget::FitHeight, 1);
        QCOMPARE(display->height(), 500 - border);
        loadBlank({200, 100});
        QCOMPARE(display->height(), 500 - border - scrollBar);
        display->zoomModified(ZoomWidget::FitPage, 1);
        QCOMPARE(display->width(), 700 - border);

        QSignalSpy changed(display, &DisplayWidget::realZoomFactorChanged);
        // Two resizes in a row must lead to a single change of zoom. The fit may come later than
        // the resize, hence the comparison that waits.
        area->resize(600, 500);
        area->resize(400, 500);
        QTRY_COMPARE(display->width(), 400 - border);
        QCOMPARE(changed.size(), 1);
    }

    void aLargeScanShowsTrueAtEveryZoom()
    {
        const QRect mark(4800, 6900, 100, 100);
        load(markedScan(mark));
        // The scan lines have dark dots, which could be taken for the mark.
        display->showScanLinesAction()->trigger();

        for (const double factor : {0.12, 0.4, 0.66, 1., 4., 8.}) {
            zoom(factor);
            // One and a half widget pixels, expressed in image pixels: 12.5 at zoom 0.12 and about
            // 0.19 at zoom 8. The edges of the mark may be off by no more than that.
            const double margin = 1.5 / factor;
            QVERIFY(isDarkAt(mark.x() + margin, mark.y() + margin));
            QVERIFY(!isDarkAt(mark.x() - margin, mark.y() + 50) && !isDarkAt(mark.x() + 50, mark.y() - margin));
        }
    }

    void anImageThatCannotBeLoadedIsReported_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no image") << QByteArray("text");
        // Only a header. Its dimensions alone make Qt refuse the image, before any pixel data is
        // looked for.
        QTest::newRow("too large") << QByteArray("P4 30000 30000\n");
    }

    void anImageThatCannotBeLoadedIsReported()
    {
        QFETCH(QByteArray, content);
        // An expected message that never comes fails the test, so the warning is announced only
        // for the row that causes it.
        if (content.startsWith("P4"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("allocation limit"));
        const File file = makeFile("scan.pbm", content);
        // The script has to be in place before setFile, which does not return until the dialog is
        // closed.
        ModalScript script;
        script.then<InformationDialog>([&](InformationDialog& dialog) {
            QCOMPARE(dialog.text(), "Unable to load image from file '" + file + "'");
            dialog.accept();
        });
        display->setFile(file);

        QVERIFY(script.isDone() && display->file().isEmpty());
        // The size of the former image stays, but its pixels give way to the window colour.
        QCOMPARE(display->size(), QSize(300, 200));
        QCOMPARE(colorAt(10, 10), display->palette().color(QPalette::Window));
    }
};

DRAVINOTE_TEST_MAIN(DisplayWidgetTest)
#include "DisplayWidgetTest.moc"
