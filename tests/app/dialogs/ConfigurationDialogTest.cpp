/*
 * Drives the configuration dialog through its widgets and checks what reaches the stored options
 * and the list of image records. A small subclass opens the dialog on its table of recent files
 * and finds buttons by their text, while a sorted dump of the database shows what was really
 * committed. Each test builds its own database first and then the dialog on top of it, adding
 * three sample records where it needs them. Modal questions are answered by a script, which must
 * be queued before the click or key that raises them.
 */
#include "app/dialogs/ConfigurationDialog.h"

#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "app/dialogs/ImageRecordConfiguration.h"
#include "digitizer/data/ImageRecordList.h"
#include "digitizer/view/ImageRecordModel.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "support/ModalScript.h"
#include "support/SandboxTest.h"
#include "support/SettingControls.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/options/OptionColorDisplay.h"
#include "widgets/options/OptionLineEditor.h"
#include "widgets/options/OptionSpinBox.h"
#include "widgets/views/SimpleListView.h"

#include <QFileDialog>

using namespace SettingControls;

namespace {

/// The dialog, on its last page.
struct Dialog : ConfigurationDialog
{
    explicit Dialog(ImageRecordList& database) : ConfigurationDialog(nullptr, &database)
    {
        relayAsConfigurationChanged(this, &ConfigurationDialog::configurationChanged);
        // End moves to the last entry of the page list, Recent Files, which holds the table that
        // files() looks up.
        QTest::keyClick(&_list(), Qt::Key_End);
        show();
    }

    void click(const QString& text) const { button(*this, text).click(); }
    bool offers(const QString& text) const { return button(*this, text).isEnabled(); }

    TreeView& files() const { return *findChild<ImageRecordConfiguration*>()->findChild<TreeView*>(); }
    // Keeps the order of the model's rows, so a test can check the sorting with it, which stored()
    // cannot show.
    QString listed() const { return columnTexts(*files().model(), ImageRecordModel::FileColumn).join(", "); }
    void select(int row) const { files().setCurrentIndex(files().model()->index(row, 0)); }
};

// Lists what the database itself holds, whatever the dialog shows. Sorting makes the result
// independent of the database's order, and the suffix tells several records of one file apart, as
// in "a.png (v2)".
QString stored(const ImageRecordList& database)
{
    QStringList names;
    for (const ImageRecord& record : database.records())
        names.append(record.path().localName() + record.versionSuffix());
    names.sort();
    return names.join(", ");
}

} // namespace

class ConfigurationDialogTest : public SandboxTest
{
    Q_OBJECT

    /// a.png is the newest and c.png the oldest; b.png is missing.
    void fill(ImageRecordList& database) const
    {
        // Counts down with each record: a.png gets 1000, b.png 999 and c.png 998.
        time_t time = 1000;
        for (const QString name : {"a.png", "b.png", "c.png"}) {
            const bool exists = name != "b.png";
            ImageRecord record(exists ? makeFile(name) : homeFile(name));
            record.file().setTime(TimeStamp(time--)).setValid(exists);
            // The flag marks the record that began as c.png, so that it can be recognised after
            // its path has changed.
            record.setFlag(ImageRecord::LogX, name == "c.png");
            database.add(record);
        }
    }

private slots:
    void init() override
    {
        SandboxTest::init();
        installDefaultOptions();
    }

    void everyPageEditsItsSettings()
    {
        ImageRecordList database;
        Dialog dialog(database);
        QCOMPARE(columnTexts(*dialog.findChild<SimpleListView*>()->model(), 0),
                 QStringList({"General", "Animations", "Appearance", "Notifications", "Recent Files"}));
        QVERIFY(!dialog.offers("Apply"));

        // 500 is more than the database will take: after Ok its maximum is expected to be 100.
        editorOf<OptionSpinBox>(dialog, Setting::DB_SIZE).setValue(500);
        QVERIFY(dialog.offers("Apply"));
        editorOf<OptionColorDisplay>(dialog, Setting::POINT_COLOR).setColor(Qt::green);
        dialog.click("Animate notifications");
        dialog.click("Ok");

        const Options& options = XmlOptions::get();
        QCOMPARE(database.maxSize(), 100);
        QCOMPARE(options.get<QColor>(Setting::POINT_COLOR), QColor(Qt::green));
        QVERIFY(!options.get<bool>(Setting::ANIMATE_NOTIFICATIONS));
    }

    // Each row gives the keys typed, the text left in the editor after Apply and the number
    // stored. In "x0,.15" the letter and the comma are dropped, which leaves 0.15. An exponent
    // without digits is cut off, and input without a digit counts as 0.
    void aDefaultErrorIsReadAsItShows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("read");
        QTest::newRow("no letter, no comma") << "x0,.15"
                                             << "0.15" << 0.15;
        QTest::newRow("an unfinished exponent") << "1.5e-"
                                                << "1.5" << 1.5;
        QTest::newRow("no digit") << "-."
                                  << "0" << 0.0;
    }

    void aDefaultErrorIsReadAsItShows()
    {
        QFETCH(QString, typed);
        QLocale::setDefault(QLocale::German);
        // German writes a decimal comma, yet the point must still be read. The guard puts the C
        // locale back even when a failed check returns early, so later tests are not affected.
        const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        ImageRecordList database;
        Dialog dialog(database);
        dialog.activateWindow();
        // Keyboard focus needs an active window, and the click on Apply is a real mouse event,
        // which can take the focus from the editor as it does for a user.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        auto& editor = editorOf<OptionLineEditor>(dialog, Setting::DEFAULT_ERROR_Y);
        editor.clear();
        editor.setFocus();
        QTest::keyClicks(&editor, typed);
        QTest::mouseClick(&button(dialog, "Apply"), Qt::LeftButton);
        QTEST(editor.text(), "shown");
        QTEST(XmlOptions::get().get<double>(Setting::DEFAULT_ERROR_Y), "read");
    }

    void editsReachTheDatabaseOnlyByOk()
    {
        ImageRecordList database;
        fill(database);
        // The second pass doubles as the check on the first: Reload can list b.png again only if
        // Cancel left the database alone.
        for (const QString answer : {"Cancel", "Ok"}) {
            Dialog dialog(database);
            QVERIFY(!dialog.offers("Reload"));
            dialog.click("Clean");
            QCOMPARE(dialog.listed(), "a.png, c.png");
            QVERIFY(!dialog.offers("Clean"));

            dialog.click("Reload");
            QCOMPARE(dialog.listed(), "a.png, b.png, c.png");
            dialog.click("Clean");
            dialog.click(answer);
        }
        QCOMPARE(stored(database), "a.png, c.png");
    }

    void deleteAsksAndResetBringsBack()
    {
        ImageRecordList database;
        fill(database);
        Dialog dialog(database);
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        ModalScript script;
        // Nothing is selected yet and no answer is queued, so the key must not raise a question.
        QTest::keyClick(&dialog.files(), Qt::Key_Delete);
        QVERIFY(!dialog.offers("Remove"));

        dialog.select(0);
        // The answers are used in this order: the Delete key meets Cancel and changes nothing,
        // then the Remove button meets Ok and drops a.png.
        script.then<QuestionDialog>(press("Cancel")).then<QuestionDialog>(press("Ok"));
        QTest::keyClick(&dialog.files(), Qt::Key_Delete);
        QCOMPARE(dialog.listed(), "a.png, b.png, c.png");
        dialog.click("Remove");
        QVERIFY(script.isDone());
        QCOMPARE(dialog.listed(), "b.png, c.png");

        dialog.click("Show scan lines");
        dialog.click("Reset");
        QCOMPARE(dialog.listed(), "a.png, b.png, c.png");
    }

    void removedRecordsStayRemoved()
    {
        ImageRecordList database;
        fill(database);
        // Puts the records into storage too, so that they could come back if the later
        // announcement made the database read it again.
        QVERIFY(database.write());
        Dialog dialog(database);
        dialog.files().selectAll();
        QVERIFY(!dialog.offers("Change File"));
        ModalScript script;
        script.then<QuestionDialog>(press("Ok"));
        dialog.click("Remove");
        dialog.click("Show scan lines");
        dialog.click("Apply");

        announceConfiguration();
        QCOMPARE(stored(database), "");
    }

    void changingTheFileReplacesNoOtherRecord()
    {
        ImageRecordList database;
        fill(database);
        Dialog dialog(database);
        ModalScript script;
        // Points b.png and then c.png at a.png, which already has a record. All three must survive
        // as versions of the same file.
        for (const int row : {1, 2}) {
            script.then<QFileDialog>([&](QFileDialog& files) {
                files.findChild<QLineEdit*>("fileNameEdit")->setText(homeFile("a.png"));
                // QFileDialog makes accept() protected, while the QDialog base has it public,
                // hence the cast.
                static_cast<QDialog&>(files).accept();
            });
            dialog.select(row);
            dialog.click("Change File");
        }
        // The list now differs from the database, so it can be reloaded, but no missing file is
        // left to clean.
        QVERIFY(dialog.offers("Reload") && !dialog.offers("Clean"));

        dialog.click("Ok");
        QCOMPARE(stored(database), "a.png, a.png (v2), a.png (v3)");
        // Versions count from 0 here, so 2 is the record shown as "(v3)". Its LogX flag proves
        // that it is the former c.png.
        QVERIFY(database.add(homeFile("a.png"), 2).hasFlag(ImageRecord::LogX));
    }

    void sortingByDateAppliesAtTheNextOpening()
    {
        ImageRecordList database;
        fill(database);
        Dialog first(database);
        first.click("Sort recent files by date");
        first.click("Ok");
        // The open dialog keeps its order after Ok. A new one lists the oldest record first, so
        // c.png leads and a.png comes last.
        QCOMPARE(first.listed(), "a.png, b.png, c.png");
        QCOMPARE(Dialog(database).listed(), "c.png, b.png, a.png");
    }
};

DRAVINOTE_TEST_MAIN(ConfigurationDialogTest)
#include "ConfigurationDialogTest.moc"
