#include "TestEditor.h"

#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"

#include <QDrag>
#include <QTimer>

namespace {

const QString Text = QStringLiteral("abcdef\ng\nhijklm\nnopq");

} // namespace

class BoxSelectionTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void snapsToCells()
    {
        const CharacterGrid grid(8, 16);
        QCOMPARE(grid.rectOf(grid.cellsBetween({20, 5}, {45, 40})), QRect(QPoint(18, 2), QPoint(41, 48)));
        QCOMPARE(grid.rectOf(grid.cellsBetween({20, 5}, {-30, -30})), QRect(QPoint(2, 2), QPoint(17, 16)));
    }

    void copies_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("text");
        QTest::newRow("over a short line") << QPoint(2, 0) << QPoint(5, 2) << "cde\n   \njkl";
        QTest::newRow("drawn backwards") << QPoint(5, 3) << QPoint(2, 2) << "jkl\npq ";
        QTest::newRow("past the last line") << QPoint(1, 2) << QPoint(3, 7) << "ij\nop";
    }

    void copies()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, text);
        TestEditor editor(Text);
        editor.setReadOnly(true);
        editor.drawBox(from.x(), from.y(), to.x(), to.y());
        QVERIFY(editor.action("Copy").isEnabled());
        editor.press(Qt::CTRL | Qt::Key_C);
        QCOMPARE(clipboardText(), text);
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data("text/boxSelection"), text.toLatin1());

        editor.press(Qt::Key_Delete);
        QCOMPARE(editor.toPlainText(), Text);

        editor.setText("other");
        QCOMPARE(editor.boxSelection().state(), BoxSelection::EMPTY);
        QVERIFY(!editor.action("Copy").isEnabled());
    }

    void isExactFarOutAndFarDown()
    {
        const QString dots = QString(200, '.') + '\n';
        const auto line = [&](const char* word) { return QString(dots).insert(100, word); };
        TestEditor editor(dots.repeated(1000) + line("one") + line("two") + "short\n" + dots.repeated(30));
        const double width = QFontMetricsF(editor.font()).horizontalAdvance(u' ');
        QVERIFY(std::abs(width - qRound(width)) > 0.1);

        editor.document()->size();
        editor.setScrollOffset(editor.cell(90, 995));
        const QPoint offset = editor.scrollOffset();
        editor.drawBox(100, 1000, 103, 1002);
        QCOMPARE(editor.boxSelection().toString(), "one\ntwo\n   ");
        QCOMPARE(editor.scrollOffset(), offset);

        const BoxSelection::CursorList lines = editor.boxSelection().cursorList();
        QCOMPARE(lines.firstColumn(), 100);
        QCOMPARE(lines.columnCount(), 3);
        QCOMPARE(lines.at(1).selectedText(), "two");
        QVERIFY(lines.at(2).atBlockEnd() && !lines.at(2).hasSelection());
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("stays");
        const auto row = [](const char* name, QKeyCombination key) -> QTestData& {
            return QTest::newRow(name) << key.toCombined();
        };
        row("letter", Qt::Key_X) << "abxef\ng x\nhixlm\nnopq" << false;
        row("tab", Qt::Key_Tab) << "ab   ef\ng    \nhi   lm\nnopq" << false;
        row("delete", Qt::Key_Delete) << "abef\ng\nhilm\nnopq" << false;
        row("cut", Qt::CTRL | Qt::Key_X) << "abef\ng\nhilm\nnopq" << false;
        row("upper case", Qt::CTRL | Qt::Key_U) << "abCDef\ng\nhiJKlm\nnopq" << true;
        row("arrow", Qt::Key_Left) << Text << false;
        row("escape", Qt::Key_Escape) << Text << true;
        row("return", Qt::Key_Return) << Text << true;
        row("insert", Qt::Key_Insert) << Text << true;
        row("shift", Qt::Key_Shift) << Text << true;
    }

    void keys()
    {
        QFETCH(int, key);
        XmlOptions::get().set(Setting::TAB_SIZE, 5);
        TestEditor editor(Text);
        editor.drawBox(2, 0, 4, 2);
        editor.press(QKeyCombination::fromCombined(key));
        QTEST(editor.toPlainText(), "result");
        QTEST(editor.boxSelection().state() == BoxSelection::FINISHED, "stays");
        QVERIFY(!editor.overwriteMode());
        editor.undo();
        QCOMPARE(editor.toPlainText(), Text);
    }

    void pastes_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::newRow("fewer lines") << Text << "1\n22"
                                     << "ab1 ef\ng 22\nhi  lm\nnopq";
        QTest::newRow("more lines") << Text << "1\n2\n3\n4"
                                    << "ab1ef\ng 2\nhi3\n  4lm\nnopq";
        QTest::newRow("carriage returns") << Text << "1\r\n22\r3"
                                          << "ab1 ef\ng 22\nhi3 lm\nnopq";
        QTest::newRow("a tab") << Text << "\t1"
                               << "ab  1ef\ng    \nhi   lm\nnopq";
        QTest::newRow("rows below the text") << "abcdef"
                                             << "1\n2"
                                             << "ab1\n  2ef";
        QTest::newRow("a line that begins with a tab") << "\tcdef"
                                                       << "1"
                                                       << "\t1ef";
    }

    void pastes()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        TestEditor editor(before);
        announceConfiguration();
        QGuiApplication::clipboard()->setText(pasted);
        editor.drawBox(2, 0, 4, 2);
        editor.press(Qt::CTRL | Qt::Key_V);
        QTEST(editor.toPlainText(), "result");
        editor.undo();
        QCOMPARE(editor.toPlainText(), before);
    }

    void typesOnceOnTheLastLine()
    {
        TestEditor editor("abc\ndef");
        editor.drawBox(1, 1, 2, 5);
        editor.press(Qt::Key_X);
        QCOMPARE(editor.toPlainText(), "abc\ndxf");
    }

    void replacesInsideOnly()
    {
        TestEditor editor("aaaa\naaaa\naaaa");
        editor.drawBox(1, 0, 3, 1);
        QCOMPARE(editor.replaceInSelection(TextSelection("a", "bb"), false), 4u);
        QCOMPARE(editor.toPlainText(), "abbbba\nabbbba\naaaa");
        QCOMPARE(editor.boxSelection().state(), BoxSelection::EMPTY);
    }

    void aClickEndsItAndADragCarriesIt()
    {
        TestEditor editor(Text);
        editor.drawBox(1, 2, 4, 3);
        QTest::mousePress(editor.viewport(), Qt::LeftButton, {}, editor.cell(2, 2));
        QByteArray dragged;
        // On a real display the drag waits for the user, until it is cancelled.
        QTimer::singleShot(0, &editor, [&] {
            if (const auto* drag = editor.findChild<QDrag*>())
                dragged = drag->mimeData()->data("text/boxSelection");
            QDrag::cancel();
        });
        editor.sendMouse(QEvent::MouseMove, editor.cell(20, 2));
        if (const auto* drag = editor.findChild<QDrag*>())
            dragged = drag->mimeData()->data("text/boxSelection");
        QCOMPARE(dragged, "ijk\nopq");

        QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, editor.cell(3, 3));
        QCOMPARE(editor.boxSelection().state(), BoxSelection::EMPTY);
    }

    void drops()
    {
        TestEditor editor("abc\ndef");
        editor.drop("1\n2", true, editor.cell(3, 0), TestEditor::Elsewhere);
        QCOMPARE(editor.toPlainText(), "abc1\n   2\ndef");

        editor.setPlainText("abcdef\nghijkl");
        editor.drawBox(0, 0, 2, 1);
        editor.drop("ab\ngh", true, editor.cell(1, 0), TestEditor::ThisEditor);
        QCOMPARE(editor.boxSelection().toString(), "ab\ngh");
        editor.drop("ab\ngh", true, editor.cell(5, 0), TestEditor::ThisEditor);
        QCOMPARE(editor.toPlainText(), "cdeabf\nijkghl");
        editor.undo();
        QCOMPARE(editor.toPlainText(), "abcdef\nghijkl");

        editor.drawBox(1, 0, 3, 1);
        editor.drop("1\n2", false, editor.cell(2, 0), TestEditor::Elsewhere);
        QCOMPARE(editor.toPlainText(), "a1def\ng2jkl");
        QCOMPARE(editor.span(), QPoint(8, 8));
        QCOMPARE(editor.boxSelection().state(), BoxSelection::EMPTY);
    }

    void scrollsWhileThePointerIsOutside()
    {
        TestEditor editor(QString("line\n").repeated(200));
        const QPoint below(30, editor.height() + 20);
        QCursor::setPos(editor.viewport()->mapToGlobal(below));
        QTest::mousePress(editor.viewport(), Qt::LeftButton, Qt::ControlModifier, editor.cell(1, 1));
        editor.sendMouse(QEvent::MouseMove, below);
        const int first = editor.scrollOffset().y();
        QTRY_VERIFY(editor.scrollOffset().y() > first);
        QTest::mouseRelease(editor.viewport(), Qt::LeftButton, {}, below);
        QVERIFY(editor.boxSelection().rect().height() > editor.height());
    }

    void followsTheSettings()
    {
        TestEditor editor(Text);
        editor.drawBox(1, 0, 3, 2);
        QCOMPARE(editor.boxSelection().brush().color().alpha(), 51);
        QCOMPARE(editor.boxSelection().color().alpha(), 255);

        XmlOptions::get().set(Setting::BOX_SELECTION_ALPHA, 1e300);
        editor.setFont(QFont("DejaVu Sans"));
        announceConfiguration();
        QCOMPARE(editor.boxSelection().state(), BoxSelection::EMPTY);
        editor.drawBox(0, 0, 3, 2);
        QCOMPARE(editor.boxSelection().state(), BoxSelection::EMPTY);
    }
};

DRAVINOTE_TEST_MAIN(BoxSelectionTest)
#include "BoxSelectionTest.moc"
