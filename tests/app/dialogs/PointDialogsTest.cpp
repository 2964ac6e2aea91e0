/*
 * Checks the dialogs that edit and print points: coordinates, errors, number formats and the
 * printed list. Text goes in as key strokes where the filtering of input matters, and results are
 * read back through the dialog's getters or the stored options. Every test starts from default
 * options and the C locale, because both are global and would otherwise leak from one test into
 * the next.
 */
#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "app/dialogs/ErrorWidget.h"
#include "app/dialogs/PrintListDialog.h"
#include "app/dialogs/RefPointDialog.h"
#include "app/dialogs/RefPointErrorDialog.h"
#include "app/dialogs/RefPointFormatDialog.h"
#include "digitizer/data/DigitizerSettings.h"
#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"
#include "text-editor/TextEditor.h"
#include "widgets/editors/LineEditor.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

// Selecting first makes the typed text replace the old one. Key strokes pass through the editor's
// input checks, which setText() would bypass.
void retype(QLineEdit* editor, const QString& text)
{
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

} // namespace

class PointDialogsTest : public SandboxTest
{
    Q_OBJECT

    void init() override
    {
        SandboxTest::init();
        installDefaultOptions();
        QLocale::setDefault(QLocale::c());
    }

private slots:
    // A key that would break the number is dropped and the rest goes on. "1,5" thus becomes 15
    // even in German, "1e400" loses its third exponent digit, and "inf2.3.4" loses its letters and
    // the second point, which gives 2.34.
    void readsWhatCanBeTyped_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("decimal comma") << QLocale(QLocale::German) << "1,5"
                                       << "15";
        QTest::newRow("decimal point") << QLocale(QLocale::German) << "1.5"
                                       << "1.5";
        QTest::newRow("group separator") << QLocale(QLocale::English) << "1,000"
                                         << "1000";
        QTest::newRow("exponent") << QLocale(QLocale::French) << "-.25e-40"
                                  << "-.25e-40";
        QTest::newRow("too large") << QLocale::c() << "1e400"
                                   << "1e40";
        QTest::newRow("too small") << QLocale::c() << "1e-400"
                                   << "1e-40";
        QTest::newRow("words") << QLocale::c() << "inf2.3.4"
                               << "2.34";
    }
    void readsWhatCanBeTyped()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        RefPointDialog dialog;
        // The old 7 must be gone from the expected text, so typing has to replace the coordinate
        // rather than extend it.
        dialog.setPoint({7, 7});

        QTest::keyClicks(dialog.focusWidget(), typed);
        QCOMPARE(dialog.findChild<QLineEdit*>()->text(), shown);
        // Compared with == because QCOMPARE accepts doubles that are merely close.
        QVERIFY(dialog.point().x() == shown.toDouble());
    }

    void untouchedCoordinatesKeepEveryDigit()
    {
        RefPointDialog dialog;
        // Neither value may be rounded on its way through the editors. A third of 1e-40 has no
        // short decimal form, so reading it back from a shortened text would change it.
        dialog.setPoint({2451545.25, 1e-40 / 3});
        QVERIFY(dialog.point().x() == 2451545.25 && dialog.point().y() == 1e-40 / 3);
    }

    void editsErrors()
    {
        RefPoint marker({1, 1}, {2, 2});
        marker.errorSystX().mode = RefPoint::Error::Symmetric;
        marker.errorSystX().plus = marker.errorSystX().minus = 1.0 / 3;
        RefPointErrorDialog dialog;
        dialog.setRefPoint(marker);

        const QList<ErrorWidget*> rows = dialog.findChildren<ErrorWidget*>();
        QVERIFY(!rows[0]->plusEditor()->isEnabled() && !rows[2]->plusEditor()->isEnabled());
        for (ErrorWidget* row : rows.first(2)) {
            // A combo box that is not editable ignores text that matches none of its items, so
            // these spellings must equal the item texts.
            row->modeComboBox()->setCurrentText("Asymetric");
            retype(row->plusEditor(), "-0.2");
            retype(row->minusEditor(), "0.5");
        }
        // Going back to symmetric makes the plus value count for both sides: the 0.5 typed as
        // minus gives way to 0.2. The sign typed in "-0.2" is not kept either.
        rows[1]->modeComboBox()->setCurrentText("Symetric");
        rows[1]->fractionalCheckBox()->click();
        QVERIFY(!rows[1]->minusEditor()->isEnabled());

        const RefPoint edited = dialog.refPoint();
        QCOMPARE(QList({edited.errorX().plus, edited.errorX().minus, edited.errorY().plus, edited.errorY().minus}),
                 QList({0.2, 0.5, 0.2, 0.2}));
        QVERIFY(edited.errorY().relative && !edited.errorX().relative);
        // This error was not edited, so its thirds must come back unchanged.
        QVERIFY(edited.errorSystX().isIdentical(marker.errorSystX()));
    }

    void storesFormatsOnApplyOnly()
    {
        RefPointFormatDialog dialog;
        QLineEdit* local = dialog.findChildren<QLineEdit*>().at(1);
        retype(local, "%.1f m");
        dialog.applyButton()->click();
        // Typed after Apply and dropped by Cancel, so the stored format stays "%.1f m".
        retype(local, "%g");
        dialog.cancelButton()->click();
        QCOMPARE(XmlOptions::get().text(Setting::LOCAL_FORMAT), "%.1f m");
    }

    void printsTheChosenSets()
    {
        XmlOptions::get().setRaw(Setting::LOCAL_FORMAT, "<b>%g");
        PrintListDialog dialog;
        // Three sets, the middle one empty, with index 2 active. The dialog therefore starts with
        // the third set alone.
        dialog.setCollection({{RefPoint({}, {1, 2})}, {}, {RefPoint({}, {3, 4})}}, 2);
        const auto text = [&dialog] { return dialog.findChild<TextEditor*>()->toPlainText().simplified(); };
        QVERIFY(text().startsWith("const int n_points = 1;"));

        dialog.findChild<QComboBox*>()->setCurrentText("Raw");
        QCOMPARE(XmlOptions::get().get<int>(Setting::PRINT_FORMAT), 0);
        // The format's tag must appear as text and not be taken for markup.
        QCOMPARE(text(), "x y <b>3 <b>4");

        const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
        // The boxes stand for the sets. Adding the first to the third prints two tables, whose
        // names then need the suffixes _set1 and _set3. Clearing both boxes prints nothing.
        boxes[0]->click();
        QCOMPARE(text(), "x_set1 y_set1 <b>1 <b>2 x_set3 y_set3 <b>3 <b>4");
        boxes[0]->click();
        boxes[2]->click();
        QCOMPARE(text(), "");
    }

    void anUnknownStoredFormatPrintsNothingUntilOneIsChosen()
    {
        XmlOptions::get().set(Setting::PRINT_FORMAT, 7);
        PrintListDialog dialog;
        dialog.setCollection({{RefPoint({}, {1, 2})}});
        auto* editor = dialog.findChild<TextEditor*>();
        QCOMPARE(dialog.findChild<QComboBox*>()->currentIndex(), -1);
        QCOMPARE(editor->toPlainText(), "");
        // Opening the dialog must not overwrite a number it does not know. The option changes when
        // the user picks a format.
        QCOMPARE(XmlOptions::get().get<int>(Setting::PRINT_FORMAT), 7);

        dialog.findChild<QComboBox*>()->setCurrentText("LaTeX");
        QVERIFY(editor->toPlainText().startsWith("\\begin{tabular}{c|c}\n"));
        QCOMPARE(XmlOptions::get().get<int>(Setting::PRINT_FORMAT), 1);
    }
};

DRAVINOTE_TEST_MAIN(PointDialogsTest)
#include "PointDialogsTest.moc"
