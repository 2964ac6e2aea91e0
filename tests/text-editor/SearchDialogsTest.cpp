/*
 * Drives the find, replace and select-line dialogs with key presses and button clicks, then
 * compares the signals they emit with the expected requests. Signal spies record the emissions,
 * and takeRequests() turns them into lists and empties the spy, so a later comparison sees just
 * what came after the previous one. Because the search histories outlive a dialog, the tests read
 * them through itemsOf() with a prefix and do not depend on the order in which they run.
 */
#include "support/SandboxTest.h"
#include "text-editor/BaseReplaceDialog.h"
#include "text-editor/SelectLineDialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>

#include <algorithm>

namespace {

using Requests = QList<TextSelection>;

QAbstractButton& button(const QDialog& dialog, const QString& text)
{
    for (QAbstractButton* candidate : dialog.findChildren<QAbstractButton*>()) {
        if (candidate->text() == text)
            return *candidate;
    }
    // qFatal() ends the process, so a misspelt label stops the run here and no return value is
    // needed.
    qFatal("no button %s", qPrintable(text));
}

bool saysNotFound(const QDialog& dialog)
{
    return std::ranges::any_of(dialog.findChildren<QLabel*>(),
                               [](const QLabel* label) { return label->text() == "Not found"; });
}

/// Empties the spy.
Requests takeRequests(QSignalSpy& spy)
{
    Requests requests;
    // The request is the first argument of the recorded signal.
    while (!spy.isEmpty())
        requests << spy.takeFirst().first().value<TextSelection>();
    return requests;
}

/// The histories last as long as the process, so each test keeps to texts with a prefix of its own.
QStringList itemsOf(const QComboBox& box, const QString& prefix)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i) {
        if (box.itemText(i).startsWith(prefix))
            items << box.itemText(i);
    }
    return items;
}

} // namespace

class SearchDialogsTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void findsWhileTypingAndMovesOnWithReturn()
    {
        BaseFindDialog dialog;
        QSignalSpy found(&dialog, &BaseFindDialog::find);
        QVERIFY(!button(dialog, "Find").isEnabled());

        // Typing asks for a search after each letter, with NO_INCREMENT set; the final "\r" counts
        // as Return and sends "ab" without that flag.
        QTest::keyClicks(&dialog.editor(), "ab\r");
        QCOMPARE(takeRequests(found),
                 Requests({TextSelection("a", "", TextSelection::NO_INCREMENT),
                           TextSelection("ab", "", TextSelection::NO_INCREMENT), TextSelection("ab")}));

        // The two option buttons send nothing themselves, so the three clicks yield a single
        // request that carries both flags.
        for (const char* text : {"Search backward", "Entire word", "Find"})
            button(dialog, text).click();
        QCOMPARE(takeRequests(found),
                 Requests{TextSelection("ab", "", TextSelection::BACKWARD | TextSelection::ENTIRE_WORD)});
    }

    void patternIsCaseSensitiveAndWaitsForReturn()
    {
        BaseFindDialog dialog;
        QSignalSpy found(&dialog, &BaseFindDialog::find);
        button(dialog, "Entire word").click();
        button(dialog, "Regular expresion").click();
        QVERIFY(!button(dialog, "Entire word").isEnabled());
        // In this mode "b" and "+" send nothing until Return. ENTIRE_WORD is missing from the
        // request although its button was clicked first.
        QTest::keyClicks(&dialog.editor(), "b+\r");
        QCOMPARE(takeRequests(found),
                 Requests{TextSelection("b+", "", TextSelection::REGEXP | TextSelection::CASE_SENSITIVE)});

        // Leaving the mode drops both flags and makes the button usable again, but its earlier
        // click no longer counts.
        dialog.enableRegExp(false);
        QCOMPARE(dialog.selection(false), TextSelection("b+"));
        QVERIFY(button(dialog, "Entire word").isEnabled());
    }

    void optionThatIsSwitchedOffStaysOff()
    {
        BaseFindDialog dialog;
        dialog.enableEntireWord(false);
        // The two clicks enter and leave the expression mode. Leaving it must not enable an option
        // that was disabled through enableEntireWord().
        button(dialog, "Regular expresion").click();
        button(dialog, "Regular expresion").click();
        QVERIFY(!button(dialog, "Entire word").isEnabled());
    }

    void noticeFollowsTheOutcome()
    {
        BaseFindDialog dialog;
        // With an empty pattern a failed search shows no notice.
        dialog.noMatchFound();
        QVERIFY(!saysNotFound(dialog));
        dialog.setText("c");
        dialog.noMatchFound();
        QVERIFY(saysNotFound(dialog));
        // Presenting the very text that failed still removes the notice.
        dialog.present("c");
        QVERIFY(!saysNotFound(dialog));
    }

    void historyIsSharedSortedAndFreeOfDuplicates()
    {
        BaseFindDialog dialog;
        for (const char* keys : {"d2\r", "d1\r", "d2\r"}) {
            // Without this the next keys would be added to the previous pattern.
            dialog.setText("");
            QTest::keyClicks(&dialog.editor(), keys);
        }
        QCOMPARE(itemsOf(dialog.editor(), "d"), QStringList({"d2", "d1"}));

        BaseReplaceDialog other;
        other.synchronize();
        // The second dialog lists the entries in sorted order, while the first one still shows d2
        // before d1. Filling the list leaves the pattern field empty.
        QCOMPARE(itemsOf(other.editor(), "d"), QStringList({"d1", "d2"}));
        QCOMPARE(itemsOf(other.replaceEditor(), "d"), QStringList());
        QCOMPARE(other.text(), "");
    }

    void openingSearchesOnlyForTheGivenText()
    {
        BaseFindDialog dialog;
        dialog.present("earlier");
        QTRY_VERIFY(dialog.editor().hasFocus());
        QTest::keyClicks(&dialog.editor(), "ea");
        // The typed letters are neither appended nor left as a bare "ea".
        QCOMPARE(dialog.text(), "earlier");
        // Created this late, the spy misses the requests of the first half.
        QSignalSpy found(&dialog, &BaseFindDialog::find);

        dialog.present(QString(2000, 'z'));
        // The 2000 characters are cut to 1024 and selected as a whole.
        QCOMPARE(dialog.editor().lineEdit()->selectedText().size(), 1024);
        QTest::keyClick(&dialog.editor(), Qt::Key_Return);
        const QString cut(1024, 'z');
        QCOMPARE(takeRequests(found),
                 Requests({TextSelection(cut, "", TextSelection::NO_INCREMENT), TextSelection(cut)}));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.sizeHint().width() < 600);
    }

    void replaceDialogSendsRequestsOnlyWhenTold()
    {
        BaseReplaceDialog dialog;
        QSignalSpy found(&dialog, &BaseFindDialog::find);
        QSignalSpy replaced(&dialog, &BaseReplaceDialog::replace);
        QSignalSpy inSelection(&dialog, &BaseReplaceDialog::replaceInSelection);
        QSignalSpy inWindow(&dialog, &BaseReplaceDialog::replaceInWindow);
        const QList<std::pair<QString, QSignalSpy*>> buttons{
            {"Find", &found}, {"Replace", &replaced}, {"Selection", &inSelection}, {"Window", &inWindow}};
        for (const auto& [text, spy] : buttons)
            QVERIFY(!button(dialog, text).isEnabled());

        const Requests expected{TextSelection("from", "f-to")};
        QTest::keyClicks(&dialog.editor(), "from");
        QTest::keyClicks(&dialog.replaceEditor(), "f-to\r");
        QCOMPARE(takeRequests(replaced), expected);
        for (const auto& [text, spy] : buttons) {
            // The lists must match exactly, so a request sent while "from" was being typed would
            // show up as a surplus at "Find".
            button(dialog, text).click();
            QCOMPARE(takeRequests(*spy), expected);
        }

        dialog.synchronize();
        QCOMPARE(dialog.selection(false), TextSelection("from"));
        // Five requests with the same texts leave one entry in each history, and the two histories
        // do not mix.
        QCOMPARE(itemsOf(dialog.editor(), "f"), QStringList{"from"});
        QCOMPARE(itemsOf(dialog.replaceEditor(), "f"), QStringList{"f-to"});
    }

    void everyDigitSelectsALine()
    {
        SelectLineDialog dialog;
        QSignalSpy selected(&dialog, &SelectLineDialog::lineSelected);
        QTest::keyClicks(&dialog.editor(), "-x1,2");
        dialog.editor().clear();
        // Lines are reported from zero: "1" gives 0, "12" gives 11 and the cleared field gives -1.
        // The characters "-", "x" and "," emit nothing.
        QCOMPARE(QList<QVariantList>(selected), QList<QVariantList>({{0}, {11}, {-1}}));
    }
};

DRAVINOTE_TEST_MAIN(SearchDialogsTest)
#include "SearchDialogsTest.moc"
