/*
 * Works the text editor as a user would, with keys, mouse events, drops and menu actions, and
 * checks the resulting text, selection, clipboard, menus and painted pixels. Settings are either
 * stored before an editor is built or changed later and made known through
 * announceConfiguration(). Tests with a _data function run once per table row. Where the editor
 * reacts from the event loop, as with the line highlight, pointer hiding and fading, the checks
 * use QTRY macros that keep events running until the state arrives. The last part links several
 * editors and follows their keys, their shared document and its deletion.
 */
#include "TestEditor.h"

#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"
#include "text-editor/AnimatedTextEditor.h"
#include "text-editor/KeySet.h"
#include "text-editor/TextBlockData.h"
#include "text-editor/TextEditorMarginWidget.h"
#include "widgets/animation/TransitionWidget.h"
#include "widgets/views/BaseContextMenu.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Flattens the menu into one string, with "|" for a separator, so that order and grouping can be
// compared at once. Hidden actions are left out, which makes the result depend on what is enabled
// at the moment of the call.
QString menuOf(TextEditor& editor, bool all)
{
    BaseContextMenu menu;
    menu.setHideDisabledActions(true);
    editor.installContextMenuActions(menu, all);

    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible())
            texts.append(action->isSeparator() ? "|" : action->text());
    }
    return texts.join(',');
}

QList<int> markedLines(const TextEditor& editor)
{
    QList<int> lines;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
        // A paragraph may have no data attached, hence the null check before the flag is read.
        if (const auto* data = TextBlockData::of(block); data && data->hasFlag(TextBlockData::CURRENT_BLOCK))
            lines.append(block.blockNumber());
    }
    return lines;
}

/// The colour of a line at a distance from the editor's left edge.
QColor colorAt(TestEditor& editor, int x, int row)
{
    editor.viewport()->grab(); // the margin learns of the current paragraph when the text is painted
    const QImage image = editor.grab().toImage();
    // The image is measured in device pixels: at a ratio of 2, the point (200, 8) is read at (400,
    // 16).
    return image.pixelColor(QPoint(x, editor.cell(0, row).y()) * image.devicePixelRatio());
}

} // namespace

class TextEditorTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void followsTheSettings()
    {
        TestEditor editor;
        QCOMPARE(editor.lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(editor.modifiers(), TextEditor::Modifiers());
        QCOMPARE(editor.tabCharacter(), "  ");
        QCOMPARE(editor.leftMargin(), 0);
        QVERIFY(editor.blockHighlightAction().isChecked());

        QVERIFY(editor._setTabSize(2)); // the font has changed
        // With size and font unchanged there is nothing to update, which the return value tells.
        QVERIFY(!editor._setTabSize(2));

        TextEditor independent;
        // This editor stops following the wrap setting and must keep NoWrap when the option
        // changes below.
        independent.setWrapFromOptions(false);
        XmlOptions::get().set(Setting::WRAP_TEXT, true);
        XmlOptions::get().set(Setting::TAB_EMULATION, false);
        XmlOptions::get().set(Setting::AUTOHIDE_CURSOR_DELAY, INT_MAX);
        announceConfiguration();
        QCOMPARE(editor.lineWrapMode(), QTextEdit::WidgetWidth);
        QVERIFY(editor.modifier(TextEditor::MODIFIER_WRAP));
        QCOMPARE(editor.tabCharacter(), "\t");
        QCOMPARE(independent.lineWrapMode(), QTextEdit::NoWrap);
    }

    void storesOnlySomeToggles()
    {
        TestEditor editor;
        // The keys toggle wrapping, line numbers and the line highlight, in this order.
        for (const Qt::Key key : {Qt::Key_F10, Qt::Key_F11, Qt::Key_F12})
            editor.press(key);
        QCOMPARE(editor.lineWrapMode(), QTextEdit::WidgetWidth);

        // Reading the settings again undoes the wrapping, so F10 was not stored. The highlight
        // stays off and a new editor starts with a margin, so F12 and F11 were.
        announceConfiguration();
        QCOMPARE(editor.lineWrapMode(), QTextEdit::NoWrap);
        QVERIFY(!editor.blockHighlightAction().isChecked());
        QVERIFY(TextEditor().leftMargin() > 0);
    }

    void tab_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("emulated");
        QTest::addColumn<QPoint>("selection");
        QTest::addColumn<QString>("result");
        // The second line starts at position 2, so position 6 is column 4 and already at a stop: a
        // full 4 blanks follow. Position 3 is column 1 and needs 3. Columns count from the start
        // of the line, not of the text.
        QTest::newRow("at a stop") << 4 << true << QPoint(6, 6) << "x\nabcd    e";
        QTest::newRow("between stops") << 4 << true << QPoint(3, 3) << "x\na   bcde";
        // The selected "cd" goes first; from column 2 it takes 2 blanks to reach the stop.
        QTest::newRow("over a selection") << 4 << true << QPoint(6, 4) << "x\nab  e";
        QTest::newRow("not emulated") << 4 << false << QPoint(3, 3) << "x\na\tbcde";
        // Sizes below 1 act like 1, so a single blank is inserted.
        QTest::newRow("size 0") << 0 << true << QPoint(3, 3) << "x\na bcde";
        QTest::newRow("negative size") << -3 << true << QPoint(3, 3) << "x\na bcde";
    }

    void tab()
    {
        QFETCH(int, size);
        QFETCH(bool, emulated);
        QFETCH(QPoint, selection);
        // Both options must be set before the editor is built, as no announcement follows.
        XmlOptions::get().set(Setting::TAB_SIZE, size);
        XmlOptions::get().set(Setting::TAB_EMULATION, emulated);
        TestEditor editor("x\nabcde");
        editor.select(selection.x(), selection.y());
        editor.press(Qt::Key_Tab);
        QTEST(editor.toPlainText(), "result");
    }

    void publishesModifiers()
    {
        TestEditor editor("ab");
        QSignalSpy changes(&editor, &TextEditor::modifiersChanged);
        editor.press(Qt::Key_Insert);
        editor.press(Qt::Key_CapsLock);
        editor.press(Qt::Key_X);
        // The letter replaced "a", so MODIFIER_INSERT stands for overwriting.
        QCOMPARE(editor.toPlainText(), "xb");
        QCOMPARE(editor.modifiers(), TextEditor::MODIFIER_INSERT | TextEditor::MODIFIER_CAPS_LOCK);
        // One change for each of the two mode keys; the letter adds none.
        QCOMPARE(changes.size(), 2);

        // The signal shares its name with QWidget::hasFocus(), so the overload has to be picked.
        QSignalSpy focus(&editor, qOverload<TextEditor*>(&TextEditor::hasFocus));
        editor.clearFocus();
        editor.setFocus();
        QCOMPARE(focus.size(), 1);
        // Caps Lock is not carried over a loss of focus.
        QVERIFY(!editor.modifier(TextEditor::MODIFIER_CAPS_LOCK));
    }

    void shiftInsertPastes()
    {
        TestEditor editor;
        QGuiApplication::clipboard()->setText("text");
        editor.press(Qt::SHIFT | Qt::Key_Insert);
        QCOMPARE(editor.toPlainText(), "text");
        QVERIFY(!editor.overwriteMode());
    }

    void changesCase()
    {
        TestEditor editor("One\nTwo");
        // Nothing is selected yet, so this must change nothing; the last "o", still small below,
        // bears that out.
        editor.upperCase();
        // Covers "ne", the line break and "Tw".
        editor.select(1, 6);
        editor.press(Qt::CTRL | Qt::Key_U);
        QCOMPARE(editor.toPlainText(), "ONE\nTWo");
        editor.select(0, 2);
        editor.press(Qt::CTRL | Qt::SHIFT | Qt::Key_U);
        QCOMPARE(editor.toPlainText(), "onE\nTWo");

        editor.resetUndoRedoStack();
        QVERIFY(!editor.action("Undo").isEnabled());
    }

    void removedLinesReachTheClipboardTogether()
    {
        TestEditor editor("a\nb\nc\nd");
        editor.moveTo(2);
        editor.press(Qt::CTRL | Qt::Key_K);
        QCOMPARE(editor.toPlainText(), "a\nc\nd");

        // With the Control key held: its press would end the series.
        editor.action("Remove Current Line").trigger();
        editor.action("Remove Current Line").trigger();
        QCOMPARE(editor.toPlainText(), "a");
        // Another key ends the series. The clipboard then holds the three removals joined: "b\n",
        // "c\n" and "\nd". The last line has no break after it and takes the one before it along.
        editor.press(Qt::Key_Left);
        QCOMPARE(clipboardText(), "b\nc\n\nd");
    }

    void removeLineAndClearIgnoreARectangle()
    {
        TestEditor editor("abc\ndef\nghi");
        // The box ends on the second line, which is the line that goes, and not just the
        // characters inside the box.
        editor.drawBox(1, 0, 2, 1);
        editor.press(Qt::CTRL | Qt::Key_K);
        QCOMPARE(editor.toPlainText(), "abc\nghi");

        editor.drawBox(0, 0, 2, 1);
        // The whole text is removed and copied, not the box alone, and one undo brings it back.
        editor.action("Clear").trigger();
        QCOMPARE(editor.toPlainText(), "");
        QCOMPARE(clipboardText(), "abc\nghi");
        editor.action("Undo").trigger();
        QCOMPARE(editor.toPlainText(), "abc\nghi");
    }

    void readOnlyKeepsItsText()
    {
        TestEditor editor("one\ntwo");
        // Gives the document an edit that could be undone and a modified state, which
        // setReadOnly(true) must reset.
        editor.press(Qt::Key_X);
        QGuiApplication::clipboard()->setText("other");
        editor.setReadOnly(true);
        QVERIFY(!editor.document()->isModified());

        editor.select(0, 2);
        // Copy comes last and is the one shortcut that may have an effect: the clipboard changes
        // from "other" to "xo".
        for (const Qt::Key key : {Qt::Key_Z, Qt::Key_X, Qt::Key_V, Qt::Key_K, Qt::Key_U, Qt::Key_C})
            editor.press(Qt::CTRL | key);
        editor.press(Qt::Key_Tab);
        editor.clear();
        editor.upperCase();
        editor.replace(TextSelection("xo", "y"));
        // The return value counts replacements.
        QCOMPARE(editor.replaceInWindow(TextSelection("o", "y")), 0u);
        editor.drop("dropped", false, editor.cell(1, 0), TestEditor::Elsewhere);
        QCOMPARE(editor.toPlainText(), "xone\ntwo");
        QCOMPARE(clipboardText(), "xo");
    }

    void twoReadOnlyEditorsShareTheCopyKey()
    {
        TestEditor outer("outer");
        TextEditor inner(&outer);
        inner.setPlainText("inner");
        inner.show();
        // The cast gives both list elements the same pointer type.
        for (TextEditor* editor : {static_cast<TextEditor*>(&outer), &inner}) {
            editor->setReadOnly(true);
            editor->selectAll();
        }
        outer.setFocus();
        // Qt triggers neither action when two active shortcuts claim the same key, so the inner
        // editor's copy shortcut must not compete while the outer one has the focus.
        outer.press(Qt::CTRL | Qt::Key_C);
        QCOMPARE(clipboardText(), "outer");
    }

    void contextMenu()
    {
        // Paste is listed only while it is enabled, so the clipboard needs some text.
        QGuiApplication::clipboard()->setText("text");
        TestEditor editor;
        editor.press(Qt::Key_X);
        editor.selectAll();
        QCOMPARE(menuOf(editor, false), "Show Line Numbers,Wrap Text,|,Cut,Copy,Paste,Clear,|,Select All,Upper "
                                        "Case,Lower Case,|,Find...,Replace...");
        // The typed letter makes Undo available, but it is listed only in the full menu. Redo
        // stays hidden, as nothing has been undone.
        QVERIFY(menuOf(editor, true).contains("Wrap Text,|,Undo,|,Cut"));

        editor.setReadOnly(true);
        QCOMPARE(menuOf(editor, true), "Show Line Numbers,Wrap Text,|,Copy,Clear,|,Select All,|,Find...,Find Again,"
                                       "Find Selection,|,Goto Line Number...");
    }

    void selectsWords_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");
        QTest::newRow("before a word") << 3 << "a_é";
        QTest::newRow("inside a word") << 4 << "a_é";
        // The character after the cursor decides: position 6 lies between "é" and "(", and the
        // brackets win.
        QTest::newRow("punctuation") << 6 << "((";
        QTest::newRow("blanks") << 10 << "  ";
        // No character follows on this line, so the word before the cursor is taken, without
        // crossing the line break.
        QTest::newRow("end of the line") << 13 << "yz";
    }

    void selectsWords()
    {
        QFETCH(int, position);
        TextEditor editor;
        editor.setPlainText("w\n a_é((x  yz\nw");
        editor.setTextCursor(TextRange{position, position}.cursorIn(editor.document()));
        editor.selectWord();
        QTEST(editor.textCursor().selectedText(), "word");
    }

    void multipleClicksWidenTheSelection()
    {
        const int interval = QApplication::doubleClickInterval();
        // The interval is global to the application. The guard restores it even when a failed
        // check returns early.
        const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });
        // Ten minutes, so a slow machine cannot split the series of clicks.
        QApplication::setDoubleClickInterval(600'000);

        TestEditor editor("one two\nthree");
        const auto click = [&](int column, int row, QEvent::Type press = QEvent::MouseButtonPress) {
            editor.sendMouse(press, editor.cell(column, row));
            editor.sendMouse(QEvent::MouseButtonRelease, editor.cell(column, row));
            return editor.selected();
        };
        // Five clicks on one spot select nothing, the word, the line with its break, the whole
        // text, and then nothing again: the fifth starts over.
        for (const char* expected : {"", "two", "one two\n", "one two\nthree", ""})
            QCOMPARE(click(5, 0), expected);

        // A click elsewhere starts a new count even within the interval.
        QCOMPARE(click(1, 1), "");
        QCOMPARE(editor.textPosition().paragraph(), 1);
        QCOMPARE(editor.textPosition().index(), 1);
        // A double-click event counts as the second click of the series.
        QCOMPARE(click(1, 1, QEvent::MouseButtonDblClick), "three");

        // Once the interval has passed, a click is a single one again.
        QApplication::setDoubleClickInterval(0);
        click(1, 0);
        QCoreApplication::processEvents();
        QCOMPARE(click(1, 0), "");
    }

    void dropsText_data()
    {
        QTest::addColumn<bool>("own");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("result");
        // The selection is "bc". A drop inside it replaces it, while a drop beside it leaves it in
        // place.
        QTest::newRow("on the selection") << false << 2 << "aXYdef";
        QTest::newRow("beside the selection") << false << 5 << "abcdeXYf";
        // An own drag moves the text: once "bc" is gone, the drop at 5 has to shift to 3, which
        // gives "ade", "XY", "f".
        QTest::newRow("own, to the right") << true << 5 << "adeXYf";
        QTest::newRow("own, to the left") << true << 0 << "XYadef";
    }

    void dropsText()
    {
        QFETCH(bool, own);
        QFETCH(int, column);
        TestEditor editor("abcdef");
        editor.select(1, 3);
        editor.drop("XY", false, editor.cell(column, 0), own ? TestEditor::ThisEditor : TestEditor::Elsewhere);
        QTEST(editor.toPlainText(), "result");
        // Removal and insertion form a single undo step.
        editor.undo();
        QCOMPARE(editor.toPlainText(), "abcdef");
    }

    void hidesThePointer()
    {
        XmlOptions::get().set(Setting::AUTOHIDE_CURSOR_DELAY, 0);
        TestEditor editor;
        const auto shape = [&] { return editor.viewport()->cursor().shape(); };
        const auto click = [&] {
            QMouseEvent release(QEvent::MouseButtonRelease, {}, {}, Qt::RightButton, {}, {});
            QApplication::sendEvent(editor.viewport(), &release);
        };
        click();
        // Hiding comes through the event loop even with a delay of 0, while the next click brings
        // the pointer back at once.
        QTRY_COMPARE(shape(), Qt::BlankCursor);
        click();
        QCOMPARE(shape(), Qt::IBeamCursor);

        XmlOptions::get().set(Setting::AUTOHIDE_CURSOR, false);
        announceConfiguration();
        // Gives a hiding that is still pending the chance to run; switching the option off must
        // have stopped it.
        QCoreApplication::processEvents();
        QCOMPARE(shape(), Qt::IBeamCursor);
    }

    void highlightFollowsTheCursor()
    {
        TestEditor editor("aa\nbb\ncc");
        editor.moveTo(3);
        // The mark is set from the event loop, not within moveTo().
        QTRY_COMPARE(markedLines(editor), QList{1});
        editor.moveTo(4);
        // Moving inside the same line keeps the mark without a gap.
        QCOMPARE(markedLines(editor), QList{1});
        editor.moveTo(6);
        // On leaving the line the old mark goes at once and the new one follows later, so for a
        // moment no line is marked.
        QCOMPARE(markedLines(editor), QList<int>());
        QTRY_COMPARE(markedLines(editor), QList{2});
        editor.press(Qt::Key_F12);
        QCOMPARE(markedLines(editor), QList<int>());
    }

    void paintsBackgrounds()
    {
        XmlOptions::get().set(Setting::SHOW_LINE_NUMBERS, true);
        TestEditor editor("a\nb\nc");
        const QColor highlight(0, 100, 200);
        const QColor background(200, 0, 101);
        const QColor base = editor.palette().color(QPalette::Base);
        QPalette palette = editor.palette();
        // The line highlight is painted in this palette colour.
        palette.setColor(QPalette::AlternateBase, highlight);
        editor.setPalette(palette);

        editor.setBackground(editor.document()->findBlockByNumber(0), background);
        editor.setBackground(editor.document()->findBlockByNumber(1), background);
        editor.moveTo(2);
        // On the current line the two colours are mixed half and half: (0+200)/2, (100+0)/2 and
        // (200+101)/2, rounded down to 150. The x of 200 lies in the text, the x of 3 in the
        // margin.
        QTRY_COMPARE(colorAt(editor, 200, 1), QColor(100, 50, 150));
        QCOMPARE(colorAt(editor, 200, 0), background);
        QCOMPARE(colorAt(editor, 200, 2), base);
        // The margin takes the plain highlight and ignores the paragraph's own background.
        QCOMPARE(colorAt(editor, 3, 1), highlight);
        QCOMPARE(colorAt(editor, 3, 0), QColor(0xecffec));

        editor.clearAllBackgrounds();
        QCOMPARE(colorAt(editor, 200, 0), base);
        QCOMPARE(colorAt(editor, 200, 1), highlight);

        editor.setPlainText("d\ne\nf");
        // The new text puts the cursor back on the first line, so the margin of the second one
        // loses its highlight.
        QCOMPARE(colorAt(editor, 3, 1), QColor(0xecffec));
    }

    void marginFitsTheLineNumbers()
    {
        // Eight breaks make nine lines, and Return adds the tenth, which needs a second digit.
        TestEditor editor(QString(8, '\n'));
        editor.press(Qt::Key_F11);
        editor.press(Qt::Key_Return);
        QCOMPARE(editor.blockCount(), 10);
        QCOMPARE(editor.leftMargin(), editor.fontMetrics().horizontalAdvance("10") + 14);
        // QRect::right() is the last column inside the rectangle, so one more is where the
        // viewport must begin.
        QCOMPARE(editor.marginWidget().geometry().right() + 1, editor.viewport()->x());
        editor.undo();
        // The margin shrinks again when the line count falls back to one digit.
        QCOMPARE(editor.leftMargin(), editor.fontMetrics().horizontalAdvance("9") + 14);
        editor.press(Qt::Key_F11);
        QCOMPARE(editor.marginWidget().width(), 0);
    }

    void lineNumbersStayAfterALongInsertion()
    {
        XmlOptions::get().set(Setting::SHOW_LINE_NUMBERS, true);
        XmlOptions::get().set(Setting::HIGHLIGHT_PARAGRAPH, false);
        TestEditor editor(QString("x\n").repeated(100));
        // The long line would otherwise bring up a scroll bar and change the height of the margin,
        // and the images would differ for that reason alone.
        editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const auto margin = [&] { return editor.marginWidget().grab().toImage(); };
        const QImage atTop = margin();
        editor.setScrollOffset({0, editor.cell(0, 40).y() - editor.cell(0, 0).y()});
        const QImage scrolled = margin();
        // Makes sure that scrolling changes the picture; otherwise the last comparison would prove
        // little.
        QVERIFY(scrolled != atTop);

        // A fresh cursor stands at the start of the document, so the text goes into the first
        // line, far above the visible part.
        QTextCursor(editor.document()).insertText(QString(500, 'y'));
        QCOMPARE(margin(), scrolled);
    }

    void keysAreAssociatedBothWays()
    {
        Base::Key first;
        {
            TextEditor editor;
            Base::Key plain;
            // A key created earlier compares as smaller.
            QVERIFY(first.key() < editor.key());
            Base::Key::associate(&first, &editor);
            // Here "first" is the second argument and still gains an association, so the link
            // works in both directions.
            Base::Key::associate(&plain, &first);
            QCOMPARE(first.associatedKeys().size(), 2);
            // The typed set picks out the editor and passes over the plain key.
            QCOMPARE(Base::KeySet<TextEditor>(&first).values(), QList{&editor});
        }
        // Both partners were destroyed at the end of the block, and "first" must not keep pointers
        // to them.
        QVERIFY(first.associatedKeys().isEmpty());
    }

    void synchronizedEditorsStayInStep()
    {
        TestEditor first("abc\ndef");
        first._setTabSize(5);
        first.select(1, 2);
        TestEditor second("old");
        // Becomes null when the document is deleted, which the checks below rely on.
        const QPointer oldDocument(second.document());

        // Synchronizing with itself changes nothing and, above all, does not delete the document.
        second.synchronize(&second);
        QVERIFY(oldDocument && !second.isSynchronized());

        second.synchronize(&first);
        // The document that "second" gave up had no other editor and is gone at once. Selection
        // and tab size come from "first".
        QVERIFY(!oldDocument && first.isSynchronized() && second.isSynchronized());
        QCOMPARE(second.selected(), "b");
        QCOMPARE(second.tabCharacter().size(), 5);

        first.insertPlainText("X");
        // The undo history belongs to the shared document, so one editor can undo what was typed
        // in the other.
        second.action("Undo").trigger();
        QCOMPARE(first.toPlainText(), "abc\ndef");
        second.action("Redo").trigger();
        QCOMPARE(first.toPlainText(), "aXc\ndef");

        second.select(4, 6);
        QCOMPARE(first.selected(), "de");
        first.wrapModeAction().setChecked(true);
        QCOMPARE(second.lineWrapMode(), QTextEdit::WidgetWidth);
        second.drawBox(1, 0, 2, 1);
        QCOMPARE(first.boxSelection().toString(), "X\ne");
        first.clearBoxSelection();
        QCOMPARE(second.boxSelection().state(), BoxSelection::EMPTY);

        QVERIFY(first.setActive(true));
        // The return value reports a change, so the repeated call yields false.
        QVERIFY(!first.setActive(true));
    }

    void theLastEditorDeletesTheDocument_data()
    {
        QTest::addColumn<int>("leaver");
        QTest::addColumn<bool>("movesOn");
        QTest::newRow("its maker goes first") << 0 << false;
        QTest::newRow("its maker goes last") << 1 << false;
        QTest::newRow("one takes another document") << 0 << true;
    }

    void theLastEditorDeletesTheDocument()
    {
        QFETCH(int, leaver);
        QFETCH(bool, movesOn);
        // Declared before the others so that it is destroyed after them, as one of them may have
        // taken over its document.
        TextEditor third;
        std::unique_ptr<TestEditor> editors[] = {std::make_unique<TestEditor>("text"), std::make_unique<TestEditor>()};
        editors[1]->synchronize(editors[0].get());
        const QPointer document(editors[0]->document());

        if (movesOn)
            editors[leaver]->synchronize(&third);
        else
            editors[leaver].reset();
        // Carries out deletions that were merely scheduled, so a document given up too early would
        // be gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        auto& last = editors[1 - leaver];
        // With its partner gone, the remaining editor counts as unsynchronized but must still be
        // able to edit the text.
        QVERIFY(!last->isSynchronized());
        last->press(Qt::Key_X);
        QCOMPARE(last->toPlainText(), "xtext");

        QEventLoop loop;
        connect(document, &QObject::destroyed, &loop, &QEventLoop::quit);
        // Runs inside the loop, so that a deferred deletion of the document is handled by that
        // same loop, which ends when the document is destroyed.
        QTimer::singleShot(0, &loop, [&] { last.reset(); });
        // Turns a document that is never deleted into a failed check after a minute instead of a
        // test that hangs.
        QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(!document);
    }

    void fadesOnlyWhenVisible()
    {
        AnimatedTextEditor editor;
        editor.setPlainText("first");
        QVERIFY(!editor.transitionWidget().isFading());

        editor.show();
        // Called through the base class, setHtml() must still start the fade.
        static_cast<TextEditor&>(editor).setHtml("<b>second</b>");
        // The new text is in place at once; the transition merely covers it until it has finished.
        QCOMPARE(editor.toPlainText(), "second");
        QVERIFY(editor.transitionWidget().isVisible());
        QTRY_VERIFY(!editor.transitionWidget().isVisible());
    }
};

DRAVINOTE_TEST_MAIN(TextEditorTest)
#include "TextEditorTest.moc"
