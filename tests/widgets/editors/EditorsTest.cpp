/*
 * Exercises the line editor with its clear button and the widgets built around line editors for
 * files, fonts, colours and combo boxes, together with the colour picker. Input is sent as key and
 * mouse events, so the widgets' own event handling is tested along with their methods. Where a
 * menu or dialog blocks, its answer is queued before the call that opens it. Clipboard, focus and
 * the active modal window are shared by the whole application, so tests that need them set their
 * state first.
 */
#include "support/ModalScript.h"
#include "support/SandboxTest.h"
#include "widgets/dialogs/InformationDialog.h"
#include "widgets/editors/BrowsedLineEditor.h"
#include "widgets/editors/ColorDisplay.h"
#include "widgets/editors/ColorGrabButton.h"
#include "widgets/editors/ComboLineEdit.h"
#include "widgets/editors/CustomComboBox.h"
#include "widgets/editors/FontEditor.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>

namespace {

// The button takes up a square at the right end, as wide as the editor is high. In an editor of
// 200 by 30 its centre is (185, 15).
QPoint clearButtonOf(const LineEditor& editor)
{
    return {editor.width() - editor.height() / 2, editor.height() / 2};
}

/// The entries of the context menu, with the disabled ones in brackets.
QString contextMenuOf(LineEditor& editor)
{
    QStringList entries;
    // Opening the menu blocks sendEvent() in an event loop of its own. The timer is started before
    // that and fires inside this loop, where it reads the entries and closes the menu. Only then
    // does sendEvent() return, so capturing the local list by reference works.
    QTimer::singleShot(0, &editor, [&] {
        auto* menu = editor.findChild<QMenu*>();
        for (const QAction* action : menu->actions())
            entries << (action->isSeparator() ? "-" : QString(action->isEnabled() ? "%1" : "(%1)").arg(action->text()));
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
    QApplication::sendEvent(&editor, &event);
    return entries.join(", ");
}

void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, const QPoint& globalPosition)
{
    // A move has no button that caused it, just the one being held. The local position is left
    // empty, so a receiver has to use the global one.
    QMouseEvent event(type, {}, globalPosition, type == QEvent::MouseMove ? Qt::NoButton : button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class EditorsTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void marginsLeaveRoomForTheClearButton()
    {
        LineEditor editor;
        const int frame = editor.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &editor);
        const int button = editor.fontMetrics().lineSpacing();
        // The qualified call asks the base class. With a clear button the base frame is off, and
        // the margins make room for the frame instead.
        QVERIFY(!editor.QLineEdit::hasFrame());
        // With a frame of 2 and a line spacing of 15, the right margin is 2 + 15 + 3 = 20. Without
        // the frame it is 15 + 1 = 16.
        QCOMPARE(editor.contentsMargins(), QMargins(frame, frame, frame + button + 3, frame));

        editor.setFrame(false);
        QCOMPARE(editor.contentsMargins(), QMargins(0, 0, button + 1, 0));

        editor.setFrame(true);
        editor.setHasClearButton(false);
        // Without the button the base class has its frame back and needs no extra margins.
        QVERIFY(editor.QLineEdit::hasFrame());
        QCOMPARE(editor.contentsMargins(), QMargins());
    }

    void clearButtonNeedsAWholeClickOnAnEditableText()
    {
        LineEditor editor;
        editor.setText("text");
        editor.show();
        const QPoint button = clearButtonOf(editor);
        const QPoint beside(5, button.y());

        // Half clicks in both directions: pressed on the button but released beside it, then the
        // reverse. Neither may clear the text, nor may a whole click while the editor is
        // read-only.
        QTest::mousePress(&editor, Qt::LeftButton, {}, button);
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, beside);
        QTest::mousePress(&editor, Qt::LeftButton, {}, beside);
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, button);
        editor.setReadOnly(true);
        QTest::mouseClick(&editor, Qt::LeftButton, {}, button);
        QCOMPARE(editor.text(), "text");

        editor.setReadOnly(false);
        QSignalSpy cleared(&editor, &LineEditor::cleared);
        QSignalSpy moved(&editor, &LineEditor::cursorPositionChanged);
        QTest::mouseClick(&editor, Qt::LeftButton, {}, button);
        QCOMPARE(editor.text(), "");
        QCOMPARE(cleared.count(), 1);
        // Clearing by the button is reported by cleared() alone, with no cursor movement beside
        // it.
        QCOMPARE(moved.count(), 0);
    }

    void typingReportsCursorAndModification()
    {
        LineEditor editor;
        QSignalSpy modified(&editor, &LineEditor::modificationChanged);
        QSignalSpy moved(&editor, &LineEditor::cursorPositionChanged);
        QTest::keyClicks(&editor, "ab");
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QTest::keyClick(&editor, Qt::Key_Backspace);
        // Modified means different from the initial text. Deleting what was typed therefore
        // reports false again, although the user has edited.
        QCOMPARE(QList<QVariantList>(modified), QList<QVariantList>({{true}, {false}}));
        QCOMPARE(QList<QVariantList>(moved), QList<QVariantList>({{1}, {2}, {1}, {0}}));
    }

    void caseKeysConvertTheSelectionOfTheFocusedEditor()
    {
        QWidget window;
        LineEditor editor(&window);
        LineEditor other(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor.setFocus();
        // Both editors get the same text and selection, so a key that reached the wrong one would
        // show. Three characters from position 1 are "abc".
        for (LineEditor* each : {&editor, &other}) {
            each->setText("xabcx");
            each->setSelection(1, 3);
        }

        QTest::keyClick(&editor, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(editor.text(), "xABCx");
        // The clipboard holds the text as it was before the conversion.
        QCOMPARE(QApplication::clipboard()->text(), "abc");
        // Selects "AB" alone, so the "C" outside the selection has to stay in upper case.
        editor.setSelection(1, 2);
        QTest::keyClick(&editor, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(editor.text(), "xabCx");

        other.setReadOnly(true);
        other.upperCase();
        QCOMPARE(other.text(), "xabcx");
    }

    void contextMenuOffersWhatCanBeDone()
    {
        // Paste is offered according to the clipboard, which may still hold text from an earlier
        // test.
        QApplication::clipboard()->clear();
        LineEditor editor;
        // Typed and not set, because setText() would leave nothing to undo.
        QTest::keyClicks(&editor, "a");
        QCOMPARE(contextMenuOf(editor),
                 "Undo, (Redo), -, (Cut), (Copy), (Paste), Clear, -, Select All, (Upper Case), (Lower Case)");

        editor.selectAll();
        editor.copy();
        QCOMPARE(contextMenuOf(editor),
                 "Undo, (Redo), -, Cut, Copy, Paste, Clear, -, Select All, Upper Case, Lower Case");

        editor.setReadOnly(true);
        QCOMPARE(contextMenuOf(editor),
                 "(Undo), (Redo), -, (Cut), Copy, (Paste), (Clear), -, Select All, (Upper Case), (Lower Case)");
    }

    void editorMayBeDeletedUnderItsContextMenu()
    {
        const QPointer<LineEditor> editor = new LineEditor;
        // Fires while the menu is open, so the editor is deleted inside its own event handler.
        // Whatever runs there after the menu has closed must not touch the editor any more.
        QTimer::singleShot(0, editor, &QObject::deleteLater);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, {}, {});
        QApplication::sendEvent(editor, &event);
        QVERIFY(!editor);
    }

    void animatedEditorFadesOnlyWhileVisible()
    {
        AnimatedLineEditor editor;
        editor.setText("hidden");
        // Before the editor is shown there is no old text to fade from, so the change takes effect
        // without a transition.
        QVERIFY(!editor.transitionWidget().isFading());

        editor.show();
        editor.setText("shown");
        // The new text counts at once. Just the picture of the old one lingers in the transition
        // widget, which hides itself when the fading ends.
        QCOMPARE(editor.text(), "shown");
        QVERIFY(editor.transitionWidget().isVisible());
        QTRY_VERIFY(!editor.transitionWidget().isVisible());
    }

    void comboBoxKeepsOneEditorWhileEditable()
    {
        CustomComboBox box;
        box.setEditable(true);
        const QPointer<QLineEdit> first = box.lineEdit();
        // Making the box editable again must keep the editor, and with it whatever was set on it.
        // Switching editing off and on creates a new one, and the first is deleted, possibly
        // later.
        box.setEditable(true);
        QCOMPARE(box.lineEdit(), first);

        box.setEditable(false);
        box.setEditable(true);
        QTRY_VERIFY(first.isNull());
        auto* editor = qobject_cast<ComboLineEdit*>(box.lineEdit());
        QVERIFY(editor && !editor->hasFrame());

        box.addItem("item");
        box.show();
        // Stands for a mouse press on the entry in the open list.
        emit box.view()->pressed(box.model()->index(0, 0));
        QVERIFY(editor->transitionWidget().isFading());
    }

    void comboBoxCompletesOnlyWhenAsked()
    {
        CustomComboBox box;
        box.setEditable(true);
        box.addItem("Apple");
        box.show();
        QTRY_VERIFY(box.hasFocus());
        const auto typed = [&](const char* keys) {
            box.clearEditText();
            QTest::keyClicks(&box, keys);
            return box.currentText();
        };
        // An editable QComboBox completes by itself and ignores case. The custom box must have
        // this switched off until setAutoCompletion() is called.
        QCOMPARE(typed("Ap"), "Ap");
        box.setAutoCompletion(true, Qt::CaseSensitive);
        QCOMPARE(typed("Ap"), "Apple");
        // The case matters now, so "ap" does not match "Apple" and stays as typed.
        QCOMPARE(typed("ap"), "ap");
    }

    void browsingStartsAtTheTextAndTakesTheChoice()
    {
        const File first = makeFile("icons/first.png");
        const File second = makeFile("icons/second.png");
        BrowsedLineEditor browsed;
        browsed.setFile(first);
        ModalScript script;
        script.then<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
        // Taking the dialog as a QDialog makes accept() callable, which QFileDialog declares
        // protected.
        script.then<QFileDialog>([](QDialog& dialog) {
            // A bare file name, which leads to the right file only if the dialog opens in the
            // directory of the current text. That is still the first file, as the rejected dialog
            // left it in place.
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText("second.png");
            dialog.accept();
        });

        auto* button = browsed.findChild<QToolButton*>();
        button->click();
        QCOMPARE(browsed.editor().text(), QString(first));
        button->click();
        QCOMPARE(browsed.editor().text(), QString(second));
    }

    void fontEditorNamesItsFont()
    {
        FontEditor editor;
        editor.setFont(QString("Sans,10"));
        QCOMPARE(editor.findChild<QLabel*>()->text(), "Sans, 10pt");
    }

    void typedColorIsShownReadably_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ink");
        QTest::newRow("keyword") << "red"
                                 << "#ff0000"
                                 << "black";
        // This row and the next differ by one step of blue, 174 and 175, and mark the point where
        // the ink changes from white to black.
        QTest::newRow("brightest dark") << "#0000AE"
                                        << "#0000ae"
                                        << "white";
        QTest::newRow("darkest bright") << "#0000af"
                                        << "#0000af"
                                        << "black";
        // Eight digits begin with the alpha value. It is dropped, and the name keeps the remaining
        // six.
        QTest::newRow("alpha") << "#80102030"
                               << "#102030"
                               << "white";
    }

    void typedColorIsShownReadably()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, ink);
        ColorDisplay display;
        // The '\r' is sent as the Return key, which makes the display take over the text.
        QTest::keyClicks(&display.editor(), typed + '\r');
        QCOMPARE(display.editor().text(), name);
        QCOMPARE(display.editor().palette().color(QPalette::Base).name(), name);
        QCOMPARE(display.editor().palette().color(QPalette::Text), QColor(ink));
    }

    void invalidColorIsReportedAndRemoved()
    {
        ColorDisplay display;
        ModalScript script;
        for (const char* message : {"Invalid color: rod", "Invalid color"})
            script.then<InformationDialog>([=](InformationDialog& dialog) { QCOMPARE(dialog.text(), message); });

        // The first Return reports "rod" and removes it. The second one finds an empty text, so
        // its message names no colour.
        QTest::keyClicks(&display.editor(), "rod\r\r");
        QVERIFY(script.isDone());
        QVERIFY(!display.color().isValid());
    }

    void colorDialogChangesTheColorUnlessCancelled()
    {
        ColorDisplay display;
        display.setColor(Qt::red);
        auto* button = display.findChild<QToolButton*>();
        // Rejected comes first. The next dialog must still open with red, which shows that the
        // blue of the cancelled one was not taken over.
        for (const auto answer : {QDialog::Rejected, QDialog::Accepted}) {
            ModalScript script;
            script.then<QColorDialog>([=](QColorDialog& dialog) {
                QCOMPARE(dialog.currentColor().name(), "#ff0000");
                dialog.setCurrentColor(Qt::blue);
                // done() is protected in QColorDialog, so it is called through the base class.
                static_cast<QDialog&>(dialog).done(answer);
            });
            button->click();
        }
        QCOMPARE(display.color(), QColor(Qt::blue));
    }

    void pickerReportsThePixelsUnderTheLeftButton()
    {
        const QColor color("#123456");
        QWidget patch;
        patch.setPalette(QPalette(color, color));
        patch.setGeometry(100, 100, 100, 100);
        patch.show();
        // The picker reads pixels from the screen, so the patch has to be painted there first.
        QVERIFY(QTest::qWaitForWindowExposed(&patch));
        const QPoint onPatch = patch.mapToGlobal(QPoint(50, 50));

        ColorGrabButton button;
        QSignalSpy colors(&button, &ColorGrabButton::colorSelected);
        const auto drag = [&](Qt::MouseButton mouseButton, const QPoint& position) {
            button.click();
            // click() returns while the picker's modal window is open. That window receives the
            // events directly and has to exist until the release has been sent.
            QWidget* capture = QApplication::activeModalWidget();
            for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease})
                sendMouse(capture, type, mouseButton, position);
        };

        drag(Qt::RightButton, onPatch);
        // This position lies far outside the screen, so there is no pixel to report.
        drag(Qt::LeftButton, QPoint(-5000, -5000));
        QCOMPARE(colors.count(), 0);

        drag(Qt::LeftButton, onPatch);
        // Press, move and release are three events, but the colour is reported twice.
        QCOMPARE(QList<QVariantList>(colors), QList<QVariantList>({{color}, {color}}));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void pickerLeavesNoModalWindowBehind()
    {
        // The temporary button is destroyed at the end of this statement, while its picker is
        // still waiting for the mouse. A modal window left open would block input to all other
        // windows.
        ColorGrabButton().click();
        QVERIFY(!QApplication::activeModalWidget());
    }
};

DRAVINOTE_TEST_MAIN(EditorsTest)
#include "EditorsTest.moc"
