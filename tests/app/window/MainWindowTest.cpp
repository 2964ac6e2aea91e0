/*
 * Runs the main window as a user would, through a Workbench that clicks, drags and presses keys,
 * and checks markers, reference points, undo history and stored records. Answers to modal dialogs
 * are queued before the action that opens them, since that action returns only once they are
 * closed. Some tests write records through a second ImageRecordList to play another running
 * instance, then check whose work is in storage after a save or quit. Expected pixels and values
 * mostly follow from the frame that the Workbench's own records carry.
 */
#include "Workbench.h"

#include "app/ApplicationSettings.h"
#include "app/dialogs/PrintListDialog.h"
#include "app/dialogs/RefPointErrorDialog.h"
#include "app/dialogs/RefPointFormatDialog.h"
#include "app/dialogs/RegularizeDialog.h"
#include "app/markers/Regularization.h"
#include "app/window/NotificationWidget.h"
#include "digitizer/data/ImageRecordList.h"
#include "digitizer/view/ZoomWidget.h"
#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"
#include "widgets/window/BaseStatusBar.h"
#include "widgets/window/StatusBarLabel.h"

#include <QMenu>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QTextEdit>

namespace {

using Pixels = QList<QPointF>;

// In the frame of the Workbench's records ten pixels make one unit, with the origin at pixel (50,
// 250) and y pointing up. A is therefore (5, 5), B (10, 10), C (15, 15), D (20, 13) and E (25,
// 11), and these values explain most of the numbers below.
const QPointF A(100, 200);
const QPointF B(150, 150);
const QPointF C(200, 100);
const QPointF D(250, 120);
const QPointF E(300, 140);

const QString GraphAligned =
    "Reference points' local coordinates are aligned.\nUnable to calculate a valid transformation.";

QPointF graph(const RefPoint& marker)
{
    return marker.local();
}

// Column 2 holds the local coordinates, already formatted, as in "(10.000,10.000)".
QString localCell(const Workbench& bench, int row)
{
    return bench.table().model()->index(row, 2).data().toString();
}

/// True when the display draws something within a pixel of this one.
bool isDrawnAt(const Workbench& bench, const QPoint& pixel)
{
    // Renders a 3 by 3 square around the pixel and compares it with plain white, so it tells
    // something only where the image itself is white. The blank copies size and format because
    // QImage compares those as well.
    const QImage picture = bench.display().grab(QRect(pixel - QPoint(1, 1), QSize(3, 3))).toImage();
    QImage blank(picture.size(), picture.format());
    blank.fill(Qt::white);
    return picture != blank;
}

/// Types the plus value of the statistical y error, which the dialog proposes as a fraction.
void expectErrorY(Workbench& bench, const QString& proposed, const QString& typed)
{
    // The strings are captured by value, as the script runs after this function has returned. The
    // third line editor is the plus value of the y error.
    bench.dialogs.then<RefPointErrorDialog>([=](RefPointErrorDialog& dialog) {
        QLineEdit* plus = dialog.findChildren<QLineEdit*>().at(2);
        QCOMPARE(plus->text(), proposed);
        Workbench::type(*plus, typed);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
}

QStringList contextMenuOfTable(const Workbench& bench)
{
    QStringList texts;
    // Sending the event blocks until the menu is closed. The timer fires inside the menu's own
    // event loop, collects the texts and closes it, so the list is complete when sendEvent()
    // returns. Separators show up as empty strings.
    QTimer::singleShot(0, &bench.table(), [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (const QAction* action : menu->actions()) {
            if (action->isVisible())
                texts.append(action->text());
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, bench.table().viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(bench.table().viewport(), &event);
    return texts;
}

/// An askew frame and three sets at fractional pixels. Any error may be absent, symmetric or asymmetric, a fraction or
/// a size, and larger than its coordinate.
ImageRecord scatteredRecord(bool logarithmic)
{
    // The fixed seed makes each run build the same record.
    QRandomGenerator random(1);
    ImageRecord record(Workbench::image());
    record.setFlags(logarithmic ? ImageRecord::LogX | ImageRecord::LogY : ImageRecord::None);
    // Thirds and sevenths of a pixel have no exact binary form, so a needless conversion there and
    // back is likely to change some digits. The local values are all positive, as logarithmic axes
    // need.
    record.setRefPoints({RefPoint({151. / 3, 1751. / 7}, {0.1, 1}), RefPoint({1051. / 3, 1723. / 7}, {30, 1}),
                         RefPoint({142. / 3, 351. / 7}, {0.1, 200})});
    const ReferenceFrame frame(record.refPoints(), logarithmic, logarithmic);

    ImageRecord::Collection sets(3);
    for (int count = 0; count < 150; ++count) {
        RefPoint marker = frame.globalToLocal(RefPoint({random.bounded(400.), random.bounded(300.)}, {}));
        for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
            RefPoint::Error& error = marker.error(kind);
            error.mode = RefPoint::Error::Mode(random.bounded(3));
            error.relative = random.bounded(2);
            error.plus = random.bounded(1.5);
            // A symmetric error keeps both sides equal. Sizes go up to 1.5, so a fraction can
            // exceed its whole coordinate.
            error.minus = error.mode == RefPoint::Error::Symmetric ? error.plus : random.bounded(1.5);
        }
        // Deals the 150 markers out in turn, 50 to each set. The conversion to pixels comes after
        // the errors are filled in, so that it sees them.
        sets[count % sets.size()].append(frame.localToGlobal(marker));
    }
    sets[1].setDrawLines(true);
    record.setCollection(sets);
    record.setDataSetIndex(1);
    return record;
}

/// As another instance does.
void store(const ImageRecord& record)
{
    XmlOptions::get().set(Setting::DB_SIZE, 0);
    // A list of its own writes straight to storage, so an open window is not told about the new
    // record.
    ImageRecordList database;
    database.add(record);
    QVERIFY(database.write());
}

// Asks a fresh list for the record of the image, so the answer comes from storage and not from an
// open window. Only the first set is read.
Pixels storedPixels()
{
    return Workbench::pixelsOf(ImageRecordList().add(Workbench::image()).collection().first());
}

} // namespace

class MainWindowTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void digitizesAPlot()
    {
        Workbench bench;
        // Set before the points, whose y values 1 and 100 lie two decades apart over 200 pixels.
        // Pixel y = 150 is halfway and so stands for 10.
        bench.panel().setLogY(true);
        bench.expectCoordinates("0", "1");
        bench.click({50, 250});
        bench.expectCoordinates("30", "1");
        bench.click({350, 250});
        bench.expectCoordinates("0", "100");
        bench.click({50, 50});
        QVERIFY(bench.panel().isValid());
        // Placing reference points leaves no step to undo.
        QCOMPARE(bench.history().count(), 0);

        bench.click({150, 150});
        bench.click({250, 50});
        QCOMPARE(bench.selectedPixels(), Pixels({{250, 50}}));
        QCOMPARE(localCell(bench, 0), "(10.000,10.000)");
        QCOMPARE(bench.window().undoAction()->text(), "Undo Add Marker");
        bench.window().addDefaultErrorsAction()->trigger();

        bench.dialogs.then<PrintListDialog>([&](PrintListDialog& dialog) {
            const QTextEdit* text = dialog.findChild<QTextEdit*>();
            QVERIFY(text->toPlainText().contains("x[2] = { 10.000, 20.000 };"));
            QVERIFY(text->toPlainText().contains("y_err_minus[2] = { 2.000, 20.000 };"));

            // The format dialog opens from inside the print dialog, so its answer is queued while
            // the outer script is running. The new format must reach the open text at once and the
            // window's table as well.
            bench.dialogs.then<RefPointFormatDialog>([](RefPointFormatDialog& formats) {
                Workbench::type(*formats.findChildren<QLineEdit*>().at(1), "%.1f");
                QTest::mouseClick(formats.okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(dialog.configurationButton(), Qt::LeftButton);
            QVERIFY(text->toPlainText().contains("y[2] = { 10.0, 100.0 };"));
        });
        bench.list().printAction()->trigger();
        QVERIFY(bench.dialogs.isDone());
        QCOMPARE(localCell(bench, 1), "(20.0,100.0)");

        const ImageRecord record = bench.window().imageRecord();
        // Shows another version of the same image, without data: markers, frame, log mode and undo
        // history must all go. Showing the kept record then brings its data back.
        bench.window().setImageRecord(ImageRecord(record.path(), 1));
        QVERIFY(bench.pixels().isEmpty() && !bench.panel().isSet(0) && !bench.panel().logY());
        QVERIFY(!bench.window().undoAction()->isEnabled());
        bench.window().setImageRecord(record);
        QVERIFY(bench.window().imageRecord().collection().first().isIdentical(record.collection().first()));
        QVERIFY(bench.panel().logY());
    }

    void reportsAFrameThatCannotBeUsed()
    {
        Workbench bench;
        // Rejecting the coordinates leaves the reference point unset, so the next click asks for
        // the same one again.
        bench.dialogs.then<RefPointDialog>([](RefPointDialog& dialog) { dialog.reject(); });
        bench.click({20, 20});
        QVERIFY(!bench.panel().isSet(0));

        bench.expectCoordinates("0", "0");
        bench.click({100, 100});
        bench.expectCoordinates("1", "1");
        bench.click({200, 100});
        bench.expectCoordinates("2", "2");
        // The three points are aligned both in pixels and in local values, and the pixels are
        // reported first.
        bench.expectMessage(
            "Reference points' global coordinates are aligned.\nUnable to calculate a valid transformation.");
        bench.click({300, 100});

        bench.expectCoordinates("0", "0");
        bench.expectMessage(GraphAligned);
        // With three points set, a further click places the first one anew. The pixels now form a
        // triangle, but the values (0, 0), (1, 1) and (2, 2) still lie on one line, so the other
        // message follows.
        bench.click({100, 200});
        QCOMPARE(bench.panel().point(0).global(), QPointF(100, 200));

        bench.expectCoordinates("3", "3");
        bench.expectMessage(GraphAligned + "\nRetry ?");
        // After the first answer, (3, 3), is still aligned, accepting the retry asks again, and
        // (3, 1) finally gives a valid frame.
        bench.expectCoordinates("3", "1");
        bench.editRefPoint(0);
        QVERIFY(bench.panel().isValid());

        bench.panel().setLogX(true);
        bench.expectCoordinates("-1", "5");
        // Declining the retry keeps the value as typed, so the point holds (-1, 5) although a log
        // axis cannot use it.
        bench.expectMessage("Cannot set negative local coordinate in Log scale mode.\nRetry ?", false);
        bench.editRefPoint(1);
        QCOMPARE(graph(bench.panel().point(1)), QPointF(-1, 5));
        QVERIFY(bench.dialogs.isDone());
    }

    void keepsTheRecordOfAnImageThatCannotBeLoaded()
    {
        Workbench bench;
        ImageRecord record = bench.record({Workbench::markersAt({A, B})});
        // The name carries markup, an ampersand and Qt's "[*]" placeholder for modified windows.
        // Label and title must show all of it literally.
        record.setFile(homeFile("<b>R&D [*].png"));

        // The program may be told to quit while the message shows.
        bench.dialogs.then<MessageDialog>(
            [&](MessageDialog&) { QCOMPARE(bench.window().imageRecord().collection().value(0).size(), 2); });
        bench.window().setImageRecord(record);
        QVERIFY(bench.dialogs.isDone());
        QCOMPARE(bench.window().imageRecord().path(), record.path());
        QCOMPARE(bench.window().imageRecord().refPoints().size(), 3);

        const QLabel* label = bench.window().statusBar()->findChild<QLabel*>();
        QCOMPARE(label->text(), record.path());
        QCOMPARE(label->textFormat(), Qt::PlainText);
        // Read from the window handle, which has the title after Qt has dealt with the
        // placeholder.
        QCOMPARE(bench.window().windowHandle()->title(), "<b>R&D [*].png - " + QDir::homePath());
    }

    void showsThePointerAndHints()
    {
        Workbench bench({Pixels{A}});
        const auto& status = dynamic_cast<BaseStatusBar&>(*bench.window().statusBar());
        const NotificationWidget& hint = bench.window().notificationWidget();

        bench.moveTo({-20, -20});
        bench.hover({175, 120});
        QCOMPARE(status.label(0)->text(), "(175,120)");
        // x is (175 - 50) / 10 = 12.5 and y is (250 - 120) / 10 = 13.
        QCOMPARE(status.label(1)->text(), "(12.500,13.000)");
        QCOMPARE(hint.text(), "Press left mouse button to add a new marker");
        bench.hover(A.toPoint());
        QCOMPARE(hint.text(), "Press left mouse button to drag the current marker");
        bench.hover({50, 50});
        QCOMPARE(hint.text(), "Press left mouse button to drag the current reference point");

        bench.moveTo({-20, -20});
        QCOMPARE(status.label(0)->text() + status.label(1)->text(), "");
        // The hint may take a while to disappear, so the check polls.
        QTRY_VERIFY(!hint.isVisible());
    }

    void pansAndStepsAtAZoom()
    {
        Workbench bench({Pixels{{100, 100}}});
        bench.display().zoomModified(ZoomWidget::Factor, 2);
        const auto* area = bench.window().findChild<QScrollArea*>();

        // Clicks are in display pixels: at zoom 2, (200, 200) hits the marker at image pixel (100,
        // 100). An arrow key moves by one display pixel, which is half an image pixel.
        bench.click({200, 200});
        bench.press(Qt::Key_Right);
        QCOMPARE(bench.pixels(), Pixels({{100.5, 100}}));
        // Lands on the third reference point at image pixel (50, 50). The list loses its
        // selection, so the next key moves that point instead of the marker.
        bench.click({100, 100});
        QVERIFY(!bench.list().hasSelection());
        bench.press(Qt::Key_Up);
        QCOMPARE(bench.panel().point(2).global(), QPointF(50, 49.5));

        // Ends 40 pixels left of its start and 20 above it, which scrolls the view by as much. No
        // marker may be added on the way.
        bench.drag({{300, 250}, {290, 240}, {260, 230}}, Qt::ShiftModifier);
        QCOMPARE(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()), QPoint(40, 20));
        QCOMPARE(bench.display().cursor().shape(), Qt::CrossCursor);
        QCOMPARE(bench.pixels().size(), 1);
    }

    void remembersTheWidthOfTheList()
    {
        int width = 0;
        {
            Workbench bench;
            QWidget* handle = bench.window().findChild<QSplitter*>()->handle(1);
            const QPoint grip = handle->mapTo(&bench.window(), handle->rect().center());
            const QPoint origin = bench.display().mapTo(&bench.window(), QPoint());
            const int before = bench.list().width();
            // The Workbench takes positions relative to the display, hence the subtraction of its
            // origin. The splitter handle goes 60 pixels to the left, so the list grows by 60.
            bench.drag({grip - origin, grip - origin - QPoint(30, 0), grip - origin - QPoint(60, 0)});
            width = bench.list().width();
            QCOMPARE(width, before + 60);
            // The width is not stored at once, so the check waits for it before the window goes
            // away.
            QTRY_VERIFY(XmlOptions::get().contains(Setting::LIST_WIDTH));
        }
        QCOMPARE(Workbench().list().width(), width);
    }

    void errorsFollowTheirMarkerAndTheFrame()
    {
        Workbench bench({Pixels{B}});
        // Doubles the y scale to 5 pixels per unit, which moves B to y = 20. A fraction of 0.3 is
        // then 6 units or 30 pixels, and the bar ends at 120.
        bench.expectCoordinates("0", "40");
        bench.editRefPoint(2);

        expectErrorY(bench, "0.2", "0.3");
        bench.hover(B.toPoint());
        bench.display().editErrorsAction()->trigger();
        QCOMPARE(bench.pixels(), Pixels{B});
        QCOMPARE(graph(bench.marker(0)), QPointF(10, 20));
        QCOMPARE(bench.marker(0).errorY().plusPoint, QPointF(150, 120));

        // Passes through pixel y = 250, where the value is 0 and a fractional error has no length.
        // The fraction must survive that: at y = 10 it gives 3 units or 15 pixels.
        bench.drag({B.toPoint(), {150, 250}, {200, 200}});
        QCOMPARE(bench.marker(0).errorY().plus, 0.3);
        QCOMPARE(bench.marker(0).errorY().minusPoint, QPointF(200, 215));

        // Drags the upper end of the bar to 25 pixels above the marker, which is 5 units or a
        // fraction of 0.5. The sideways part of the move is ignored and the minus side stays at
        // 0.3, so the error becomes asymmetric.
        bench.drag({{200, 185}, {207, 175}});
        const RefPoint::Error error = bench.marker(0).errorY();
        QCOMPARE(error.mode, RefPoint::Error::Asymmetric);
        QCOMPARE(QPointF(error.plus, error.minus), QPointF(0.5, 0.3));
        QCOMPARE(error.plusPoint, QPointF(200, 175));
        QCOMPARE(bench.history().undoText(), "Edit Marker Errors");
    }

    void editsWithoutAFrameCountOnceThereIsOne()
    {
        Workbench bench({Pixels{A, B}});
        bench.hover(A.toPoint());
        bench.display().addDefaultErrorsAction()->trigger();
        bench.removeRefPoint(2);
        QVERIFY(!bench.marker(0).isValid());
        // Without a frame the marker is invalid but keeps its last local values.
        QCOMPARE(graph(bench.marker(0)), QPointF(5, 5));

        bench.drag({A.toPoint(), {120, 200}});
        bench.selectRows(1, 1);
        expectErrorY(bench, "0.2", "0.4");
        bench.listAction("Edit Marker Errors").trigger();
        // Applies to both markers, yet must not replace the 0.4 just typed for the second one.
        bench.window().addDefaultErrorsAction()->trigger();
        bench.window().addDefaultErrorsSystAction()->trigger();

        bench.expectCoordinates("0", "20");
        // Gives the frame back its old scale, and the bars are worked out from the new values. The
        // first marker has y = 5, so 0.2 makes 10 pixels; the second has y = 10, so 0.4 makes 40
        // and the systematic 0.25 makes 25.
        bench.click({50, 50});
        QVERIFY(bench.marker(0).isValid());
        QCOMPARE(bench.marker(0).errorY().plusPoint, QPointF(120, 190));
        QCOMPARE(bench.marker(1).errorY().minusPoint, QPointF(150, 190));
        QCOMPARE(bench.marker(1).errorSystY().minus, 0.25);
        QCOMPARE(bench.marker(1).errorSystY().plusPoint, QPointF(150, 125));
    }

    void errorsTypedWithoutAFrameAreListedAndOutliveTheProgram()
    {
        {
            Workbench bench({Pixels{A, B}});
            bench.window().addDefaultErrorsAction()->trigger();
            bench.removeRefPoint(2);
            bench.selectRows(1, 1);
            expectErrorY(bench, "0.2", "0.4");
            bench.listAction("Edit Marker Errors").trigger();
            bench.window().addDefaultErrorsSystAction()->trigger();
            // Quitting stores the record without a valid frame, and the next Workbench starts from
            // it.
            bench.quit();
        }

        Workbench bench;
        const QModelIndex errorCell = bench.table().model()->index(1, 4);
        // The fraction 0.4 of the remembered y = 10 is listed as a size of 4.
        QCOMPARE(errorCell.data().toString(), "( +4.000, -4.000 )");
        bench.dialogs.then<PrintListDialog>([](PrintListDialog& dialog) {
            const QString text = dialog.findChild<QTextEdit*>()->toPlainText();
            QVERIFY(text.contains("y_err_plus[2] = { 1.000, 4.000 };"));
            QVERIFY(text.contains("y_err_syst_minus[2] = { 1.250, 2.500 };"));
        });
        bench.list().printAction()->trigger();

        // The top reference point now stands for 40 instead of 20, so the y values double. The
        // fractions stay, and since a unit is half as long the 0.4 still covers 40 pixels.
        bench.expectCoordinates("0", "40");
        bench.click({50, 50});
        QCOMPARE(bench.marker(1).errorY().plus, 0.4);
        QCOMPARE(bench.marker(1).errorY().minusPoint, QPointF(150, 190));
        QCOMPARE(bench.marker(0).errorSystY().plusPoint, QPointF(100, 187.5));
        QVERIFY(bench.dialogs.isDone());
    }

    void showingARecordOverwritesNoOtherInstancesWork_data()
    {
        using Change = std::function<void(ImageRecord&)>;
        QTest::addColumn<bool>("logarithmic");
        QTest::addColumn<Change>("change");
        // The first two rows leave the record as built. The others make its parts disagree, by a
        // log flag that does not fit the values, by missing bars and frame, or by a fourth
        // reference point, so that showing the record invites corrections.
        QTest::newRow("linear") << false << Change();
        QTest::newRow("logarithmic") << true << Change();
        QTest::newRow("values of another frame")
            << false << Change([](ImageRecord& record) { record.setFlag(ImageRecord::LogY, true); });
        QTest::newRow("no frame, an error without its bar") << false << Change([](ImageRecord& record) {
            ImageRecord::Collection sets = record.collection();
            for (RefPoint& marker : sets[0]) {
                marker.setValid(false);
                marker.errorY().clearBar();
            }
            record.setCollection(sets);
            record.setRefPoints(record.refPoints().first(2));
        });
        QTest::newRow("written by hand") << false << Change([](ImageRecord& record) {
            ImageRecord::Collection sets = record.collection();
            sets[0].setDrawFlags({});
            record.setCollection(sets);
            RefPoint::List points = record.refPoints();
            points.first().setValid(false);
            points.append(RefPoint(A, {1, 1}));
            record.setRefPoints(points);
        });
    }

    void showingARecordOverwritesNoOtherInstancesWork()
    {
        QFETCH(bool, logarithmic);
        // The type is spelled out because the alias is local to the data function, and it must be
        // the type the column was declared with.
        QFETCH(std::function<void(ImageRecord&)>, change);
        ImageRecord record = scatteredRecord(logarithmic);
        if (change)
            change(record);
        store(record);

        Workbench bench;
        QCOMPARE(bench.pixels().size(), 50);
        // Selecting rows is not an edit, so the save after it must leave the other instance's
        // marker in place.
        bench.selectRows(1, 3);
        store(Workbench::record({Workbench::markersAt({A})}));
        bench.save();
        QCOMPARE(storedPixels(), Pixels{A});

        // Shown once more, now from memory.
        bench.window().setImageRecord(bench.window().imageRecord());
        store(Workbench::record({Workbench::markersAt({B})}));
        bench.quit();
        QCOMPARE(storedPixels(), Pixels{B});
    }

    void anErrorTypedWithoutAFrameIsAChangeThatWins()
    {
        ImageRecord record = Workbench::record({Workbench::markersAt({A})});
        record.setRefPoints({});
        store(record);

        Workbench bench;
        store(Workbench::record({Workbench::markersAt({B})}));
        // A real edit, made after the other instance stored B. Quitting must now write this
        // window's record, even though no frame gives the error a length.
        bench.window().addDefaultErrorsAction()->trigger();
        bench.quit();
        QCOMPARE(storedPixels(), Pixels{A});
    }

    void pastesAtThePointer_data()
    {
        QTest::addColumn<bool>("hasFrame");
        QTest::newRow("valid frame") << true;
        QTest::newRow("never a frame") << false;
    }

    void pastesAtThePointer()
    {
        QFETCH(bool, hasFrame);
        Workbench bench;
        RefPoint source(A, {5, 5});
        source.errorY().mode = RefPoint::Error::Symmetric;
        source.errorY().plus = source.errorY().minus = 2;
        // Two units at ten pixels each. The bar ends are given here because without a frame
        // nothing could work them out.
        source.errorY().plusPoint = QPointF(100, 180);
        source.errorY().minusPoint = QPointF(100, 220);
        ImageRecord record = bench.record({{source}});
        if (!hasFrame)
            record.setRefPoints({});
        bench.window().setImageRecord(record);

        bench.hover(A.toPoint());
        bench.press(QKeySequence::Copy);
        bench.hover(C.toPoint());
        bench.press(QKeySequence::Paste);
        QCOMPARE(bench.pixels(), Pixels({A, C}));
        QCOMPARE(bench.selectedPixels(), Pixels{C});
        // The bar keeps its 20 pixels above the marker. With a frame that is still 2 units, and
        // without one the ends simply move along with the marker.
        QCOMPARE(bench.marker(1).errorY().plusPoint, QPointF(200, 80));
        QCOMPARE(bench.history().undoText(), "Paste Marker");

        bench.window().setImageRecord(record);
        // Showing a record, even the same one, drops the copied marker.
        QVERIFY(!bench.display().pastePointAction()->isEnabled());
    }

    void deleteRemovesWhatIsSelected()
    {
        // The last marker lies on a reference point.
        Workbench bench({Pixels{A, B, C, {50, 50}}});
        // Nothing is selected, so the key must neither ask nor remove anything.
        bench.press(Qt::Key_Delete);
        bench.selectRows(0, 1);
        bench.expectMessage("Remove selected markers ?", false);
        bench.press(Qt::Key_Delete);
        QCOMPARE(bench.pixels().size(), 4);
        bench.expectMessage("Remove selected markers ?");
        bench.listAction("Remove Selection").trigger();
        QCOMPARE(bench.pixels(), Pixels({C, {50, 50}}));

        bench.dialogs.then<RefPointDialog>([](RefPointDialog& dialog) { dialog.reject(); });
        // Cancelling the coordinates still leaves the reference point selected. Delete then
        // removes it and not the marker on the same pixel.
        bench.editRefPoint(2);
        bench.expectMessage("Remove selected reference point ?");
        bench.press(Qt::Key_Delete);
        QVERIFY(!bench.panel().isSet(2));
        QCOMPARE(bench.pixels().size(), 2);
        QVERIFY(bench.dialogs.isDone());
    }

    void movesAndSortsRows()
    {
        Workbench bench({Pixels{A, B, C, D, E}});
        QAction& up = bench.listAction("Move Selection Up");
        bench.listAction("Draw Lines Between Markers").trigger();
        // These are the midpoints of A-D and D-B, so a line through them shows that the two
        // markers are neighbours in the drawn order.
        const QPoint betweenAAndD(175, 160);
        const QPoint betweenDAndB(200, 135);

        // Selected from the bottom up, which must not change the result: the two rows move as a
        // block and stay selected.
        bench.selectRows(3, 2);
        up.trigger();
        QCOMPARE(bench.pixels(), Pixels({A, C, D, B, E}));
        QCOMPARE(bench.selectedPixels(), Pixels({C, D}));
        QVERIFY(isDrawnAt(bench, betweenDAndB));
        up.trigger();
        // The block has reached the top, so the action is disabled. The order is now C, D, A, B,
        // E, which joins D to A.
        QVERIFY(!up.isEnabled() && isDrawnAt(bench, betweenAAndD));
        bench.undo();
        QVERIFY(up.isEnabled() && !isDrawnAt(bench, betweenAAndD));

        bench.selectRows(2, 3);
        bench.listAction("Sort Markers").trigger();
        QCOMPARE(bench.pixels(), Pixels({A, B, C, D, E}));
        // The selection follows the markers, not the row numbers.
        QCOMPARE(bench.selectedPixels(), Pixels({B, D}));
        QVERIFY(!isDrawnAt(bench, betweenDAndB));
        // Rows that are not adjacent move one place each: B passes C, and D passes E.
        bench.listAction("Move Selection Down").trigger();
        QCOMPARE(bench.pixels(), Pixels({A, C, B, E, D}));
    }

    void offersOnlyWhatCanBeDone()
    {
        Workbench bench({Pixels{}});
        bench.click(A.toPoint());
        QCOMPARE(contextMenuOfTable(bench),
                 QStringList({"Remove Selection", "Sort Markers", "", "Edit Marker Errors",
                              "Add Default Statistical Errors to Marker", "Add Default Systematic Errors to Marker"}));

        bench.listAction("Add Default Systematic Errors to Marker").trigger();
        // A default of 0 leaves no statistical error to add, and the systematic one has just been
        // added. Both entries must go from the menu once the change is announced.
        XmlOptions::get().set(Setting::DEFAULT_ERROR_Y, 0);
        announceConfiguration();
        QCOMPARE(contextMenuOfTable(bench).last(), "Edit Marker Errors");
        QVERIFY(!bench.window().addDefaultErrorsAction()->isEnabled());

        // Undoes everything, the marker included, so there is nothing left to print or remove.
        bench.history().setIndex(0);
        QVERIFY(!bench.list().printAction()->isEnabled() && !bench.listAction("Remove Selection").isEnabled());
        bench.redo();
        QVERIFY(bench.list().printAction()->isEnabled());
    }

    void addsChoosesAndRemovesSets()
    {
        Workbench bench({Pixels{A}});
        QAction& symbols = bench.listAction("Draw Marker Symbols");
        QAction& lines = bench.listAction("Draw Lines Between Markers");
        // With a single set there is no choice of what to print. Symbols are all that is drawn, so
        // they cannot be switched off.
        QVERIFY(!bench.list().printAllAction()->isVisible() && !symbols.isEnabled());

        for (const QPointF& pixel : {B, C}) {
            bench.clickSetButton("Add Data Set");
            bench.click(pixel.toPoint());
        }
        QCOMPARE(bench.list().printAction()->text(), "Print Active Marker Set");
        // Lines have to come on before the symbols can go off, and being the last thing drawn they
        // are locked in turn.
        lines.trigger();
        symbols.trigger();
        QVERIFY(lines.isChecked() && !lines.isEnabled());

        // Clicking a marker of another set makes that set the active one. Its own drawing flags
        // are shown, untouched by the change to the third set.
        bench.click(B.toPoint());
        QCOMPARE(bench.setSelector().currentIndex(), 1);
        QCOMPARE(bench.selectedPixels(), Pixels{B});
        QVERIFY(symbols.isChecked() && !lines.isChecked());

        bench.dialogs.then<PrintListDialog>([](PrintListDialog& dialog) {
            QVERIFY(dialog.findChild<QTextEdit*>()->toPlainText().contains("x_set3[1] = { 15.000 }"));
        });
        bench.list().printAllAction()->trigger();

        bench.expectMessage("Remove current data set ?\nWarning: all associated markers will be definitly lost");
        bench.clickSetButton("Remove Data Set");
        QCOMPARE(bench.pixels(), Pixels{C});
        // The remaining set keeps its flags although its index has changed.
        QCOMPARE(bench.list().points().drawFlags(), RefPoint::Container::DrawLines);
        QCOMPARE(bench.setSelector().count(), 2);
        // Removing a set empties the undo history, so it cannot be taken back.
        QCOMPARE(bench.history().count(), 0);
        QVERIFY(bench.dialogs.isDone());
    }

    void anIndexThatNamesNoSetChangesNone()
    {
        Workbench bench;
        ImageRecord record = bench.record({Workbench::markersAt({A})});
        // No set is active with this index. The click, the default errors and the point for set 7
        // must all be ignored instead of landing in the first set.
        record.setDataSetIndex(-3);
        bench.window().setImageRecord(record);
        bench.click(B.toPoint());
        bench.window().addDefaultErrorsAction()->trigger();
        bench.window().addPoint(7, RefPoint(C, {}));
        QCOMPARE(bench.table().model()->rowCount(), 0);

        bench.setSelector().setCurrentIndex(0);
        QCOMPARE(bench.pixels(), Pixels{A});
        QCOMPARE(bench.list().collection().size(), 1);
    }

    void insertsAndReplacesInAnySet()
    {
        Workbench bench({Pixels{A, B}, Pixels{C}});
        bench.window().addPoint(1, 0, RefPoint(D, {}));
        // An index past the end appends. Offering C at -1 then leaves the set as it is.
        bench.window().addPoint(1, 5, RefPoint(E, {}));
        bench.window().addPoint(1, -1, RefPoint(C, {}));
        QCOMPARE(bench.pixels(), Pixels({D, C, E}));
        // The point came without local values, so the window must have derived them from the
        // frame.
        QCOMPARE(graph(bench.marker(0)), QPointF(20, 13));

        QVERIFY(bench.list().replace(0, RefPoint(A, {}), RefPoint(E, {})));
        // A is not in the second set and there is no third one, so both calls report failure and
        // change nothing.
        QVERIFY(!bench.list().replace(1, RefPoint(A, {}), RefPoint(B, {})));
        QVERIFY(!bench.list().replace(2, RefPoint(B, {}), RefPoint(A, {})));
        QCOMPARE(Workbench::pixelsOf(bench.list().collection().first()), Pixels({E, B}));
    }

    void regularizes()
    {
        Workbench bench({Pixels{{180, 50}, {100, 150}, {120, 200}}});
        bench.hover({120, 200});
        bench.display().addDefaultErrorsAction()->trigger();

        bench.dialogs.then<RegularizeDialog>([](RegularizeDialog& dialog) {
            QCOMPARE(dialog.numberOfPoints(), 3);
            // The first line editor belongs to the spin box itself, and Return in that box accepts
            // the dialog.
            Workbench::type(*dialog.findChild<QLineEdit*>(), "5");
            QTest::keyClick(dialog.findChild<QSpinBox*>(), Qt::Key_Return);
        });
        bench.list().regularizeAction()->trigger();
        // The markers are first ordered by x, then five steps of 20 pixels run from 100 to 180.
        // Between (120, 200) and (180, 50) the line drops 50 pixels per step, giving 150 and 100.
        QCOMPARE(bench.pixels(), Pixels({{100, 150}, {120, 200}, {140, 150}, {160, 100}, {180, 50}}));
        QCOMPARE(graph(bench.marker(3)), QPointF(11, 15));
        // The bar has the 10 pixels of the error at (120, 200), where 0.2 of y = 5 is one unit. It
        // is carried over as a size, not as a fraction of the new y = 15.
        QCOMPARE(bench.marker(3).errorY().plusPoint, QPointF(160, 90));
        QCOMPARE(bench.marker(3).errorY().minusPoint, QPointF(160, 110));

        QCOMPARE(bench.history().undoText(), "Regularize Markers");
        bench.undo();
        QCOMPARE(bench.pixels(), Pixels({{180, 50}, {100, 150}, {120, 200}}));
    }

    void regularizingEndsOnTheLastMarker()
    {
        const RefPoint::List markers = Workbench::markersAt({{0.1, 3}, {100.3, 7}});
        // Adding up steps of 100.2 / (count - 1) can miss the end by a rounding error. The last
        // marker must be the original itself for each of these counts.
        for (int count = 2; count <= 100; ++count) {
            const QList<RefPoint> result = regularized(markers, count);
            QCOMPARE(result.size(), count);
            QVERIFY(result.last().isIdentical(markers.last()));
        }
    }

    void refusesToRegularizeWithoutWidth()
    {
        Workbench bench({Pixels{{100, 100}}});
        bench.expectMessage("Not enough markers to perform regularization. At least 2 markers are needed.");
        bench.list().regularizeAction()->trigger();

        // The second marker shares its x with the first, so the count is now sufficient but the
        // span to divide is zero.
        bench.click({100, 150});
        bench.dialogs.then<RegularizeDialog>([](RegularizeDialog& dialog) { dialog.accept(); });
        bench.expectMessage("Software limitation: cannot regularize points if all x axis values are identical");
        bench.list().regularizeAction()->trigger();
        QVERIFY(bench.dialogs.isDone());
        // The refused attempts add no undo step.
        QCOMPARE(bench.history().undoText(), "Add Marker");
    }

    void refreshesOnceForABulkEdit()
    {
        Workbench bench({Pixels{A, B, C, D, E}});
        const QSignalSpy refreshes(bench.table().model(), &QAbstractItemModel::layoutChanged);
        bench.window().addDefaultErrorsAction()->trigger();
        bench.undo();
        // Moves a reference point, which changes the local values of all five markers. Like the
        // bulk edit and its undo, it may refresh the table only once, which makes three.
        bench.drag({{50, 50}, {50, 40}});
        QCOMPARE(refreshes.size(), 3);
    }
};

DRAVINOTE_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
