/*
 * Tests the editor for a setting that holds several values, one of them current. Box loads the
 * widget from an Options object, and written() stores it into a new one, so a test can compare
 * what is shown with what would be saved. enter() presses a button and answers the modal dialog
 * that follows, and a spy counts the modified signals.
 */
#include "widgets/options/OptionListBox.h"

#include "foundation/Options.h"
#include "support/ModalScript.h"
#include "support/SandboxTest.h"
#include "support/SettingControls.h"
#include "widgets/editors/AnimatedLineEditor.h"
#include "widgets/options/EditDialog.h"
#include "widgets/options/OptionModel.h"
#include "widgets/views/TreeView.h"

#include <QCheckBox>
#include <QSignalSpy>

using namespace SettingControls;

namespace {

const QString Name = "VALUES";

struct Box : OptionListBox
{
    explicit Box(const Option::List& values) : OptionListBox(nullptr, Name)
    {
        Options options;
        options.keep(Name);
        options.specialOptions(Name) = values;
        read(options);
        show();
    }

    TreeView& list() const { return *findChild<TreeView*>(); }
    QModelIndex cell(int row) const { return list().model()->index(row, OptionModel::ValueColumn); }
    QString shown() const { return columnTexts(*list().model(), OptionModel::ValueColumn).join(' '); }

    /// What write() stores, with a star after the current value.
    QString written()
    {
        Options options;
        write(options);
        QStringList texts;
        // The texts stay in stored order, which can differ from the order shown.
        for (const Option& value : options.specialOptions(Name))
            texts.append(value.text() + (value.isCurrent() ? "*" : ""));
        return texts.join(' ');
    }

    /// Clicks the button, and answers its dialog.
    void enter(const QString& command, const QString& text, bool toggleDefault, const QString& answer = "Ok")
    {
        // The script must be ready before the button is clicked, because the click returns only
        // after the modal dialog has closed.
        ModalScript script;
        script.then<EditDialog>([&](EditDialog& dialog) {
            dialog.editor().setText(text);
            // This flips the box rather than setting it. For "Add" it starts checked, so leaving
            // it alone makes the new value current; for a value that is not current, "Edit" starts
            // with it unchecked.
            if (toggleDefault)
                dialog.checkBox().click();
            button(dialog, answer).click();
        });
        button(*this, command).click();
        // Makes sure that the dialog did appear and was answered.
        QVERIFY(script.isDone());
    }

    // Being a member, the spy is connected before the constructor's body runs, so a signal sent
    // while reading the options would be counted too.
    QSignalSpy changes{this, &OptionListBox::modified};
};

} // namespace

class OptionListBoxTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void showsValuesInOrderAndAlwaysHasACurrentOne()
    {
        Box box({"c", "a", "é"});
        QCOMPARE(box.shown(), "a c é");
        // No value was marked as current, so the first one given, "c", becomes it. It is written
        // first, and the others follow in the order shown.
        QCOMPARE(box.written(), "c* a é");
        QVERIFY(box.changes.isEmpty());
        QVERIFY(!button(box, "Edit").isEnabled() && !button(box, "Remove").isEnabled());
        // Without values there is none to make current, and nothing is written.
        QCOMPARE(Box({}).written(), "");
    }

    void addsAndEdits_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toggleDefault");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("changes");

        const auto row = [](const char* name, QString command, int row, QString text, bool toggleDefault,
                            QString answer, QString written, int changes) {
            QTest::newRow(name) << command << row << text << toggleDefault << answer << written << changes;
        };
        // The box starts with "c", "a" and "d", shown as "a c d" with "c" current, so row 0 is "a"
        // and row 1 is "c".
        row("add as default", "Add", 0, "b", false, "Ok", "b* a c d", 1);
        row("add", "Add", 0, "b", true, "Ok", "c* a b d", 1);
        // "d" is already there, so it is not doubled but becomes current, which counts as one
        // change.
        row("add an equal value", "Add", 0, "d", false, "Ok", "d* a c", 1);
        row("add nothing", "Add", 0, "", false, "Ok", "c* a d", 0);
        row("cancel", "Add", 0, "b", false, "Cancel", "c* a d", 0);
        // "z" stays where "a" was; sorted, it would come after "d".
        row("edit keeps the row", "Edit", 0, "z", false, "Ok", "c* z d", 1);
        row("edit as default", "Edit", 0, "z", true, "Ok", "z* c d", 1);
        row("the current value stays so", "Edit", 1, "z", true, "Ok", "z* a d", 1);
    }

    void addsAndEdits()
    {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, toggleDefault);
        QFETCH(QString, answer);

        Box box({"c", "a", "d"});
        box.list().setCurrentIndex(box.cell(row));
        box.enter(command, text, toggleDefault, answer);
        QTEST(box.written(), "written");
        QTEST(int(box.changes.size()), "changes");
    }

    void removesOnlyRecordableValues()
    {
        // Option::None makes "b" a value that cannot be recorded. It is selected along with the
        // others but outlasts the removal, and the two values that go cause a single signal.
        Box box({"a", Option("b", Option::None), "c"});
        box.list().selectAll();
        button(box, "Remove").click();
        QCOMPARE(box.shown(), "b");
        QCOMPARE(box.changes.size(), 1);
        QVERIFY(!button(box, "Remove").isEnabled() && !button(box, "Default").isEnabled());
    }

    void aDoubleClickChoosesTheDefault()
    {
        Box box({"a", "b"});
        // The window must be laid out before visualRect() can tell where row 1 is.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QPoint position = box.list().visualRect(box.cell(1)).center();
        QTest::mouseClick(box.list().viewport(), Qt::LeftButton, {}, position);
        QTest::mouseDClick(box.list().viewport(), Qt::LeftButton, {}, position);
        QCOMPARE(box.written(), "b* a");
    }

    void valuesAreTypedInPlaceAndAnEmptiedOneGoes()
    {
        Box box({"a", "b", "c"});
        // A value set through the model is written back like any other, but does not send the
        // modified signal.
        box.list().model()->setData(box.cell(2), "x");
        QCOMPARE(box.written(), "a* b x");
        QVERIFY(box.changes.isEmpty());

        box.list().model()->setData(box.cell(1), QString(""));
        // Waits, since the emptied row may go only after setData() has returned.
        QTRY_COMPARE(box.shown(), "a x");
    }
};

DRAVINOTE_TEST_MAIN(OptionListBoxTest)
#include "OptionListBoxTest.moc"
