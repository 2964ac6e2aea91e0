/*
 * Edits markers and reference points through a Workbench and checks that the undo history restores
 * them. One test lets a Monkey make seeded random edits, keeps a describe() text for the history
 * indexes it stops at, and then walks the history down and up again to compare. The others build a
 * small scene each and pin down single rules on merging, rows, sets, sorting, typed coordinates
 * and lifetime. Where an action opens a dialog, its answer is set up before the action is
 * triggered.
 */
#include "Workbench.h"

#include "app/dialogs/ErrorWidget.h"
#include "app/dialogs/RefPointErrorDialog.h"
#include "app/dialogs/RegularizeDialog.h"
#include "app/undo/MarkerCommands.h"
#include "digitizer/data/DigitizerSettings.h"
#include "support/SandboxTest.h"
#include "widgets/editors/LineEditor.h"

#include <QRandomGenerator>

namespace {

using Pixels = QList<QPointF>;

const QPointF A(100, 200);
const QPointF B(150, 150);
const QPointF C(200, 100);

/// Every field of every point, in order. Pixels are exact; graph values have all digits but those of rounding.
QStringList describe(const ImageRecord& record)
{
    QStringList lines;
    // The reference points go in front as a set of their own, so a difference in them fails the
    // comparison just as one in a marker does.
    for (const RefPoint::List& set : ImageRecord::Collection{record.refPoints()} + record.collection()) {
        lines << QString("set with flags %1").arg(int(set.drawFlags()));
        for (const RefPoint& point : set) {
            QString line = point.global().toString("%a") + point.local().toString("%a");
            line += point.isValid() ? " valid" : " not valid";
            for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
                const RefPoint::Error& error = point.error(kind);
                line += QString(" | %1 %2 ").arg(error.mode).arg(error.relative);
                // Seven digits hide rounding: 0.3 and 0.30000000000000004 give the same text. With
                // %a, used for the coordinates, they would differ.
                line += RefPoint::PointF(error.plus, error.minus).toString("%.7g");
                line += error.plusPoint.toString("%a") + error.minusPoint.toString("%a");
            }
            lines << line;
        }
    }
    return lines;
}

/// Makes undoable edits at random, on so few pixels that markers keep meeting.
class Monkey
{
public:
    // The seed alone decides the draws, so a failing row can be run again by itself. The bench is
    // held by reference and must outlive the monkey.
    Monkey(Workbench& bench, quint32 seed) : bench_(bench), random_(seed) {}

    void edit()
    {
        using Edit = void (Monkey::*)();
        // Repeated entries are weights: of the 18, three are _add and two are _drag, so one edit
        // in six adds a marker and the sets do not run empty too soon.
        static constexpr Edit Edits[] = {
            &Monkey::_add,          &Monkey::_add,       &Monkey::_add,          &Monkey::_drag,
            &Monkey::_drag,         &Monkey::_dragBar,   &Monkey::_step,         &Monkey::_cut,
            &Monkey::_copyAndPaste, &Monkey::_addErrors, &Monkey::_moveRows,     &Monkey::_removeRows,
            &Monkey::_regularize,   &Monkey::_chooseSet, &Monkey::_moveRefPoint, &Monkey::_editWithoutFrame,
            &Monkey::_goBack,       &Monkey::_typeErrors};
        (this->*Edits[_below(std::size(Edits))])();
    }

private:
    // The limit itself is excluded, so _below(3) gives 0, 1 or 2. It must be above zero, which is
    // why edits that pick a marker by row first check for an empty set.
    int _below(qsizetype limit) { return random_.bounded(static_cast<int>(limit)); }
    // Nine pixels in all, with x of 150, 170 or 190 and y of 130, 150 or 170. The markers that the
    // random test starts with lie on them too.
    QPoint _spot() { return {150 + 20 * _below(3), 130 + 20 * _below(3)}; }

    // The two rows are drawn independently, so they may be equal or in reverse order. False means
    // that the current set is empty and the caller has nothing to act on.
    bool _selectRows()
    {
        const qsizetype count = bench_.pixels().size();
        if (count > 0)
            bench_.selectRows(_below(count), _below(count));
        return count > 0;
    }

    void _add()
    {
        // As the context menu's "Add Marker", which also adds on top of a marker.
        emit bench_.display().pointAdded(_spot());
    }

    void _drag()
    {
        const QPoint start = _spot();
        bench_.hover(start);
        if (bench_.display().hoverMode() != RefPoint::HoverNone)
            bench_.drag({start, _spot(), _spot(), _spot()});
    }

    void _dragBar()
    {
        const RefPoint marker = bench_.marker(0);
        const QPoint end = marker.errorY().plusPoint.toPoint();
        // Only an existing bar has an end to grab, and the mouse can reach it only inside the
        // display.
        if (!marker.hasErrorY() || !bench_.display().rect().contains(end))
            return;
        bench_.hover(end);
        if (bench_.display().hoverMode() != RefPoint::HoverNone)
            bench_.drag({end, end + QPoint(2, _below(9) - 4)});
    }

    void _step()
    {
        // Qt numbers the keys Left, Up, Right and Down consecutively, so adding 0 to 3 reaches
        // each arrow key.
        if (_selectRows())
            bench_.press(Qt::Key_Left + _below(4));
    }

    void _cut()
    {
        bench_.hover(_spot());
        bench_.press(QKeySequence::Cut);
    }

    void _copyAndPaste()
    {
        bench_.hover(_spot());
        bench_.press(QKeySequence::Copy);
        bench_.hover(_spot());
        bench_.press(QKeySequence::Paste);
    }

    void _addErrors()
    {
        bench_.hover(_spot());
        QAction* const actions[] = {bench_.display().addDefaultErrorsAction(),
                                    bench_.display().addDefaultErrorsSystAction(),
                                    bench_.window().addDefaultErrorsAction()};
        actions[_below(std::size(actions))]->trigger();
    }

    void _typeErrors()
    {
        const Pixels pixels = bench_.pixels();
        if (pixels.isEmpty())
            return;
        bench_.hover(pixels[_below(pixels.size())].toPoint());
        // Checked before the dialog's answer is set up, so that no answer is left over for a later
        // dialog when there is no marker to edit.
        if (bench_.display().hoverMode() != RefPoint::HoverMarker)
            return;

        static const QStringList Values = {"0", "0.1", "0.35", "1.5", "-2"};
        // Of the four rows, the systematic x error is not offered.
        const int row = std::array{0, 1, 3}[_below(3)];
        const int mode = _below(3);
        const bool toggle = _below(2);
        const QString plus = Values[_below(Values.size())];
        const QString minus = Values[_below(Values.size())];
        // The random values are drawn beforehand and captured by copy, so the sequence of draws
        // does not depend on when the dialog runs this.
        bench_.dialogs.then<RefPointErrorDialog>([=](RefPointErrorDialog& dialog) {
            ErrorWidget* editor = dialog.findChildren<ErrorWidget*>().at(row);
            editor->modeComboBox()->setCurrentIndex(mode);
            Workbench::type(*editor->plusEditor(), plus);
            Workbench::type(*editor->minusEditor(), minus);
            // Clicked after typing, so that the switch between fractional and absolute meets the
            // numbers already entered.
            if (toggle)
                editor->fractionalCheckBox()->click();
            dialog.accept();
        });
        bench_.display().editErrorsAction()->trigger();
    }

    void _moveRows()
    {
        if (_selectRows())
            bench_.listAction(_below(2) ? "Move Selection Up" : "Move Selection Down").trigger();
    }

    void _removeRows()
    {
        if (!_selectRows())
            return;
        // Deleting asks for confirmation, so the answer has to be ready before the key is pressed.
        bench_.dialogs.then<MessageDialog>([](MessageDialog& dialog) { dialog.accept(); });
        bench_.press(Qt::Key_Delete);
    }

    void _regularize()
    {
        const Pixels pixels = bench_.pixels();
        // Markers that share one x leave no width to spread points over. all_of() is also true for
        // an empty list, so first() is never called on one and an empty set returns here too.
        if (std::ranges::all_of(pixels, [&](const QPointF& pixel) { return pixel.x() == pixels.first().x(); }))
            return;
        bench_.dialogs.then<RegularizeDialog>([count = 2 + _below(4)](RegularizeDialog& dialog) {
            dialog.setNumberOfPoints(count);
            dialog.accept();
        });
        bench_.list().regularizeAction()->trigger();
    }

    void _chooseSet() { bench_.setSelector().setCurrentIndex(_below(bench_.setSelector().count())); }

    void _moveRefPoint()
    {
        // The point moves by -3 to 3 pixels each way. That is enough to change the graph values of
        // the markers, which must follow the frame.
        const QPoint start = bench_.panel().point(_below(3)).global().toPoint();
        bench_.drag({start, start + QPoint(_below(7) - 3, _below(7) - 3)});
    }

    void _editWithoutFrame()
    {
        // The removal is itself a step in the history. If it takes the index from 7 to 8, steps is
        // 8, and setting the index to 7 at the end takes back the removal with whatever the edits
        // in between added. The frame is thus complete again for the next edit and for the test's
        // check.
        bench_.removeRefPoint(_below(3));
        const int steps = bench_.history().index();
        _drag();
        _copyAndPaste();
        _addErrors();
        bench_.history().setIndex(steps - 1);
    }

    // Goes back by up to three steps, stopping at 0. The next edit that is pushed from there
    // discards the steps that could have been redone.
    void _goBack() { bench_.history().setIndex(std::max(0, bench_.history().index() - _below(4))); }

    Workbench& bench_;
    QRandomGenerator random_;
};

} // namespace

class UndoTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void randomEditsUndoAndRedoExactly_data()
    {
        QTest::addColumn<int>("seed");
        for (int seed = 1; seed <= 8; ++seed)
            QTest::addRow("seed %d", seed) << seed;
    }

    void randomEditsUndoAndRedoExactly()
    {
        QFETCH(int, seed);
        Workbench bench({Pixels{{150, 130}, {170, 150}}, Pixels{{170, 150}, {190, 170}}, Pixels{}});
        if (seed % 2 == 0)
            Workbench::mergeChanges();
        // Together with the merging of even seeds this gives four combinations, each run twice:
        // seeds 1 and 5 have neither, 2 and 6 both, 3 and 7 only the logarithmic axis, 4 and 8
        // only merging.
        const bool logY = seed % 4 >= 2;
        if (logY) {
            // The lower end of a systematic error has no place on this axis.
            XmlOptions::get().set(Setting::DEFAULT_ERROR_SYST_Y, 1.5);
            // A logarithmic axis has no place for 0, so the y values are raised by one before the
            // axis is switched.
            for (int row = 0; row < ReferenceFrame::PointCount; ++row) {
                const RefPoint point = bench.panel().point(row);
                bench.panel().setPoint(row, RefPoint(point.global(), point.local() + QPointF(0, 1)));
            }
            bench.panel().setLogY(true);
        }
        const auto state = [&] { return describe(bench.window().imageRecord()); };
        // Builds a new frame from the panel's points and maps each marker again, which finds
        // markers that kept graph values of an earlier frame.
        const auto followsFrame = [&] {
            const ReferenceFrame frame(bench.panel().refPoints(), false, logY);
            return std::ranges::all_of(bench.list().collection(), [&](const RefPoint::List& set) {
                return std::ranges::all_of(set, [&](const RefPoint& marker) {
                    return marker.isValid() && marker.local().isIdentical(frame.globalToLocal(marker.global()));
                });
            });
        };

        // What was there whenever the history stood at an index.
        std::map<int, QStringList> states{{0, state()}};
        Monkey monkey(bench, seed);
        for (int step = 0; step < 150; ++step) {
            monkey.edit();
            QVERIFY(followsFrame());
            // An edit replaces what lay ahead or merges into the current step, so states from the
            // present index on are out of date. After going back from 9 to 6, those from 6 on are
            // dropped and 6 is recorded anew. Index 0 is spared, and emplace() does not overwrite
            // it, so the end of the walk is compared with the true start.
            states.erase(states.lower_bound(std::max(1, bench.history().index())), states.end());
            states.emplace(bench.history().index(), state());
        }
        // Guards against a run that left so little history that the comparisons below would prove
        // hardly anything.
        QVERIFY(states.size() > 20);

        // The way down tests undo, the way up redo. An index that was skipped has no entry, but
        // its command still runs on the way past.
        for (auto visited = states.rbegin(); visited != states.rend(); ++visited) {
            bench.history().setIndex(visited->first);
            QCOMPARE(state(), visited->second);
        }
        for (const auto& [index, expected] : states) {
            bench.history().setIndex(index);
            QCOMPARE(state(), expected);
        }
    }

    void aDragChangesOnlyTheDraggedMarker()
    {
        Workbench bench({Pixels{A, B, C}});
        Workbench::mergeChanges();
        // The marker passes over B and ends on A. Finding it by its pixel alone could pick up the
        // wrong one on the way, so the test expects the first two rows to stay as they were.
        bench.drag({C.toPoint(), B.toPoint(), {130, 170}, A.toPoint()});
        QCOMPARE(bench.pixels(), Pixels({A, B, A}));
        QCOMPARE(bench.history().count(), 1);
        QCOMPARE(bench.history().undoText(), "Move Marker");

        // Rows 0 and 2 now share a pixel, and the key must move the dragged one. Key_Up then puts
        // it back on A, so that the removal faces the same choice.
        bench.press(Qt::Key_Down);
        QCOMPARE(bench.pixels(), Pixels({A, B, A + QPointF(0, 1)}));
        bench.press(Qt::Key_Up);
        bench.expectMessage("Remove selected marker ?");
        bench.press(Qt::Key_Delete);
        QCOMPARE(bench.pixels(), Pixels({A, B}));

        // The first undo brings back the removed marker. The second goes all the way to C, because
        // the key steps were merged into the drag.
        bench.undo();
        bench.undo();
        QCOMPARE(bench.pixels(), Pixels({A, B, C}));
    }

    void changesMergeOnlyWhenQuickAndOfOneMarker_data()
    {
        QTest::addColumn<int>("pause");
        QTest::addColumn<int>("secondRow");
        QTest::addColumn<int>("steps");
        QTest::newRow("quick") << 300 << 0 << 1;
        QTest::newRow("slow") << 500 << 0 << 3;
        QTest::newRow("another marker at the same pixel") << 100 << 1 << 2;
    }

    void changesMergeOnlyWhenQuickAndOfOneMarker()
    {
        QFETCH(int, pause);
        QFETCH(int, secondRow);
        QFETCH(int, steps);
        Workbench bench({Pixels{A, B}});
        // Changes merge within the double-click interval: pauses of 300 stay below 400 and give
        // one step, pauses of 500 give three.
        QApplication::setDoubleClickInterval(400);

        QTime time(12, 0);
        // With secondRow 1, the first change puts row 0 on B, where row 1 already is. The next
        // change starts from that same pixel but belongs to the other marker, so it must not
        // merge; the last two do, which makes two steps.
        for (const auto& [row, pixel] : {std::pair(0, B), std::pair(secondRow, C), std::pair(secondRow, A)}) {
            auto* command = new MarkerChangedCommand(&bench.window(), 0, bench.marker(row), RefPoint(pixel, {}));
            // The time is set before push(), which decides on merging and deletes a command that
            // it has merged. Setting it by hand also saves real waiting.
            command->setTime(time = time.addMSecs(pause));
            bench.history().push(command);
        }
        QCOMPARE(bench.history().count(), steps);
        bench.history().setIndex(0);
        QCOMPARE(bench.pixels(), Pixels({A, B}));
    }

    void undoingARemovalPutsTheMarkerAtTheRowGiven()
    {
        const QPointF D(250, 120);
        Workbench bench({Pixels{A, B, C, D}});
        // The marker is A, which stands at row 0, but the row given is 2. Removal goes by the
        // marker, undo by the row, so A returns between C and D. The second round checks that redo
        // finds A at its new place.
        bench.history().push(new MarkerRemovedCommand(&bench.window(), 0, 2, bench.marker(0)));
        QCOMPARE(bench.pixels(), Pixels({B, C, D}));
        bench.undo();
        QCOMPARE(bench.pixels(), Pixels({B, C, A, D}));
        bench.redo();
        bench.undo();
        QCOMPARE(bench.pixels(), Pixels({B, C, A, D}));
    }

    void cutsAMarkerOfAnotherSet()
    {
        Workbench bench({Pixels{A}, Pixels{B, C}});
        bench.hover(B.toPoint());
        bench.press(QKeySequence::Cut);
        // The current set was the first one; cutting B has made its own set current, hence only C
        // is left here.
        QCOMPARE(bench.pixels(), Pixels{C});

        // Undo must work on the set of the command, not the one selected now, and make that set
        // current again.
        bench.setSelector().setCurrentIndex(0);
        bench.undo();
        QCOMPARE(bench.pixels(), Pixels({B, C}));
        QCOMPARE(Workbench::pixelsOf(bench.list().collection().first()), Pixels{A});
    }

    void dragsTheBarOfAnotherSetsMarkerAtTheSamePixel()
    {
        Workbench bench({Pixels{B}, Pixels{B}});
        bench.window().addDefaultErrorsAction()->trigger();
        bench.setSelector().setCurrentIndex(1);
        // Only the first set has an error bar, since it was current when the errors were added.
        // Its end is dragged from 20 to 50 pixels above the marker although the second set is
        // selected and has a marker on the same pixel.
        bench.drag({{150, 130}, {150, 100}});
        QCOMPARE(bench.list().collection().at(0).first().errorY().plus, 0.5);
        QCOMPARE(bench.list().collection().at(1).first().errorY().mode, RefPoint::Error::None);
    }

    void undoFindsItsMarkerAfterSorting()
    {
        Workbench bench({Pixels{C, B}});
        bench.click(A.toPoint());
        bench.drag({C.toPoint(), {250, 100}});
        bench.listAction("Sort Markers").trigger();
        // Sorting is no step of its own, so this takes back the drag. The rows have changed since,
        // so the command has to find its marker by content; the sorted order stays.
        bench.undo();
        QCOMPARE(bench.pixels(), Pixels({A, B, C}));
        bench.undo();
        QCOMPARE(bench.pixels(), Pixels({B, C}));
    }

    void undoKeepsCoordinatesTypedSince()
    {
        Workbench bench({Pixels{A, B}});
        bench.hover(B.toPoint());
        bench.press(QKeySequence::Cut);
        Workbench::mergeChanges();
        bench.drag({{50, 50}, {50, 70}, {50, 150}});
        QCOMPARE(bench.history().undoText(), "Move Reference Point");
        QCOMPARE(bench.marker(0).local(), QPointF(5, 10));

        bench.expectCoordinates("0", "200");
        bench.editRefPoint(2);
        // Typing coordinates adds no step either. Undo therefore takes back the drag alone: the
        // point returns to its old pixel but keeps the 200 typed afterwards.
        bench.undo();
        QVERIFY(bench.panel().point(2).isIdentical(RefPoint({50, 50}, {0, 200})));
        // B was cut under an older frame. On its return it must be mapped by the present one, with
        // 200 at the third point, which gives it a y of 100.
        bench.undo();
        QCOMPARE(bench.marker(1).local(), QPointF(10, 100));
    }

    void redoBringsBackAReferencePointDefinedAnew()
    {
        Workbench bench({Pixels{}});
        bench.removeRefPoint(2);
        bench.expectCoordinates("5", "5");
        bench.click(A.toPoint());

        // One undo leads from the new point straight back to the old one, and redo must restore
        // the new pixel together with the typed values.
        bench.undo();
        QCOMPARE(bench.panel().point(2).global(), QPointF(50, 50));
        bench.redo();
        QVERIFY(bench.panel().point(2).isIdentical(RefPoint(A, {5, 5})));
    }

    void aCommandOutlivesItsWindow()
    {
        // The command is never pushed, so the test owns it and calls redo() itself, as push()
        // would have done. The inner block ends the window's life before the command's.
        std::unique_ptr<QUndoCommand> command;
        {
            Workbench bench({Pixels{}});
            command = std::make_unique<MarkerAddedCommand>(&bench.window(), 0, RefPoint(A, {}));
            command->redo();
            QCOMPARE(bench.pixels(), Pixels{A});
        }
        // Nothing is left to compare: the test passes if both calls cope with a window that no
        // longer exists.
        command->undo();
        command->redo();
    }
};

DRAVINOTE_TEST_MAIN(UndoTest)
#include "UndoTest.moc"
