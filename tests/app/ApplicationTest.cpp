/*
 * Drives a whole Application through its actions and compares what the window shows, what the
 * record list holds in memory and what the resource file contains. Dialogs are modal, so a test
 * first queues the answers in a ModalScript and then triggers the action that opens them. Records
 * are given and compared as short texts, which makes a lost marker or a wrong version visible as a
 * changed number. A second ImageRecordList on the same file plays another running instance, and
 * many tests depend on whether it is constructed before or after a write. Each test gets fresh
 * images, default options and a new script.
 */
#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "app/dialogs/ConfigurationDialog.h"
#include "app/dialogs/DuplicateImageDialog.h"
#include "app/dialogs/ImageRecordConfiguration.h"
#include "app/dialogs/ImportImageDialog.h"
#include "app/markers/RefPointListWidget.h"
#include "app/window/Handbook.h"
#include "app/window/MainWindow.h"
#include "app/window/RecentImagesMenu.h"
#include "digitizer/data/ImageRecordList.h"
#include "foundation/Debug.h"
#include "foundation/ErrorHandler.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "support/FullDisk.h"
#include "support/ModalScript.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"
#include "support/SettingControls.h"
#include "support/StoredRecords.h"
#include "widgets/dialogs/InformationDialog.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/dialogs/WarningDialog.h"
#include "widgets/views/TreeView.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>

#include <functional>
#include <thread>

#include <sys/stat.h>

namespace {

/// Records are written as "a.png 1 3": the image, the version and the number of markers.
QString describe(const ImageRecord& record)
{
    // Counts the markers of the first collection, so a record must have at least one collection,
    // even if that is empty.
    return QString("%1 %2 %3").arg(record.path().localName()).arg(record.version()).arg(record.collection()[0].size());
}

QStringList describe(const ImageRecord::List& records)
{
    QStringList lines;
    for (const ImageRecord& record : records)
        lines.append(describe(record));
    // Sorting as text makes comparisons independent of the order in the list. Expected lists have
    // to be in text order too: "<b>R&D.png" comes before "a.png", and version 0 before version 1.
    lines.sort();
    return lines;
}

/// The visible entries, with "-" for a separator.
QString entriesOf(const QMenu& menu)
{
    // Entries that are present but hidden are left out, and spaces around a text are trimmed, so a
    // result reads like "Clean|-|a.png".
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible())
            texts.append(action->isSeparator() ? "-" : action->text().trimmed());
    }
    return texts.join('|');
}

} // namespace

// Holds the application under test and the queue of expected dialogs. A test calls start() to
// store records and launch, or run() where it has prepared the resource file itself, and uses the
// will... helpers before the step that opens a dialog.
class ApplicationTest : public SandboxTest
{
    Q_OBJECT

    std::unique_ptr<Application> application_;
    std::unique_ptr<ModalScript> script_;

    void init() override
    {
        // The sandbox has to exist before options are installed and images are saved into it. The
        // third image has markup and an ampersand in its name, for the tests that show file names
        // in menus and dialogs.
        SandboxTest::init();
        installDefaultOptions();
        script_ = std::make_unique<ModalScript>();
        for (const char* name : {"a.png", "b.png", "<b>R&D.png"})
            QVERIFY(QImage(20, 20, QImage::Format_RGB32).save(homeFile(name)));
    }

    void cleanup() override
    {
        // The result is read before the script is destroyed but verified last. A failing QVERIFY
        // returns at once, and would otherwise leave the application alive and the sandbox in
        // place for the next test.
        const bool allDialogsCame = script_->isDone();
        script_.reset();
        application_.reset();
        SandboxTest::cleanup();
        QVERIFY(allDialogsCame);
    }

    /// Each record is newer than the one before it.
    ImageRecord::List recordsFrom(const QStringList& descriptions) const
    {
        // Each description is "file version markers". The text "a.png 1 2" gives version 1 of
        // a.png with markers at x = 0 and x = 1. Three fields are required, since they are read by
        // index.
        ImageRecord::List records;
        for (const QString& description : descriptions) {
            const QStringList fields = description.split(' ');
            RefPoint::List markers;
            for (int x = 0; x < fields[2].toInt(); ++x)
                markers.append(RefPoint(QPointF(x, 1), QPointF()));

            ImageRecord record(homeFile(fields[0]), fields[1].toInt());
            record.setCollection({markers});
            // The first record gets time 1000, the second 1001 and so on. The last one in the list
            // is therefore the newest, which decides the image shown at the start and the order by
            // date.
            record.file().setTime(TimeStamp(1000 + records.size()));
            records.append(record);
        }
        return records;
    }

    // Makes an import file from the same short texts. Its name is the same for each call, so a
    // test that needs two different files must use or read the first before it makes the second.
    File recordFile(const QStringList& descriptions) const
    {
        QDomDocument document;
        document.appendChild(recordsFrom(descriptions).domElement(document));
        return makeFile("records.xml", document.toByteArray());
    }

    void start(const QStringList& stored, const QStringList& arguments = {})
    {
        // The records go to the file through a list of their own, before the application exists,
        // so the application meets them as the leftovers of an earlier session.
        ImageRecordList database;
        database.set(recordsFrom(stored));
        QVERIFY(database.write());
        run(arguments);
    }

    /// With the resource file as it is.
    void run(const QStringList& arguments)
    {
        application_ =
            std::make_unique<Application>(CommandLineArguments(QStringList{"dravinote", "--no-server"} + arguments));
        // The singleton has to know the application before initApplicationManager() runs, since
        // start-up may already open windows and dialogs.
        Singleton::get().setApplication(application_.get());
        QVERIFY(application_->initApplicationManager());
    }

    // Needs a main window, so it can be used only after start() or run() has got through.
    MainWindow& window() const { return *application_->mainWindow(); }
    QString shown() const { return describe(window().imageRecord()); }
    // What the application's own list holds. It can differ from the window, whose latest changes
    // get into the list with a save, and from the file.
    QStringList inMemory() const { return describe(application_->recordList()->records()); }
    // Constructs a new list for each call, so the result comes from the resource file and not from
    // the application's memory.
    static QStringList onDisk() { return describe(ImageRecordList().records()); }
    // Makes an unsaved change that can be recognised by its count: "a.png 0 1" is shown as "a.png
    // 0 2" afterwards, while list and file still say 1.
    void addMarker() const { window().refPointListWidget().add(RefPoint(QPointF(15, 15), QPointF())); }

    /// An empty file cancels.
    void willPick(const QString& file, const QString& proposed = QString())
    {
        // The values are captured by copy because the step runs later, when the dialog opens and
        // this helper has long returned.
        script_->then<QFileDialog>([=](QFileDialog& dialog) {
            if (!proposed.isEmpty())
                QCOMPARE(dialog.selectedFiles(), QStringList{proposed});
            if (file.isEmpty())
                return;
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(file);
            // QFileDialog::accept() is protected, but the function it overrides is public in
            // QDialog. The call through the base still reaches QFileDialog's version, as accept()
            // is virtual.
            static_cast<QDialog&>(dialog).accept();
        });
    }

    /// An empty text accepts what is selected. The offer lists the buttons' first two words, the selected one in
    /// brackets. What happens `meanwhile` happens while the dialog is open.
    template <typename Dialog>
    void willChoose(const QString& text, const QString& offer, const std::function<void()>& meanwhile = {})
    {
        // The interference runs first, so the buttons are read and clicked after another instance
        // has changed the file, but in a dialog that was built before that.
        script_->then<Dialog>([=](Dialog& dialog) {
            if (meanwhile)
                meanwhile();
            QStringList offered;
            QRadioButton* wanted = nullptr;
            for (auto* button : dialog.template findChildren<QRadioButton*>()) {
                // Two words are enough to tell the buttons apart: "Open existing data" becomes
                // "Open existing". The expected offer and the wanted text must use this short
                // form.
                const QString words = button->text().section(' ', 0, 1);
                if (button->isVisible())
                    offered.append(button->isChecked() ? '[' + words + ']' : words);
                if (words == text)
                    wanted = button;
            }
            QCOMPARE(offered.join('|'), offer);
            if (wanted)
                wanted->click();
            dialog.okButton()->click();
        });
    }

    void willAnswer(const QString& question, bool yes)
    {
        // The question must match completely, so a changed file name or wording fails here, before
        // the answer is given.
        script_->then<QuestionDialog>([=](QuestionDialog& dialog) {
            QCOMPARE(dialog.text(), question);
            (yes ? dialog.okButton() : dialog.cancelButton())->click();
        });
    }

    void willBeWarned(const QString& file, const QString& cause)
    {
        // Only fragments are compared, the file and the cause, because the cause may be a text
        // from the system that differs between platforms.
        script_->then<WarningDialog>([=](WarningDialog& dialog) {
            QVERIFY2(dialog.text().contains(file) && dialog.text().contains(cause), qPrintable(dialog.text()));
        });
    }

private slots:
    void defaultsAreNotWrittenAndTheFileOverridesThem()
    {
        Options& options = XmlOptions::get();
        QCOMPARE(options.get<QColor>(Setting::POINT_COLOR), QColor("#ff8c00"));
        QCOMPARE(options.text(Setting::RC_FILE), homeFile(".dravinoterc"));
        // Writes one changed option, and the default of another must stay out of the file. Then
        // PEN_SIZE becomes 5 in memory without a write, and loading again brings back 17 from the
        // file and the default 2.
        options.set(Setting::POINT_SIZE, 17);
        QVERIFY(XmlOptions::write());
        QVERIFY(!contentOf(XmlOptions::file()).contains("PEN_SIZE"));

        options.set(Setting::PEN_SIZE, 5);
        loadOptions();
        QCOMPARE(options.get<int>(Setting::POINT_SIZE), 17);
        QCOMPARE(options.get<int>(Setting::PEN_SIZE), 2);
    }

    void theFirstImage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shown");
        // The stored times are 1000 for b.png, 1001 and 1002 for the versions of a.png and 1003
        // for gone.png. The newest has no image, so version 1 of a.png is next in line.
        QTest::newRow("the newest that exists") << QStringList{} << "a.png 1 2";
        QTest::newRow("version 0 of the first argument") << QStringList{"a.png", "b.png"} << "a.png 0 1";
    }

    void theFirstImage()
    {
        QFETCH(QStringList, arguments);
        start({"b.png 0 4", "a.png 0 1", "a.png 1 2", "gone.png 0 3"}, arguments);
        // The column is compared by QTEST and not fetched, because a local variable named "shown"
        // would hide the member function of that name. Other tests here do the same.
        QTEST(shown(), "shown");
        // The short text holds just the local name, so the full path is checked separately.
        QCOMPARE(window().imageRecord().path(), homeFile("a.png"));
    }

    void anEmptyWindowHasNothingToSaveReloadOrExport()
    {
        // Queued before start(), since a window that finds no image to show asks for one during
        // start-up. The empty text cancels that dialog and leaves the window without a record.
        willPick("");
        start({"gone.png 0 1"});
        for (QAction* action : {application_->saveAction(), application_->reloadAction(), application_->exportAction()})
            action->trigger();
        QVERIFY(!window().hasImageRecord());
        // The record of the missing image stays in the list. None of the three actions may drop it
        // or store an empty record beside it.
        QCOMPARE(inMemory(), QStringList{"gone.png 0 1"});
    }

    void openSavesFirstAndAsksAboutStoredData()
    {
        // Version 0 of b.png is shown because it is an argument, although a.png is newer. The gap
        // in the versions of b.png, which has 0, 1 and 3, matters for the later steps.
        start({"b.png 0 1", "b.png 1 2", "b.png 3 4", "a.png 1 5"}, {"b.png"});
        addMarker();

        willPick(homeFile("a.png"), homeFile("b.png"));
        application_->openAction()->trigger();
        // No question comes here: a.png has version 1 but no version 0, so it opens as an empty
        // version 0. The marker added to b.png has reached the file on the way.
        QCOMPARE(shown(), "a.png 0 0");
        QVERIFY(onDisk().contains("b.png 0 2"));

        willPick(homeFile("b.png"));
        script_->then<DuplicateImageDialog>([](QDialog& dialog) { dialog.reject(); });
        application_->openAction()->trigger();
        QCOMPARE(shown(), "a.png 0 0");
        // A rejected dialog must not leave a remembered choice, or the next one would open with a
        // different button selected.
        QVERIFY(!XmlOptions::get().contains(Setting::DUPLICATION_MODE));

        willPick(homeFile("b.png"));
        willChoose<DuplicateImageDialog>("", "[Open existing]|Create a");
        application_->openAction()->trigger();
        // Of the versions 0, 1 and 3, existing data means 1, the last one before the gap.
        QCOMPARE(shown(), "b.png 1 2");

        willPick(homeFile("b.png"));
        willChoose<DuplicateImageDialog>("Create a", "[Open existing]|Create a");
        application_->openAction()->trigger();
        // The new data set fills the gap at 2. The next one, below, finds 0 to 3 taken and gets 4.
        QCOMPARE(shown(), "b.png 2 0");

        willPick(homeFile("b.png"));
        // The button clicked last time is now selected, so accepting the dialog as it is creates
        // another data set.
        willChoose<DuplicateImageDialog>("", "Open existing|[Create a]");
        application_->openAction()->trigger();
        QCOMPARE(shown(), "b.png 4 0");
    }

    void reloadBringsBackTheVersionThatIsShown()
    {
        start({"a.png 0 1", "a.png 1 3"});
        addMarker();
        // The refusal has to come first, because an accepted reload discards the marker. Version 1
        // goes from 3 to 4 markers, stays at 4 after "no" and returns to 3 after "yes", without
        // falling back to version 0.
        for (const bool yes : {false, true}) {
            willAnswer("Discard changes to 'a.png' ?", yes);
            application_->reloadAction()->trigger();
            QCOMPARE(shown(), yes ? "a.png 1 3" : "a.png 1 4");
        }
    }

    void aRecordKeepsItsDataWhenItsImageDoesNotLoad()
    {
        makeFile("broken.png", "not an image");
        // The notice about the image comes up during start(), so its step must be queued before.
        // It does nothing but expect the dialog.
        script_->then<InformationDialog>([](QDialog&) {});
        start({"broken.png 0 3"});
        // The window could not show the three markers. A save that took its empty state for the
        // record would store 0 in their place.
        application_->saveAction()->trigger();
        QCOMPARE(onDisk(), QStringList{"broken.png 0 3"});
    }

    void failedWritesAreToldAndLoseNothing()
    {
        start({"a.png 0 1"});
        addMarker();
        {
            const FullDisk fullDisk;
            // The cause is taken from a real failed write under the same condition, so no system
            // message has to be spelled out here.
            const QString cause = homeFile("probe").write(QByteArray(100, 'x')).cause();
            QVERIFY(!cause.isEmpty());

            willBeWarned(XmlOptions::file(), cause);
            application_->saveAction()->trigger();

            willPick(homeFile("out.xml"));
            willBeWarned(homeFile("out.xml"), cause);
            application_->exportAction()->trigger();

            willBeWarned(XmlOptions::file(), cause);
            // Opening another image saves the current one first. That write fails and is told, yet
            // b.png is opened, and the changed a.png has to survive in memory.
            application_->open(ImageRecord(homeFile("b.png")));
        }
        QCOMPARE(shown(), "b.png 0 0");
        QCOMPARE(onDisk(), QStringList{"a.png 0 1"});

        // The block above has ended and with it the full disk. One save now stores both records,
        // with the marker of a.png that three failed attempts did not lose.
        application_->saveAction()->trigger();
        QCOMPARE(onDisk(), QStringList({"a.png 0 2", "b.png 0 0"}));
    }

    void aQuitThatCannotWriteLetsTheUserStay_data()
    {
        QTest::addColumn<bool>("quitAnyway");
        QTest::newRow("stay") << false;
        QTest::newRow("quit anyway") << true;
    }

    void aQuitThatCannotWriteLetsTheUserStay()
    {
        QFETCH(bool, quitAnyway);
        start({"a.png 0 1"});
        addMarker();
        {
            const FullDisk fullDisk;
            const QString cause = homeFile("probe").write(QByteArray(100, 'x')).cause();
            // Captures by reference are fine here, since the dialog opens inside trigger() below,
            // while the variables of this block still exist.
            script_->then<WarningDialog>([&](WarningDialog& dialog) {
                QVERIFY2(dialog.text().contains(XmlOptions::file()) && dialog.text().contains(cause),
                         qPrintable(dialog.text()));
                // The window must still be there when the question comes, because "Stay" returns
                // to it. That button is the default, so a hasty Enter loses nothing.
                QVERIFY(window().isVisible());
                QCOMPARE(dialog.cancelButton()->text(), "Stay");
                QVERIFY(dialog.cancelButton()->isDefault());
                (quitAnyway ? dialog.okButton() : dialog.cancelButton())->click();
            });
            application_->quitAction()->trigger();
        }
        // Checked here and not just in cleanup(), since the steps below make sense only if the
        // warning came up and was answered.
        QVERIFY(script_->isDone());

        if (quitAnyway) {
            application_->exec();
            // The disk has space again by now. The false result and the old count on disk show
            // that a loss the user accepted is still reported and not quietly written later.
            QVERIFY(!application_->shutDown());
            QCOMPARE(onDisk(), QStringList{"a.png 0 1"});
            return;
        }

        // The next quit finds the disk repaired, and writes the records once, before the settings.
        QCOMPARE(shown(), "a.png 0 2");
        // The traces that are counted below appear at this level. It is set back before the
        // comparisons, because a failing one returns from the test and would leave tracing on for
        // the others.
        Debug::setLevel(1);
        OutputCapture output;
        application_->quitAction()->trigger();
        application_->exec();
        QVERIFY(application_->shutDown());
        Debug::setLevel(0);
        const QString traces = output.finish();
        QCOMPARE(traces.count("ImageRecordList::write"), 1);
        QCOMPARE(traces.count("XmlOptions::write."), 1);
        QVERIFY(traces.indexOf("ImageRecordList::write") < traces.indexOf("XmlOptions::write."));
        QCOMPARE(onDisk(), QStringList{"a.png 0 2"});
    }

    void aQuitThatNobodyAskedForTellsAFailureOnStandardError_data()
    {
        QTest::addColumn<bool>("byQt");
        QTest::newRow("a signal or a successor") << false;
        QTest::newRow("Qt, as at the end of the session") << true;
    }

    void aQuitThatNobodyAskedForTellsAFailureOnStandardError()
    {
        QFETCH(bool, byQt);
        start({"a.png 0 1"});
        addMarker();

        // Unlike missing permissions, a directory is in the way of root too.
        QVERIFY(XmlOptions::file().remove());
        makeFile(".dravinoterc/in the way");
        // Capturing starts before the quit, so a message is caught whether it comes at once or
        // from the event loop. No dialog is queued in the script, as nobody is there to answer it.
        OutputCapture errors(stderr);
        if (byQt)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        else
            application_->quit();
        application_->exec();
        QVERIFY(!application_->shutDown());
        const QString said = errors.finish();
        // Exactly one message is wanted. Both quit() and the later shutdown might try to write,
        // and the failure must not be told for each.
        QVERIFY2(said.count("unable to save to " + XmlOptions::file()) == 1, qPrintable(said));
    }

    void aLostDisplayLeavesTheRecordsWritten_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("the connection's error")
            << QByteArray("The X11 connection broke (error 1). Did the X11 server die?");
        QTest::newRow("the library's input error") << QByteArray("The X11 connection broke: I/O error (code 1)");
    }

    void aLostDisplayLeavesTheRecordsWritten()
    {
        QFETCH(QByteArray, message);
        start({"a.png 0 1"});
        addMarker();
        OutputCapture errors(stderr);
        // A warning from the same source that does not speak of a broken connection must not start
        // the emergency write.
        ErrorHandler::Throw(QtWarningMsg, "QXcbConnection: some other trouble");

        // Only the GUI thread may write, and another thread's message leaves the handler to it.
        std::thread([&] { ErrorHandler::Throw(QtWarningMsg, message.constData()); }).join();
        // Covers both messages so far. The thread has been joined, so a write from it would be
        // visible by now.
        QCOMPARE(onDisk(), QStringList{"a.png 0 1"});

        // The platform says this, and then ends the process.
        ErrorHandler::Throw(QtWarningMsg, message.constData());
        // No save was triggered: the message alone, on the GUI thread, made the handler write the
        // marker. It also shows that the earlier message from the other thread did not use up the
        // handler's one chance.
        QCOMPARE(onDisk(), QStringList{"a.png 0 2"});
        QVERIFY(errors.finish().contains("warning: The X11 connection broke"));
    }

    void exitStoresWhatIsShown()
    {
        start({"a.png 0 1"});
        addMarker();
        // Queued, so the action runs inside the event loop that exec() starts, as a click in the
        // menu would.
        QMetaObject::invokeMethod(application_->quitAction(), &QAction::trigger, Qt::QueuedConnection);
        application_->exec();
        QVERIFY(application_->shutDown());
        QCOMPARE(onDisk(), QStringList{"a.png 0 2"});
    }

    void whatIsShownIsWhatIsSaved()
    {
        const QByteArray records =
            handWrittenRecord(homeFile("b.png"), true) + handWrittenRecord(homeFile("a.png"), true);
        makeFile(".dravinoterc", "<Resources><ImageList>" + records + "</ImageList></Resources>");
        // Read before the application runs, since the quit rewrites the file. This record of b.png
        // is stored first and never gets to the window, as a.png is the argument.
        const RefPoint::List neverShown = storedRecords(XmlOptions::file()).at(0).shown().collection().first();

        run({homeFile("a.png")});
        const RefPoint::List shown = window().refPointListWidget().points();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].local().x(), 0.5);
        QCOMPARE(shown[0].local().y(), 0.5);
        QVERIFY(shown[0].errorY().isValid());
        QMetaObject::invokeMethod(application_->quitAction(), &QAction::trigger, Qt::QueuedConnection);
        application_->exec();
        QVERIFY(application_->shutDown());

        // Both records must come back, in their old order. The one that was not shown equals what
        // was read before the run, and the other equals the points that the window held, not just
        // in number but in each value that isIdentical() compares.
        const ImageRecord::List stored = storedRecords(XmlOptions::file());
        QCOMPARE(stored.size(), 2);
        QVERIFY(stored.at(0).collection().first().isIdentical(neverShown));
        QVERIFY(stored.at(1).collection().first().isIdentical(shown));
    }

    void anExportHoldsTheUnsavedWorkAndIsProposedForImport()
    {
        start({"a.png 0 1"});
        addMarker();
        const File exported = homeFile("a.xml");
        willPick(exported, exported);
        application_->exportAction()->trigger();
        // The export takes the marker from the window, but must not count as a save: the list
        // still has the record with one marker.
        QCOMPARE(inMemory(), QStringList{"a.png 0 1"});
        QVERIFY(contentOf(exported).startsWith("<ImageList>\n <Image "));

        // Replaces the shown record with an empty one, so the two markers seen below can come only
        // from the exported file.
        window().setImageRecord(ImageRecord(homeFile("a.png")));
        willPick(exported, exported);
        // The file holds the same image as the window, so "Replace existing" is not offered. No
        // button is in brackets, because no earlier import has left a choice.
        willChoose<ImportImageDialog>("Replace current", "Replace current|Import as");
        application_->importAction()->trigger();
        QCOMPARE(shown(), "a.png 0 2");
        QCOMPARE(XmlOptions::get().get<int>(Setting::IMPORT_MODE), 1);
        QCOMPARE(onDisk(), QStringList{"a.png 0 1"});
    }

    void importing_data()
    {
        // The columns are the records beside a.png, the record in the file, the remembered choice,
        // the buttons expected, the one to click, and the results. A last mode of 0 selects no
        // button; 2 selects "Replace existing".
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("imported");
        QTest::addColumn<int>("lastMode");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("stored");

        using List = QStringList;
        const List two{"b.png 0 3", "b.png 1 4"};
        const QString all = "Replace current|Replace existing|Import as";
        // The version in the imported file does not matter. Version 1 of b.png with 9 markers
        // takes the place of the shown a.png 0, and both stored versions of b.png stay.
        QTest::newRow("replace current") << two << "b.png 1 9" << 0 << all << "Replace current"
                                         << "a.png 0 9" << List{"a.png 0 9"} + two;
        // The file says version 0, but the newest stored one, version 1, is replaced: 4 markers
        // become 9. The empty choice accepts the button that the last mode selected.
        QTest::newRow("replace existing, as last time")
            << two << "b.png 0 9" << 2 << "Replace current|[Replace existing]|Import as"
            << ""
            << "b.png 1 9" << List{"a.png 0 2", "b.png 0 3", "b.png 1 9"};
        // With version 1 alone in store, the import lands in the unused version 0, and version 1
        // keeps its 4 markers.
        QTest::newRow("replace existing without version 0")
            << List{"b.png 1 4"} << "b.png 1 9" << 0 << all << "Replace existing"
            << "b.png 0 9" << List{"a.png 0 2", "b.png 0 9", "b.png 1 4"};
        QTest::newRow("new") << two << "b.png 0 9" << 0 << all << "Import as"
                             << "b.png 2 9" << List{"a.png 0 2"} + two + List{"b.png 2 9"};
        // The remembered choice is not among the buttons here, so none is selected. Accepting the
        // dialog like that adds a new version and overwrites nothing.
        QTest::newRow("same image, nothing selected") << List{} << "a.png 0 9" << 2 << "Replace current|Import as"
                                                      << ""
                                                      << "a.png 1 9" << List{"a.png 0 2", "a.png 1 9"};
    }

    void importing()
    {
        QFETCH(QStringList, others);
        QFETCH(QString, imported);
        QFETCH(int, lastMode);
        QFETCH(QString, offer);
        QFETCH(QString, choice);
        // The record of a.png comes last, which makes it the newest and so the one shown. The
        // marker then lets the rows see whether it was saved, as "a.png 0 2", before another
        // record took the window.
        start(others + QStringList{"a.png 0 1"});
        addMarker();
        XmlOptions::get().set(Setting::IMPORT_MODE, lastMode);

        willPick(recordFile({imported}));
        willChoose<ImportImageDialog>(choice, offer);
        application_->importAction()->trigger();
        QTEST(shown(), "shown");
        QTEST(inMemory(), "stored");
    }

    void aRecordWithoutItsImageCanOnlyReplaceWhatIsShown()
    {
        start({"a.png 0 1", "a.png 1 2"});
        // Here there is a yes-or-no question instead of the list of choices. The refusal is tried
        // first, while the two markers of version 1 are still in place; after "yes" that version
        // holds the 9 imported ones.
        for (const bool yes : {false, true}) {
            willPick(recordFile({"gone.png 0 9"}));
            willAnswer("Imported file '" + homeFile("gone.png") +
                           "' does not match the current file.Do you want to replace the current data anyway ?",
                       yes);
            application_->importAction()->trigger();
            QCOMPARE(shown(), yes ? "a.png 1 9" : "a.png 1 2");
        }
    }

    void anImportIntoAnEmptyWindowReplacesNothing()
    {
        // With its image moved away, the only record cannot be shown, so the window stays empty.
        // The image is put back before the import, which therefore finds both a file and a stored
        // version 0.
        QVERIFY(homeFile("a.png").rename(homeFile("away.png")));
        willPick("");
        start({"a.png 0 1"});
        QVERIFY(homeFile("away.png").rename(homeFile("a.png")));

        willPick(recordFile({"a.png 0 9"}));
        application_->importAction()->trigger();
        // With nothing shown there is nothing to replace, so no question is asked. The import
        // becomes version 1 beside the stored version 0, and is not in the list yet.
        QCOMPARE(shown(), "a.png 1 9");
        QCOMPARE(inMemory(), QStringList{"a.png 0 1"});

        willPick(homeFile("a.png"));
        willChoose<DuplicateImageDialog>("Create a", "[Open existing]|Create a");
        application_->openAction()->trigger();
        // Opening saves the imported record first. Version 1 is thus taken, and the new empty data
        // set gets 2.
        QCOMPARE(inMemory(), QStringList({"a.png 0 1", "a.png 1 9", "a.png 2 0"}));
    }

    void aBadImportIsToldAndChangesNothing()
    {
        start({"a.png 0 1"});
        const auto import = [this](const File& file, const QString& cause) {
            willPick(file);
            willBeWarned(file, cause);
            application_->importAction()->trigger();
        };
        import(makeFile("cut.xml", "<ImageList>\n<Image"), "at line 2");
        import(recordFile({}), "0 images");
        import(recordFile({"a.png 0 2", "b.png 0 3"}), "2 images");
        // A valid file with one image, so that each refusal below is due to the DOCTYPE in front
        // of it. A parser adds a default attribute to each Point that lacks it, which multiplies
        // the 20,000 characters.
        const QByteArray record = contentOf(recordFile({"b.png 0 9"}));
        import(makeFile("laughs.xml", "<!DOCTYPE ImageList [<!ENTITY e 'ha'>]>" + record), "declares an entity");
        import(makeFile("defaults.xml", "<!DOCTYPE ImageList [<!ATTLIST Point a CDATA '" +
                                            QByteArray("x").repeated(20'000) + "'>]>" + record),
               "would make it too large");
        // Opening a pipe for reading waits until someone writes to it. The import has to look at
        // the kind of file first, or this test would hang.
        QCOMPARE(::mkfifo("pipe", S_IRUSR | S_IWUSR), 0);
        import(homeFile("pipe"), "It is a pipe, not a file.");
        import(File("/dev/null"), "It is a device, not a file.");
        QCOMPARE(shown(), "a.png 0 1");
        QCOMPARE(inMemory(), QStringList{"a.png 0 1"});
    }

    void aResourceFileThatIsNoFileIsToldAndKept()
    {
        // The pipe stands where the resource file belongs, so start() cannot be used: it would
        // have to write there. Loading the options and starting must both get past it without
        // waiting for data.
        QCOMPARE(::mkfifo(QFile::encodeName(XmlOptions::file()).constData(), S_IRUSR | S_IWUSR), 0);
        loadOptions();
        run({homeFile("a.png")});
        addMarker();
        willBeWarned(XmlOptions::file(), "It is a pipe, not a file.");
        application_->saveAction()->trigger();
        QCOMPARE(shown(), "a.png 0 1");
        // The failed save must not have put a regular file in the place of the pipe.
        QVERIFY(!QFileInfo(XmlOptions::file()).isFile());
    }

    void whatIsShownIsWhatAnotherInstanceSaved_data()
    {
        // The columns are what the other instance saves, whether it does so while the dialog is
        // open, the command given here, its image, the button to click, and the results in window
        // and file.
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<bool>("whileAsked");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("stored");

        using List = QStringList;
        const List before{"a.png 0 1", "b.png 0 1"};
        const QString existing = "Open existing";
        const QString create = "Create a";
        const QString asNew = "Import as";
        const QString over = "Replace existing";
        QTest::newRow("recent") << "b.png 0 3" << false << "recent"
                                << "b.png" << QString() << "b.png 0 3" << List{"a.png 0 1", "b.png 0 3"};
        QTest::newRow("open") << "b.png 0 3" << false << "open"
                              << "b.png" << existing << "b.png 0 3" << List{"a.png 0 1", "b.png 0 3"};
        // Their version 1 arrived after this instance had read the file. Creating a data set from
        // the old list would give 1 again and collide; it has to be 2.
        QTest::newRow("open a new version")
            << "b.png 1 4" << false << "open"
            << "b.png" << create << "b.png 2 0" << before + List{"b.png 1 4", "b.png 2 0"};
        QTest::newRow("open a new version, theirs saved meanwhile")
            << "b.png 1 4" << true << "open"
            << "b.png" << create << "b.png 2 0" << before + List{"b.png 1 4", "b.png 2 0"};
        // The dialog was built when version 0 was the newest. The answer must be carried out on
        // the file as it is after the dialog, which gives their version 1 with 4 markers.
        QTest::newRow("open the newest, theirs saved meanwhile")
            << "b.png 1 4" << true << "open"
            << "b.png" << existing << "b.png 1 4" << before + List{"b.png 1 4"};
        // They changed the image shown here, and here it is unchanged. Leaving it must not write
        // the old single marker over their 3.
        QTest::newRow("open, theirs of what was shown")
            << "a.png 0 3" << false << "open"
            << "b.png" << create << "b.png 1 0" << List{"a.png 0 3", "b.png 0 1", "b.png 1 0"};
        QTest::newRow("import as new") << "b.png 1 4" << false << "import"
                                       << "b.png" << asNew << "b.png 2 9" << before + List{"b.png 1 4", "b.png 2 9"};
        QTest::newRow("import as new, theirs saved meanwhile")
            << "b.png 1 4" << true << "import"
            << "b.png" << asNew << "b.png 2 9" << before + List{"b.png 1 4", "b.png 2 9"};
        // Their version 1 is what gets replaced, as the user asked, and version 0 keeps its
        // marker.
        QTest::newRow("import over the newest") << "b.png 1 4" << false << "import"
                                                << "b.png" << over << "b.png 1 9" << before + List{"b.png 1 9"};
        // This instance knew no record of that image at all. Their save alone makes "Replace
        // existing" possible.
        QTest::newRow("import over the only one, theirs")
            << "<b>R&D.png 0 4" << false << "import"
            << "<b>R&D.png" << over << "<b>R&D.png 0 9" << List{"<b>R&D.png 0 9"} + before;
        // The open is cancelled, yet the reload after it must fetch their 3 markers and not the
        // one this instance began with.
        QTest::newRow("reload after an open that was let be")
            << "a.png 0 3" << false << "reload"
            << "b.png" << QString() << "a.png 0 3" << List{"a.png 0 3", "b.png 0 1"};
    }

    void whatIsShownIsWhatAnotherInstanceSaved()
    {
        QFETCH(QString, theirs);
        QFETCH(bool, whileAsked);
        QFETCH(QString, command);
        QFETCH(QString, image);
        QFETCH(QString, choice);
        start({"a.png 0 1", "b.png 0 1"}, {"a.png"});
        const std::function<void()> theyStore = [this, theirs] {
            // The list is constructed at the moment of the save, so it contains the file's present
            // records. It adds or replaces just the one record and leaves the others as they are.
            ImageRecordList other;
            other.add(recordsFrom({theirs}).front());
            QVERIFY(other.write());
        };
        // An empty function when they have saved already, which willChoose() skips.
        const std::function<void()> meanwhile = whileAsked ? theyStore : nullptr;
        if (!whileAsked)
            theyStore();

        if (command == "recent") {
            application_->open(ImageRecord(homeFile(image)));
        } else if (command == "open") {
            willPick(homeFile(image));
            willChoose<DuplicateImageDialog>(choice, "[Open existing]|Create a", meanwhile);
            application_->openAction()->trigger();
        } else if (command == "import") {
            willPick(recordFile({image + " 0 9"}));
            willChoose<ImportImageDialog>(choice, "Replace current|Replace existing|Import as", meanwhile);
            application_->importAction()->trigger();
        } else {
            willPick(homeFile(image));
            // The cancelled open comes first because it may already have read the file again; the
            // reload has to work after that as well.
            script_->then<DuplicateImageDialog>([](QDialog& dialog) { dialog.reject(); });
            application_->openAction()->trigger();
            willAnswer("Discard changes to 'a.png' ?", true);
            application_->reloadAction()->trigger();
        }
        QTEST(shown(), "shown");

        // Nothing is saved over their work.
        application_->saveAction()->trigger();
        QTEST(onDisk(), "stored");
    }

    void aShownRecordIsWrittenUnlessAnotherInstanceRemovedIt_data()
    {
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("stored");
        // An unchanged record that someone removed on purpose stays removed. One with new work is
        // written again, so the work is not lost.
        QTest::newRow("removed, left as it was") << "removed" << false << QStringList{"b.png 0 1"};
        QTest::newRow("removed, changed") << "removed" << true << QStringList{"a.png 0 2", "b.png 0 1"};
        // With DB_SIZE 2, the other's new record leaves the shown one out of the file, which holds the newest two.
        QTest::newRow("trimmed, left as it was") << "trimmed" << false << QStringList{"a.png 0 1", "c.png 0 1"};
        QTest::newRow("trimmed, changed") << "trimmed" << true << QStringList{"a.png 0 2", "c.png 0 1"};
    }
    void aShownRecordIsWrittenUnlessAnotherInstanceRemovedIt()
    {
        QFETCH(QString, theirs);
        // Set before start(), so that the limit holds for each write of the test, by this instance
        // and by the other.
        XmlOptions::get().set(Setting::DB_SIZE, theirs == "trimmed" ? 2 : 0);
        start({"a.png 0 1", "b.png 0 1"}, {"a.png"});
        ImageRecordList other;
        if (theirs == "removed") {
            other.remove(homeFile("a.png"), 0);
        } else {
            QVERIFY(QImage(20, 20, QImage::Format_RGB32).save(homeFile("c.png")));
            ImageRecord opened = recordsFrom({"c.png 0 1"}).front();
            // The helper would give time 1000, no newer than the shown a.png. With the present
            // time c.png is the newest, and with a limit of 2 the oldest record, a.png, drops out.
            opened.file().setTime(TimeStamp::now());
            other.add(opened);
        }
        QVERIFY(other.write());
        // Makes sure that the shown record has really left the file, for otherwise the results
        // below would prove nothing.
        QVERIFY(!onDisk().contains("a.png 0 1"));

        if (QFETCH(bool, changed); changed)
            addMarker();
        QMetaObject::invokeMethod(application_->quitAction(), &QAction::trigger, Qt::QueuedConnection);
        application_->exec();
        QVERIFY(application_->shutDown());
        QTEST(onDisk(), "stored");
    }

    void aNewDataSetMadeByTwoInstancesIsKeptTwice_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("stored");
        // Both instances make a version 1. Whichever stores it first keeps the number, and the
        // other moves to 2. With "open" this instance is first, with "import" the other is.
        const QStringList before{"a.png 0 1", "b.png 0 1"};
        // Open writes the new data set with the record that it leaves, and so before the other instance does.
        QTest::newRow("open a new version") << "open"
                                            << "b.png 1 1" << before + QStringList{"b.png 1 1", "b.png 2 4"};
        // The import is still unsaved when the other one stores its 4 markers as version 1. The
        // save here finds the number taken and moves the 9 imported markers and the added one to
        // version 2.
        QTest::newRow("import as new") << "import"
                                       << "b.png 2 10" << before + QStringList{"b.png 1 4", "b.png 2 10"};
    }
    void aNewDataSetMadeByTwoInstancesIsKeptTwice()
    {
        QFETCH(QString, command);
        start({"a.png 0 1", "b.png 0 1"}, {"a.png"});
        // Constructed before the command, so this list does not know the version 1 that the
        // command makes, like an instance that read the file earlier.
        ImageRecordList other;
        if (command == "open") {
            willPick(homeFile("b.png"));
            willChoose<DuplicateImageDialog>("Create a", "[Open existing]|Create a");
            application_->openAction()->trigger();
        } else {
            willPick(recordFile({"b.png 0 9"}));
            willChoose<ImportImageDialog>("Import as", "Replace current|Replace existing|Import as");
            application_->importAction()->trigger();
        }
        QCOMPARE(window().imageRecord().version(), 1);

        // Another instance makes its version 1 of the image as well, and stores it.
        other.add(recordsFrom({"b.png 1 4"}).front());
        QVERIFY(other.write());

        addMarker();
        application_->saveAction()->trigger();
        QTEST(shown(), "shown");
        QTEST(onDisk(), "stored");

        // The quit writes once more. Having moved to another version, the record must now be
        // recognised as stored, and not be added a third time.
        QMetaObject::invokeMethod(application_->quitAction(), &QAction::trigger, Qt::QueuedConnection);
        application_->exec();
        QVERIFY(application_->shutDown());
        QTEST(onDisk(), "stored");
    }

    /// Another instance holds version 0 of a.png, with unsaved work, when that version leaves the file. What this
    /// instance makes of the image after that gets a data set that the other's save does not take the place of.
    void whatIsMadeAfterARemovalKeepsApartFromAnothersData_data()
    {
        // The columns are the command, who removes version 0, and the data set expected from this
        // instance. Version 1 is stored and version 0 is still held elsewhere, so the new one has
        // to be 2.
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("byAnother");
        QTest::addColumn<QString>("made");
        QTest::newRow("open, removed here") << "open" << false << "a.png 2 1";
        QTest::newRow("open, removed by another") << "open" << true << "a.png 2 1";
        // The menu lists what this instance held when it last read the file.
        QTest::newRow("recent, removed by another") << "recent" << true << "a.png 2 1";
        // Reload starts with version 0 of a.png in the window, the very one that was removed. It
        // must not bring that number back, so the window gets an empty version 2, and the marker
        // makes it 1.
        QTest::newRow("reload, removed by another") << "reload" << true << "a.png 2 1";
        // Nothing stored is replaced in spite of the choice: version 1 keeps its 2 markers, and
        // the 9 imported ones plus the added one form version 2.
        QTest::newRow("import over the newest, removed here") << "import" << false << "a.png 2 10";
        QTest::newRow("import over the newest, removed by another") << "import" << true << "a.png 2 10";
    }
    void whatIsMadeAfterARemovalKeepsApartFromAnothersData()
    {
        QFETCH(QString, command);
        QFETCH(bool, byAnother);
        start({"a.png 0 1", "a.png 1 2", "b.png 0 1"}, {command == "reload" ? "a.png" : "b.png"});
        // This list is filled before the removal and written near the end. In between it is the
        // instance with unsaved work on version 0.
        ImageRecordList other;
        other.add(recordsFrom({"a.png 0 7"}).front());
        ImageRecordList elsewhere;
        // Refers to a separate list or to the application's own one, so the same lines act as a
        // removal by another instance or by this one.
        ImageRecordList& removing = byAnother ? elsewhere : *application_->recordList();
        removing.remove(homeFile("a.png"), 0);
        QVERIFY(removing.write());

        if (command == "open") {
            willPick(homeFile("a.png"));
            willChoose<DuplicateImageDialog>("Create a", "[Open existing]|Create a");
            application_->openAction()->trigger();
        } else if (command == "recent") {
            application_->open(ImageRecord(homeFile("a.png")));
        } else if (command == "reload") {
            willAnswer("Discard changes to 'a.png' ?", true);
            application_->reloadAction()->trigger();
        } else {
            willPick(recordFile({"a.png 0 9"}));
            willChoose<ImportImageDialog>("Replace existing", "Replace current|Replace existing|Import as");
            application_->importAction()->trigger();
        }
        addMarker();
        application_->saveAction()->trigger();
        QVERIFY(other.write());
        // The second save comes after the other instance has put version 0 back. It must leave
        // those 7 markers alone and must not renumber the record shown here.
        application_->saveAction()->trigger();
        QFETCH(QString, made);
        QStringList stored{"a.png 0 7", "a.png 1 2", "b.png 0 1", made};
        stored.sort();
        QCOMPARE(onDisk().join(", "), stored.join(", "));
        QCOMPARE(shown(), made);
    }

    /// Once the image has a data set again, Open asks, as where it has version 0, instead of making one more each time.
    void anImageWhoseVersion0WasRemovedIsOpenedAgainAsStored()
    {
        start({"a.png 0 1", "b.png 0 1"}, {"b.png"});
        application_->recordList()->remove(homeFile("a.png"), 0);
        QVERIFY(application_->recordList()->write());
        willPick(homeFile("a.png"));
        application_->openAction()->trigger();
        // No question is queued, because no data set of a.png is left to offer. The new one gets 1
        // and not the removed 0.
        QCOMPARE(shown(), "a.png 1 0");
        addMarker();
        application_->saveAction()->trigger();

        willPick(homeFile("a.png"));
        willChoose<DuplicateImageDialog>("", "[Open existing]|Create a");
        application_->openAction()->trigger();
        QCOMPARE(shown(), "a.png 1 1");
        application_->saveAction()->trigger();
        // One record of a.png is left after two opens and two saves, so opening the stored one did
        // not create a copy.
        QCOMPARE(onDisk(), QStringList({"a.png 1 1", "b.png 0 1"}));
    }

    /// Where another instance removed the data sets that the question offered while it was open, "Open existing data"
    /// finds none, and the image gets a new one rather than the removed version 0.
    void openExistingDataThatAnotherRemovedMeanwhileMakesANewDataSet()
    {
        start({"a.png 0 1", "a.png 1 2", "b.png 0 1"}, {"b.png"});
        application_->recordList()->remove(homeFile("a.png"), 0);
        QVERIFY(application_->recordList()->write());
        // Constructed after version 0 has gone, so its write removes version 1 and does not bring
        // 0 back.
        ImageRecordList other;
        willPick(homeFile("a.png"));
        willChoose<DuplicateImageDialog>("", "[Open existing]|Create a", [&other, this] {
            other.remove(homeFile("a.png"), 1);
            QVERIFY(other.write());
        });
        application_->openAction()->trigger();
        // Both 0 and 1 have been in use, so the next number is 2, and no markers of a removed set
        // reappear.
        QCOMPARE(shown(), "a.png 2 0");
    }

    void aNewEmptyDataSetIsEmpty_data()
    {
        QTest::addColumn<bool>("ownUnsaved");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("stored");
        const QStringList before{"a.png 0 1", "b.png 0 1", "b.png 1 4"};
        // The other's 4 markers become version 1. The data set created here is 2, and the one
        // marker in it comes from this test, which shows that it began empty.
        QTest::newRow("another's saved while the save waited")
            << false << "b.png 2 0" << before + QStringList{"b.png 2 1"};
        // Here an unsaved import with 9 markers is version 1 when the other stores its own version
        // 1. The new empty set is 2 and the import moves on to 3, so three sets of work stay
        // apart.
        QTest::newRow("with an unsaved one of its own")
            << true << "b.png 2 0" << before + QStringList{"b.png 2 1", "b.png 3 9"};
    }
    void aNewEmptyDataSetIsEmpty()
    {
        start({"a.png 0 1", "b.png 0 1"}, {"b.png"});
        if (QFETCH(bool, ownUnsaved); ownUnsaved) {
            willPick(recordFile({"b.png 0 9"}));
            willChoose<ImportImageDialog>("Import as", "Replace current|Import as");
            application_->importAction()->trigger();
            QCOMPARE(shown(), "b.png 1 9");
        }

        // The save before the new data set fails, and another instance saves its version 1 meanwhile.
        const QString lock = XmlOptions::file() + ".lock";
        willPick(homeFile("b.png"));
        willChoose<DuplicateImageDialog>("Create a", "Open existing|[Create a]",
                                         [lock] { QVERIFY(QFile::link("nowhere", lock)); });
        script_->then<WarningDialog>([this, lock](WarningDialog&) {
            // The lock must go first, or the other instance could not write either. After this
            // handler the file is writable again and has a version 1 that the waiting command has
            // not seen.
            QVERIFY(QFile::remove(lock));
            ImageRecordList other;
            other.add(recordsFrom({"b.png 1 4"}).front());
            QVERIFY(other.write());
        });
        // Makes "Create a" the selected button, as the queued offer expects. It comes after the
        // import above, and before the action that opens the dialog.
        XmlOptions::get().set(Setting::DUPLICATION_MODE, DuplicateImageDialog::CreateNew);
        application_->openAction()->trigger();
        QTEST(shown(), "shown");

        addMarker();
        application_->saveAction()->trigger();
        QTEST(onDisk(), "stored");
    }

    void aRecordPointedAtAnotherImageKeepsApartFromAnothersRecordOfIt_data()
    {
        QTest::addColumn<bool>("whileOpen");
        QTest::newRow("theirs saved before the dialog opened") << false;
        QTest::newRow("theirs saved while it was open") << true;
    }
    void aRecordPointedAtAnotherImageKeepsApartFromAnothersRecordOfIt()
    {
        QFETCH(bool, whileOpen);
        QVERIFY(QImage(20, 20, QImage::Format_RGB32).save(homeFile("c.png")));
        start({"a.png 0 2", "b.png 0 1"}, {"b.png"});
        // Their record of c.png has 4 markers. The record of a.png with 2 markers is then pointed
        // at c.png, where version 0 is taken, so it has to become "c.png 1 2".
        const auto theyStore = [this] {
            ImageRecordList other;
            other.add(recordsFrom({"c.png 0 4"}).front());
            QVERIFY(other.write());
        };
        if (!whileOpen)
            theyStore();

        script_->then<ConfigurationDialog>([&](ConfigurationDialog& dialog) {
            if (whileOpen)
                theyStore();
            auto& files = *dialog.findChild<ImageRecordConfiguration*>()->findChild<TreeView*>();
            // By default match() stops at the first hit, so a size of 1 means that the row was
            // found. That is checked before front() is used.
            const QModelIndexList rows = files.model()->match(files.model()->index(0, 0), Qt::DisplayRole, "a.png");
            QCOMPARE(rows.size(), 1);
            files.setCurrentIndex(rows.front());
            SettingControls::button(dialog, "Change File").click();
            SettingControls::button(dialog, "Ok").click();
        });
        // Queued second because the steps run in order: the file dialog opens from the click on
        // "Change File", while the step of the configuration dialog is still running.
        willPick(homeFile("c.png"));
        application_->configurationAction()->trigger();
        application_->saveAction()->trigger();
        QCOMPARE(onDisk(), QStringList({"b.png 0 1", "c.png 0 4", "c.png 1 2"}));
    }

    void fileNamesAreNotTakenForMarkup()
    {
        // The image need not exist for this, as just the text of the question is looked at. With
        // Qt's automatic format, the tag in the name could turn the label into rich text and
        // vanish from view.
        const DuplicateImageDialog dialog(nullptr, homeFile("<i>R&D.png"));
        const auto* label = dialog.findChild<QLabel*>();
        QVERIFY(label->text().contains("'<i>R&D.png'"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void theConfigurationDialogReachesEveryComponent()
    {
        start({"a.png 0 1"});
        QSignalSpy saving(application_.get(), &Application::saveConfiguration);
        QSignalSpy changed(application_.get(), &Application::configurationChanged);
        script_->then<ConfigurationDialog>([&](ConfigurationDialog& dialog) {
            // The application asks for the settings to be saved before the dialog is open, so the
            // signal has been counted by the time this step runs.
            QCOMPARE(saving.size(), 1);
            // Signals from before the dialog do not count here. What matters is that one signal
            // from the dialog gives exactly one from the application.
            changed.clear();
            emit dialog.configurationChanged();
            QCOMPARE(changed.size(), 1);
        });
        application_->configurationAction()->trigger();
    }

    void theMenuBarHoldsEveryCommand()
    {
        start({"a.png 0 1"});
        QStringList menus;
        // Mnemonic marks are removed, so a changed shortcut letter does not break the comparison,
        // while a moved, missing or additional visible entry does.
        for (const QAction* action : window().menuBar()->actions())
            menus.append(action->text() + ": " + entriesOf(*QMenu::menuInAction(action)).remove('&'));

        QCOMPARE(menus, QStringList({"File: Open|Open Recent|Save|Reload|-|Print Markers|-|Import|Export|-|Exit",
                                     "Edit: Undo|Redo|-|Zoom In|Zoom Out|-|Add Default Statistical Errors|"
                                     "Add Default Systematic Errors",
                                     "Settings: Show Reference Points|Show Inactive Markers|Show Scan Lines|-|"
                                     "Configure Dravinote...|Configure Marker Format for Printing...",
                                     "Help: Dravinote Handbook|-|About Dravinote|About Qt|-"}));
    }

    void recentImagesAreListedOpenedAndCleaned()
    {
        // In time order, from 1000 to 1003. The last one, a.png, is the newest and is shown, so
        // its entry has to be the checked one.
        start({"b.png 1 2", "<b>R&D.png 0 3", "b.png 0 1", "a.png 0 4"});
        RecentImagesMenu& menu = *window().findChild<RecentImagesMenu*>();
        // Emitting the signal makes the menu bring its entries up to date without appearing on
        // screen. The directory is cut from the texts, which leaves the names.
        const auto reopen = [&] {
            emit menu.aboutToShow();
            return entriesOf(menu).remove(homeFile("a.png").path() + '/');
        };

        // Sorted by name. Version 1 is written as "(v2)", and the ampersand is doubled, because a
        // single one would mark a shortcut letter. Index 0 is "Clean", 1 the separator, and 3 the
        // shown a.png.
        QCOMPARE(reopen(), "Clean|-|<b>R&&D.png|a.png|b.png|b.png (v2)");
        QVERIFY(menu.actions()[3]->isChecked());
        QVERIFY(!menu.actions()[0]->isEnabled());
        XmlOptions::get().set(Setting::SORT_FILES_BY_DATE, true);
        // By date the oldest comes first, so index 2 is now version 1 of b.png, which the next
        // step opens.
        QCOMPARE(reopen(), "Clean|-|b.png (v2)|<b>R&&D.png|b.png|a.png");

        menu.actions()[2]->trigger();
        QCOMPARE(shown(), "b.png 1 2");

        // A check that is still running drops the request for the next.
        QVERIFY(homeFile("a.png").remove());
        // The files are checked in the background, so the condition opens the menu again on each
        // try until "Clean" is enabled by the missing image.
        QTRY_VERIFY((emit menu.aboutToShow(), menu.actions()[0]->isEnabled()));
        QVERIFY(!menu.actions().back()->isEnabled());

        for (const bool yes : {false, true}) {
            willAnswer("Remove invalid or duplicated files from list ?", yes);
            menu.actions()[0]->trigger();
            // After "no" the entry is still listed, though its image is gone. After "yes" it is
            // removed. The refusal has to be tried first, while there is something left to clean.
            QCOMPARE(reopen().contains("a.png"), !yes);
        }
    }

    void anOpenMenuFollowsTheCheck()
    {
        // Declared before the menu, which keeps a pointer to it, and so destroyed after it.
        ImageRecordList database;
        database.set(recordsFrom({"gone.png 0 1"}));
        RecentImagesMenu menu(nullptr, &database);
        // Sent once, unlike in the test above. The entry is enabled at first, and the finished
        // check has to change the menu that is already open.
        emit menu.aboutToShow();
        QVERIFY(menu.actions().back()->isEnabled());
        QTRY_VERIFY(!menu.actions().back()->isEnabled());
        QVERIFY(menu.actions().front()->isEnabled());
    }

    void theHandbookHasItsPagesAndOnlyRealLinks()
    {
        const QStringList table = Handbook::pages();
        // The table is flat: a title and its text for each of 9 pages, then a null string as the
        // end mark, which makes 19 entries.
        QCOMPARE(table.size(), 2 * 9 + 1);
        QVERIFY(table.back().isNull());
        // Steps from title to title. The last pair is at 16 and 17, and the condition stops at 18,
        // so the end mark is not taken for a title.
        for (qsizetype title = 0; title + 1 < table.size(); title += 2)
            QVERIFY(table[title + 1].startsWith("<h2>" + table[title] + "</h2>"));

        // Without addresses the page must have no links at all, rather than links that lead
        // nowhere. Index 1 is the text that follows the title.
        QVERIFY(!Handbook::contactPage("", "")[1].contains("href"));
        const QString contact = Handbook::contactPage("get:here", "tell:there")[1];
        for (const char* link : {R"(href="get:here">get:here<)", R"(href="tell:there">tell:there<)"})
            QVERIFY2(contact.contains(link), link);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated
// code has to be included after it.
DRAVINOTE_TEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
