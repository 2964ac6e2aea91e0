/*
 * Checks the message dialogs: which buttons they offer, how they treat markup and long texts, and
 * how the details unfold and fold again. Labels are found by the text they hold, as the tests know
 * no object names. Dialogs run with exec() block, so their answers are put into a ModalScript
 * beforehand.
 */
#include "support/ModalScript.h"
#include "support/SandboxTest.h"

#include "foundation/XmlOptions.h"
#include "widgets/dialogs/InformationDialog.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/dialogs/WarningDialog.h"

#include <QLabel>
#include <QTextEdit>

namespace {

// Compares the source text of the labels, markup included, and gives the first match or null.
// Tests use the null to show that a label does not exist.
QLabel* labelWith(const QDialog& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().contains(text))
            return label;
    }
    return nullptr;
}

QStringList buttonsOf(const QDialog& dialog)
{
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

} // namespace

class MessageDialogsTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void onlyAQuestionCanBeRefused()
    {
        QCOMPARE(buttonsOf(InformationDialog(nullptr, "Done")), QStringList{"Close"});
        QCOMPARE(buttonsOf(WarningDialog(nullptr, "Careful")), QStringList{"Close"});

        // The steps answer the dialogs in the order in which they were added: the first exec() is
        // accepted and the second refused.
        ModalScript script;
        script.then<QuestionDialog>([](QuestionDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
        script.then<QuestionDialog>([](QuestionDialog& dialog) { dialog.cancelButton()->click(); });
        QCOMPARE(QuestionDialog(nullptr, "Sure?").exec(), QDialog::Accepted);
        QCOMPARE(QuestionDialog(nullptr, "Sure?").exec(), QDialog::Rejected);
    }

    void markupInAMessageIsShownAsItIs()
    {
        const QString name = "<b>x</b>.png";
        WarningDialog dialog(nullptr, name);
        QLabel* label = labelWith(dialog, name);
        // A selection counts the characters that are displayed. As plain text these are all 12 of
        // the name, but read as rich text just the 5 of "x.png" would be left.
        label->setSelection(0, int(name.size()));
        QCOMPARE(label->selectedText(), name);
    }

    void onlyALongMessageWraps()
    {
        InformationDialog dialog(nullptr, QString("word ").repeated(40));
        const QLabel* label = labelWith(dialog, "word");
        QVERIFY(label->wordWrap());
        // The label is used again through the same pointer, so setText() must change it and not
        // create a new one.
        dialog.setText("word");
        QVERIFY(!label->wordWrap());
    }

    void emptyDetailsAreNone()
    {
        InformationDialog dialog(nullptr, "Message");
        dialog.setDetails(QString());
        dialog.showDetails();
        QVERIFY(!labelWith(dialog, "details..."));
        // The dialog is never shown, so isVisible() would be false for every child. isHidden()
        // tells whether the separator itself was hidden.
        QVERIFY(!dialog.separator()->isHidden());
    }

    void linkRevealsTheDetails()
    {
        XmlOptions::get().set(Setting::WRAP_TEXT, false);
        InformationDialog dialog(nullptr, "Message");
        dialog.setDetails("<b>rich</b> text");
        // Announced after the editor was created, so that it could react. The details must still
        // wrap at the width of the widget, whatever the option says.
        announceConfiguration();
        dialog.show();
        const int closedHeight = dialog.height();
        QLabel* link = labelWith(dialog, "details...");
        auto* editor = dialog.findChild<QTextEdit*>();
        QVERIFY(link->isVisible() && !editor->isVisible());

        emit link->linkActivated("details");
        QVERIFY(editor->isVisible() && !link->isVisible() && !dialog.separator()->isVisible());
        QVERIFY(dialog.height() > closedHeight);
        QVERIFY(editor->isReadOnly());
        // Unlike the message, the details are read as rich text.
        QCOMPARE(editor->toPlainText(), "rich text");
        QCOMPARE(editor->lineWrapMode(), QTextEdit::WidgetWidth);

        dialog.hideDetails();
        QVERIFY(!editor->isVisible() && link->isVisible() && dialog.separator()->isVisible());
        QCOMPARE(dialog.height(), closedHeight);
    }

    void newDetailsReplaceTheOld()
    {
        InformationDialog dialog(nullptr, "Message");
        dialog.setDetails("first");
        const qsizetype labels = dialog.findChildren<QLabel*>().size();
        dialog.setDetails("second");
        // The old editor may be deleted later by the event loop. Waiting until one is left makes
        // sure that the next line reads the new one.
        QTRY_COMPARE(dialog.findChildren<QTextEdit*>().size(), 1);
        QCOMPARE(dialog.findChild<QTextEdit*>()->toPlainText(), "second");
        QCOMPARE(dialog.findChildren<QLabel*>().size(), labels);
    }
};

DRAVINOTE_TEST_MAIN(MessageDialogsTest)
#include "MessageDialogsTest.moc"
