/*
 * Drives an editor's find, replace and go-to-line features through calls, shortcuts, actions and
 * dialogs, then checks the text, the selected span and the reported outcome. Spans are QPoints of
 * two text offsets, anchor first and cursor second, so a backward selection has the larger number
 * in front. The last search is shared by all editors, which is why it is reset before each test.
 * Messages are modal: a test queues its expectation in a ModalScript first and makes the call that
 * opens the dialog afterwards.
 */
#include "TestEditor.h"

#include "support/ModalScript.h"
#include "support/SandboxTest.h"
#include "text-editor/BaseReplaceDialog.h"
#include "text-editor/SelectLineDialog.h"
#include "widgets/dialogs/InformationDialog.h"

#include <QProgressDialog>
#include <QSignalSpy>

namespace {

// Plain ints can be combined with | and stored in an int data column; request() turns them back
// into flags.
constexpr int Plain = 0;
constexpr int Back = TextSelection::BACKWARD;
constexpr int Case = TextSelection::CASE_SENSITIVE;
constexpr int Word = TextSelection::ENTIRE_WORD;
constexpr int Pattern = TextSelection::REGEXP;
constexpr int Typed = TextSelection::NO_INCREMENT;

TextSelection request(const QString& text, const QString& replacement, int flags)
{
    return TextSelection(text, replacement, TextSelection::Flags::fromInt(flags));
}

bool progressIsShown()
{
    // A hidden progress dialog may still exist as a top-level widget, so visibility is checked as
    // well as type.
    return std::ranges::any_of(QApplication::topLevelWidgets(), [](QWidget* window) {
        return qobject_cast<QProgressDialog*>(window) && window->isVisible();
    });
}

// Queues a check that runs later, while the message is open. The text is captured by value because
// this function has returned by then. No progress dialog may still be visible behind the message.
void expectMessage(ModalScript& script, const QString& text)
{
    script.then<InformationDialog>([text](InformationDialog& dialog) {
        QCOMPARE(dialog.text(), text);
        QVERIFY(!progressIsShown());
    });
}

} // namespace

class TextSearchTest : public SandboxTest
{
    Q_OBJECT

protected slots:
    void init() override
    {
        SandboxTest::init();
        // Without this, a test would start with the search left by the one before it, and the
        // first Ctrl+G in repeatsTheLastSearch would find something.
        TextEditor::setLastSelection(TextSelection());
        // A display's selection outlives the editor that made it, and would be searched for next.
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }

private slots:
    void finds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("before");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QPoint>("after");
        // The typed parameters let each row write its spans as bare braces such as {0, 2}.
        const auto row = [](const char* name, const QString& text, QPoint before, const QString& wanted, int flags,
                            QPoint after) { QTest::newRow(name) << text << before << wanted << flags << after; };
        row("next", "ab AB", {0, 2}, "ab", Plain, {3, 5});
        row("wraps", "ab ab", {5, 5}, "ab", Plain, {0, 2});
        row("case", "ab AB", {0, 0}, "AB", Case, {3, 5});
        // The "cat" at 3 is the tail of "concat", so the whole word at 7 is the first hit.
        row("word", "concat cat", {0, 0}, "cat", Word, {7, 10});
        // With Typed the search starts at the beginning of the selection, so "a" grows to "ab" in
        // place instead of jumping to the match at 3.
        row("while typing", "ab ab", {0, 1}, "ab", Typed, {0, 2});
        row("backward", "ab ab ab", {3, 5}, "ab", Back, {0, 2});
        row("backward wraps", "ab ab", {0, 2}, "ab", Back, {3, 5});
        row("backward while typing", "ab ab", {3, 4}, "ab", Back | Typed, {3, 5});
        row("pattern skips its match", "a1\nA22", {0, 2}, "a\\d+", Pattern, {3, 6});
        // "a1 " is selected but is not itself a match, so the search restarts at 0 and shrinks the
        // selection to "a1". In the row above, the selected "a1" is a match and is skipped.
        row("pattern from the anchor", "a1 a2", {0, 3}, "a\\d", Pattern, {0, 2});
        row("pattern ignores words", "concat", {0, 0}, "cat", Pattern | Word, {3, 6});
        // The caret matches where the search starts, here offset 2, although that is the middle of
        // a line.
        row("caret at the cursor", "abab", {2, 2}, "^a", Pattern, {2, 3});
        // A backward pattern match is selected from its end to its start, hence 5 before 3. The
        // plain backward rows keep the smaller offset first.
        row("pattern backward", "a1 a2 a3", {8, 6}, "a\\d", Pattern | Back, {5, 3});
        // Each emoji takes two UTF-16 units, so the text is 9 units long and the search starts at
        // its very end.
        row("pattern backward over emoji", "a😀😀😀😀", {9, 9}, "a", Pattern | Back, {1, 0});
        // The match covers 1 to 4 with the cursor inside it at 2. A wrapped search that stopped at
        // the cursor would miss it.
        row("straddling", "xabcx", {2, 2}, "a.c", Pattern, {1, 4});
        row("straddling backward", "xabcx", {2, 2}, "a.c", Pattern | Back, {4, 1});
        // An empty match at the cursor would be found again forever, so the search steps on by a
        // whole character: past both units of the emoji, from 1 to 3.
        row("empty match moves on", "a😀c", {1, 1}, "x*", Pattern, {3, 3});
        // The empty match at 2 is where the cursor already stands, so the search wraps and takes
        // the "b" before the end.
        row("empty match at the end wraps", "ab", {2, 2}, "b*$", Pattern, {1, 2});
        row("empty match while typing", "ab", {0, 1}, "x*", Pattern | Typed, {0, 0});
        // The pattern spells out a line feed, yet it does not match across the two lines.
        row("no line feed in a pattern", "a\nb", {0, 0}, "a\\nb", Pattern, {0, 0});
        row("nothing", "ab", {1, 2}, "x", Plain, {1, 2});
    }

    void finds()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, before);
        QFETCH(QString, wanted);
        QFETCH(int, flags);
        QFETCH(QPoint, after);
        TestEditor editor(text);
        editor.select(before.x(), before.y());
        // A row whose span stays the same expects noMatchFound, any other row matchFound. The spy
        // is created after select(), so it counts the signals of find() alone.
        QSignalSpy outcome(&editor, before == after ? &TextEditor::noMatchFound : &TextEditor::matchFound);
        editor.find(request(wanted, {}, flags));
        QCOMPARE(editor.span(), after);
        QCOMPARE(outcome.size(), 1);
    }

    // The five matches are visited in document order and then in reverse. The cell borders do not
    // match \W either: the one replacement is the space in "x a4". The empty line before "a5"
    // comes from the second row, which has one cell fewer.
    void patternsKeepToTheCellsOfATable()
    {
        TestEditor editor;
        editor.setHtml("a1<table><tr><td>a2</td><td>a3</td></tr><tr><td>x a4</td></tr></table>a5");
        for (const char* expected : {"a1", "a2", "a3", "a4", "a5"}) {
            editor.find(request("a\\d", {}, Pattern));
            QCOMPARE(editor.selected(), expected);
        }
        for (const char* expected : {"a4", "a3", "a2", "a1"}) {
            editor.find(request("a\\d", {}, Pattern | Back));
            QCOMPARE(editor.selected(), expected);
        }

        QCOMPARE(editor.replaceInWindow(request("\\W", "_", Pattern), false), 1u);
        QCOMPARE(editor.toPlainText(), "a1\na2\na3\nx_a4\n\na5");
    }

    void repeatsTheLastSearch()
    {
        TestEditor editor("ab x ab x ab");
        editor.press(Qt::CTRL | Qt::Key_G);
        QCOMPARE(editor.span(), QPoint(0, 0));

        // The search is made in a temporary editor, yet the other editor can repeat it. The empty
        // search that follows does not overwrite it.
        TextEditor().find(request("ab", "c", Back));
        editor.find(TextSelection());
        // The stored search has the Back flag, but the shortcut decides the direction: two presses
        // go forward to 0 and then to 5.
        editor.press(Qt::CTRL | Qt::Key_G);
        editor.press(Qt::CTRL | Qt::Key_G);
        QCOMPARE(editor.span(), QPoint(5, 7));
        editor.press(Qt::CTRL | Qt::SHIFT | Qt::Key_G);
        QCOMPARE(editor.span(), QPoint(0, 2));

        // The first shortcut replaces the match at 0 and moves on to the next one, which the
        // second shortcut then replaces.
        editor.press(Qt::CTRL | Qt::Key_T);
        editor.press(Qt::CTRL | Qt::SHIFT | Qt::Key_T);
        QCOMPARE(editor.toPlainText(), "c x c x ab");

        // Ctrl+H searches for the selected text, so the "x" at 2 leads to the one at 6. The direct
        // call then fails although there is an "x" at 2, so it does not wrap.
        editor.select(2, 3);
        editor.press(Qt::CTRL | Qt::Key_H);
        QCOMPARE(editor.span(), QPoint(6, 7));
        QVERIFY(!editor._findForward(TextSelection("x"), false));
        editor.press(Qt::CTRL | Qt::SHIFT | Qt::Key_H);
        QCOMPARE(editor.span(), QPoint(2, 3));
    }

    void replacesOnlyAMatch()
    {
        TestEditor editor("a1x a22");
        const TextSelection numbers = request("A\\d+", "\\0", Pattern);
        // "a1x" is more than the pattern matches, so the first replace() merely selects "a1". The
        // second one replaces it and selects "a22". The replacement is inserted literally, with no
        // group reference expanded.
        editor.select(0, 3);
        editor.replace(numbers);
        QCOMPARE(editor.toPlainText(), "a1x a22");
        editor.replace(numbers);
        QCOMPARE(editor.toPlainText(), "\\0x a22");
        QCOMPARE(editor.selected(), "a22");
    }

    void replacesAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("result");
        QTest::addColumn<unsigned int>("count");
        QTest::newRow("any case") << "aAa"
                                  << "a"
                                  << "A" << Plain << "AAA" << 3u;
        // Inserted text is not searched again; otherwise this row would never end. The literals
        // need the u suffix because QTest checks each value against its column's type.
        QTest::newRow("growing") << "aaa"
                                 << "a"
                                 << "aa" << Plain << "aaaaaa" << 3u;
        QTest::newRow("words") << "cat cats\ncat"
                               << "cat"
                               << "" << Word << " cats\n"
                               << 2u;
        // A carriage return with line feed counts as one line break, not two.
        QTest::newRow("line breaks") << "a,b,c"
                                     << ","
                                     << "\r\n"
                                     << Plain << "a\nb\nc" << 2u;
        QTest::newRow("pattern") << "a1\nb22"
                                 << "\\d+"
                                 << "<>" << Pattern << "a<>\nb<>" << 2u;
        // The empty matches lie before "a", before "b" and at the end, three in all.
        QTest::newRow("empty matches") << "ab"
                                       << "x*"
                                       << "-" << Pattern << "-a-b-" << 3u;
        // The inserted "!" moves the end of the text, but the new end is not matched again.
        QTest::newRow("the end") << "ab"
                                 << "$"
                                 << "!" << Pattern << "ab!" << 1u;
        QTest::newRow("the start, by nothing") << "ab"
                                               << "^"
                                               << "" << Pattern << "ab" << 1u;
    }

    void replacesAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, wanted);
        QFETCH(QString, replacement);
        QFETCH(int, flags);
        TestEditor editor(text);
        // Passing false leaves out the closing message, so no ModalScript is needed.
        QTEST(editor.replaceInWindow(request(wanted, replacement, flags), false), "count");
        QTEST(editor.toPlainText(), "result");
    }

    void replacesInTheSelectionStepByStep()
    {
        TestEditor editor("ab ab ab ab");
        // The selection runs backward from 10 to 1 and cuts through the first and last "ab", so
        // just the two in the middle are replaced.
        editor.select(10, 1);
        QCOMPARE(editor.replaceInSelection(TextSelection("ab", "xyz"), false), 2u);
        QCOMPARE(editor.toPlainText(), "ab xyz xyz ab");
        // Each replacement is an undo step of its own. One undo restores the later "ab", and the
        // cursor ends up behind it at 9.
        editor.undo();
        QCOMPARE(editor.toPlainText(), "ab xyz ab ab");
        QCOMPARE(editor.textCursor().position(), 9);
    }

    void replacingKeepsTheView()
    {
        TestEditor editor(QString("some text\n").repeated(3000));
        editor.selectLine(2500);
        const QPoint offset = editor.scrollOffset();
        // Both words have four letters and the line count stays the same, so any change of the
        // offset would come from the replacing itself.
        QCOMPARE(editor.replaceInWindow(TextSelection("some", "more"), false), 3000u);
        QCOMPARE(editor.scrollOffset(), offset);
        QVERIFY(editor.isCursorVisible());
    }

    void reportsAndLeavesNoProgressDialog()
    {
        TestEditor editor("a b b");
        ModalScript script;
        bool sawProgress = false;
        connect(&editor, &TextEditor::progressAvailable, this, [&] { sawProgress |= progressIsShown(); });

        expectMessage(script, "1 replacement performed");
        editor.replaceInWindow(TextSelection("a", "c"));
        expectMessage(script, "2 replacements performed");
        editor.replaceInWindow(TextSelection("b", "c"));
        QVERIFY(sawProgress);

        // The text is now "c c c", so this message comes from the selection, not from the text
        // lacking a "c".
        expectMessage(script, "String not found.");
        editor.replaceInSelection(TextSelection("c", "d"));
        expectMessage(script, "String not found.");
        editor.replaceInWindow(TextSelection());

        editor.setPlainText("ab\ncd");
        editor.drawBox(0, 0, 2, 1);
        // With a box selection, a broken pattern gives two messages in this order. The plain
        // find() below gives just the first.
        expectMessage(script, "Invalid regular expression. Find canceled");
        expectMessage(script, "String not found.");
        editor.replaceInSelection(request("(", {}, Pattern));
        expectMessage(script, "Invalid regular expression. Find canceled");
        editor.find(request("(", {}, Pattern));

        editor.setReadOnly(true);
        // No step is queued, because a read-only editor is expected to show no message.
        editor.replaceInWindow(TextSelection("a", "b"));
        QVERIFY(script.isDone());
        QVERIFY(!progressIsShown());
    }

    void findDialog()
    {
        TestEditor editor("one two ten");
        editor.select(0, 3);
        editor.press(Qt::CTRL | Qt::Key_F);
        auto* dialog = editor.findChild<BaseFindDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), "Find in Text");
        QCOMPARE(dialog->text(), "one");

        // Typing replaces the offered "one". The search follows each key: "t" fits "two" first,
        // and "te" moves on to "ten" at 8.
        QTest::keyClicks(&dialog->editor(), "te");
        QCOMPARE(editor.span(), QPoint(8, 10));
    }

    void replaceDialog()
    {
        TestEditor editor("a a");
        TextEditor::setLastSelection(TextSelection("a", "b"));
        editor.action("Replace...").trigger();
        auto* dialog = editor.findChild<BaseReplaceDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), "Replace in Text");

        // Nothing is selected at first, so one Return finds the first "a" and the next one
        // replaces it.
        QTest::keyClick(&dialog->replaceEditor(), Qt::Key_Return);
        QTest::keyClick(&dialog->replaceEditor(), Qt::Key_Return);
        QCOMPARE(editor.toPlainText(), "b a");
    }

    void goesToALine()
    {
        TestEditor editor("one\ntwo\nthree");
        editor.press(Qt::CTRL | Qt::Key_L);
        auto* dialog = editor.findChild<SelectLineDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        // Opening the dialog does not select anything yet; typing a number does.
        QCOMPARE(editor.selected(), "");
        QTest::keyClicks(&dialog->editor(), "2");
        QCOMPARE(editor.selected(), "two");
        // The field now holds 22, which is past the last line, so the cursor goes to the end of
        // the text at 13.
        QTest::keyClicks(&dialog->editor(), "2");
        QCOMPARE(editor.span(), QPoint(13, 13));

        editor.action("Goto Line Number...").trigger();
        QCOMPARE(editor.selected(), "one");
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
DRAVINOTE_TEST_MAIN(TextSearchTest)
#include "TextSearchTest.moc"
