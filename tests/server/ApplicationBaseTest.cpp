/*
 * Runs a small application derived from BaseApplication and checks what shows from outside:
 * printed text, windows built, answers to server commands, quitting, settings files, message
 * boxes, fonts and the cursor. Hooks and dialog scripts are set up before the call that opens a
 * window or box, because a modal dialog runs a nested event loop and holds its caller until it
 * closes. Fonts, settings, debug level and cursor belong to the whole process, so the tests that
 * set the application font put it back when they end.
 */
#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "server/AboutBox.h"
#include "server/ApplicationManager.h"
#include "server/BaseApplication.h"
#include "server/Peer.h"
#include "support/ModalScript.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"
#include "support/WaitingPipe.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextDocumentFragment>

using Server::ServerCommand;

namespace {

// The smallest concrete application: fixed texts, and counters that let a test tell how often the
// base class called back. The settable members have to be filled before initApplicationManager(),
// which may already print the text or build the window.
struct Program : BaseApplication
{
    explicit Program(const QStringList& switches = {})
        : BaseApplication(nullptr, CommandLineArguments(QStringList{"sample"} + switches))
    {
    }

    bool realizeWidget() override
    {
        // The base builds its part first, and a failure there leaves the counter and the hook
        // untouched, so windows counts successful builds only.
        if (!BaseApplication::realizeWidget())
            return false;
        ++windows;
        // Runs before realizeWidget() returns. A hook that opens a dialog therefore holds up the
        // rest of the start, which two tests below depend on.
        onWindow();
        return true;
    }

    void usage() const override { _usage("sample", "[options]"); }
    QString applicationName() const override { return "Sample"; }
    QString applicationVersion() const override { return "2.1"; }
    QString applicationVersionNote() const override { return note; }
    QString applicationDescription() const override { return "Does nothing."; }
    QIcon applicationIcon() const override { return {}; }
    void _configuration() override { ++configurations; }

    using BaseApplication::_processCommand;

    QString note;
    int windows = 0;
    int configurations = 0;
    // Does nothing by default instead of being empty, since calling an empty std::function throws.
    std::function<void()> onWindow = [] {};
};

} // namespace

class ApplicationBaseTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void textsAreGivenWithoutAWindow_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("text");

        const QString version = QString("Qt: %1\nSample: 2.1").arg(qVersion());
        const QString usage = "Usage: \n  sample [options]\n";
        QTest::newRow("version") << QStringList{"-v"} << "" << version + '\n';
        QTest::newRow("note") << QStringList{"--version"} << "beta" << version + " (beta)\n";
        // Help wins over the version although its switch comes last: the expected text is the
        // usage alone, without a version line.
        QTest::newRow("help comes first") << QStringList{"--version", "--no-server", "-h"} << "" << usage;
    }

    void textsAreGivenWithoutAWindow()
    {
        QFETCH(QStringList, switches);
        QFETCH(QString, note);
        QVERIFY(!BaseApplication::needsDisplay(CommandLineArguments(QStringList{"sample"} + switches)));
        {
            // The inner block destroys the program before the settings file is looked for, so a
            // write as late as the destructor still counts.
            Program program(switches);
            program.note = note;
            // Starts as true so that the check below can pass only if initApplicationManager()
            // really returned false.
            bool runs = true;
            QTEST(outputOf([&] { runs = program.initApplicationManager(); }), "text");
            QVERIFY(!runs);
            QCOMPARE(program.windows, 0);
        }
        QVERIFY(XmlOptions::file().exists());
    }

    void theWindowIsBuiltOnce()
    {
        Program program({"--no-server"});
        QVERIFY(program.initApplicationManager());
        QCOMPARE(program.windows, 1);
        // The window exists by now. A further Accepted is still reported as handled and Raise is
        // not, but neither may build a second window, which the unchanged count of 1 shows.
        QVERIFY(program._processCommand(ServerCommand(Server::ApplicationId(), ServerCommand::Accepted)));
        QVERIFY(!program._processCommand(ServerCommand(Server::ApplicationId(), ServerCommand::Raise)));
        program.sendServerCommand(ServerCommand::Unlock);
        QCOMPARE(program.windows, 1);
        QCOMPARE(program.findChildren<QAction*>().size(), 4);

        QCOMPARE(program.configurationAction()->text(), "Configure Sample...");
        program.configurationAction()->trigger();
        QCOMPARE(program.configurations, 1);
    }

    void anInstanceAnswersFromBelowItsFirstDialog()
    {
        const quint16 port = freePort();
        Program program({"--server-port", QString::number(port)});
        // Blocks inside realizeWidget(), so whatever the server answers from here on is answered
        // by the dialog's nested event loop.
        program.onWindow = [] { QDialog().exec(); };

        ModalScript script;
        // This step works while the dialog is open. The second peer asks for the same identity,
        // "Sample", and must be denied although the first window is not finished.
        script.then<QDialog>([&](QDialog&) {
            Peer second(port);
            second.send(ServerCommand::Request, Server::ApplicationId("Sample"));
            QTRY_COMPARE(second.received.size(), 1);
            QCOMPARE(second.news(), QStringList{"Denied Sample"});

            // Unlock takes the registration back, so the list of instances that the peer sees
            // shrinks to none.
            program.sendServerCommand(ServerCommand::Unlock);
            QTRY_COMPARE(second.instances().size(), 0);
        });
        QVERIFY(program.initApplicationManager());
        // A second call succeeds as well, but must not create another manager; the count of
        // children below would then be 2.
        QVERIFY(program.initApplicationManager());
        QCOMPARE(program.findChildren<Server::ApplicationManager*>().size(), 1);
        QTRY_VERIFY(script.isDone());
    }

    void quittingWorksBeforeTheEventLoopAndBelowDialogs()
    {
        Program program({"--no-server"});
        QList<int> results;
        program.onWindow = [&] {
            // Queued, so that the trigger is delivered by the first dialog's event loop. A direct
            // call would come before any loop runs.
            QMetaObject::invokeMethod(program.quitAction(), &QAction::trigger, Qt::QueuedConnection);
            // Quitting has to end the first dialog and also keep the second from waiting;
            // otherwise the test would hang here.
            results << QDialog().exec() << QDialog().exec();
        };
        QSignalSpy aboutToQuit(qApp, &QCoreApplication::aboutToQuit);

        QVERIFY(program.initApplicationManager());
        program.exec();
        QCOMPARE(results, QList<int>(2, QDialog::Rejected));
        QVERIFY(!aboutToQuit.isEmpty());
    }

    void aFailedLastWriteIsReportedOnce()
    {
        // The path leads through a regular file as if it were a directory, so the settings file
        // cannot be created there.
        XmlOptions::setFile(File("rc").addPath(makeFile("not a directory")));
        bool written = true;
        // Captures until after the destructor has run. If that tried the write again and reported
        // it, the path would be counted twice.
        OutputCapture errors(stderr);
        {
            Program program;
            written = program.shutDown();
        }
        QVERIFY(!written);
        QCOMPARE(errors.finish().count(XmlOptions::file()), 1);
    }

    void theAboutTextLeavesOutWhatIsEmpty()
    {
        // Compares the text as a reader sees it. Markup left unescaped in a value, such as <beta>,
        // would be taken for a tag and vanish from the result.
        const auto plainText = [](const AboutBox& box) {
            return QTextDocumentFragment::fromHtml(box.text()).toPlainText();
        };

        // Shows each conversion at once: "SAMPLE" becomes "Sample", and "qt4_1.0" is split at the
        // underscore into "Version 1.0 (qt4)".
        const AboutBox full(
            {"SAMPLE", "qt4_1.0", "<beta>", "Does nothing.", "https://example.org/?a&b", "x@example.org"}, QIcon());
        QCOMPARE(full.windowTitle(), "About Sample");
        QCOMPARE(plainText(full), "Sample\nVersion 1.0 (qt4) (<beta>)\nDoes nothing.\nLicense\nx@example.org");
        QVERIFY(full.text().contains("href=\"https://example.org/?a&amp;b\""));
        QVERIFY(full.text().contains("href=\"mailto:x@example.org\""));

        QCOMPARE(plainText(AboutBox({"", "1.0", "", "", "", ""}, QIcon())), "Version 1.0");
        QCOMPARE(plainText(AboutBox({"a", "", "note", "", "", ""}, QIcon())), "A");
    }

    void bothAboutBoxesHaveALineAboveClose()
    {
        Program program({"--no-server"});
        program.initApplicationManager();

        ModalScript script;
        for (QAction* action : {program.aboutAction(), program.aboutQtAction()}) {
            // Queued before the trigger, because the box blocks inside trigger() until this step
            // clicks Close.
            script.then<QMessageBox>([](QMessageBox& box) {
                QCOMPARE(box.standardButtons(), QMessageBox::Close);
                const auto* grid = qobject_cast<QGridLayout*>(box.layout());
                const auto* line = qobject_cast<QFrame*>(grid->itemAtPosition(2, 0)->widget());
                QVERIFY(line && line->frameShape() == QFrame::HLine);
                QTRY_VERIFY(line->isVisible());
                QVERIFY(qobject_cast<QDialogButtonBox*>(grid->itemAtPosition(3, 0)->widget()));
                box.button(QMessageBox::Close)->click();
            });
            action->trigger();
        }

        script.then<QMessageBox>([](QMessageBox& box) { QCOMPARE(box.standardButtons(), QMessageBox::Ok); });
        QMessageBox::information(nullptr, "Another box", "is left alone");
        QVERIFY(script.isDone());
    }

    void fontsAndThemeFollowTheSettings()
    {
        // The guard holds a copy of the font and restores it even when a failed check leaves the
        // test early.
        const auto restore = qScopeGuard([font = QApplication::font()] { QApplication::setFont(font); });
        const auto family = [](const char* className = nullptr) { return QApplication::font(className).family(); };
        Options& options = XmlOptions::get();
        Program program;
        const QFont systemFont = QApplication::font();

        // Both desktop files name a font, and the one below .kde wins: the size becomes 13, not 9.
        makeFile(".kde4/share/config/kdeglobals", "[General]\nfont=Loser,9\n");
        makeFile(".kde/share/config/kdeglobals", "[General]\nfont=Desktop,13\nfixed=DesktopFixed,8\n");
        emit program.configurationChanged();
        QCOMPARE(QApplication::font().pointSize(), 13);
        QCOMPARE(family("QPlainTextEdit"), "Desktop");
        // Fixed fonts concern the text editors only, so the general font stays "Desktop" while
        // QTextEdit changes.
        program.setUseFixedFonts(true);
        QCOMPARE(family(), "Desktop");
        QCOMPARE(family("QTextEdit"), "DesktopFixed");

        options.set(Setting::USE_SYSTEM_FONT, false);
        options.setRaw(Setting::FONT_NAME, "Own Font,11");
        options.setRaw(Setting::FIXED_FONT_NAME, "");
        options.set(Setting::USE_ICON_THEME, true);
        options.setRaw(Setting::ICON_THEME_PATH, "/my icons");
        options.set(Setting::DEBUG_LEVEL, -1);
        emit program.configurationChanged();
        QCOMPARE(family(), "Own Font");
        QCOMPARE(family("QTextEdit"), "Own Font");
        QCOMPARE(QIcon::themeName(), "oxygen");
        QCOMPARE(QIcon::themeSearchPaths(), QStringList{"/my icons"});
        QCOMPARE(Debug::level(), -1);

        // Without the switch, the theme that was set stays.
        options.set(Setting::USE_ICON_THEME, false);
        options.setRaw(Setting::ICON_THEME, "another");
        // Without the desktop files no font is left to take from them, so the system font has to
        // return to what it was before they existed.
        QVERIFY(QDir(homeFile(".kde")).removeRecursively() && QDir(homeFile(".kde4")).removeRecursively());
        options.set(Setting::USE_SYSTEM_FONT, true);
        emit program.configurationChanged();
        QCOMPARE(QApplication::font().toString(), systemFont.toString());
        QCOMPARE(family("QTextEdit"), systemFont.family());
        QCOMPARE(QIcon::themeName(), "oxygen");

        // The same value again applies nothing.
        QApplication::setFont(QFont("Set Aside", 21), "QTextEdit");
        // Fixed fonts have been on since the earlier call. Applying them again would replace "Set
        // Aside" by the system font's family.
        program.setUseFixedFonts(true);
        QCOMPARE(family("QTextEdit"), "Set Aside");
    }

    void aFontFileThatIsNoFileIsNotRead()
    {
        const auto restore = qScopeGuard([font = QApplication::font()] { QApplication::setFont(font); });
        makeFile(".kde4/share/config/kdeglobals", "[General]\nfont=Loser,9\n");
        QVERIFY(QDir().mkpath(homeFile(".kde/share/config")));
        // A pipe stands where the preferred file would be. Had it been read, the family would be
        // "Desktop"; "Loser" shows that the search went on to .kde4.
        WaitingPipe pipe(homeFile(".kde/share/config/kdeglobals"), "[General]\nfont=Desktop,13\n");
        QVERIFY(pipe.isMade());
        Program program;
        emit program.configurationChanged();
        QCOMPARE(pipe.finish(), 0);
        QCOMPARE(QApplication::font().family(), "Loser");
    }

    void busyShowsTheWaitCursorUntilIdle()
    {
        Program program;
        program.busy();
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        program.idle();
        // Qt keeps override cursors on a stack and returns null when it is empty, so one idle()
        // has to undo one busy() completely.
        QVERIFY(!QApplication::overrideCursor());
    }
};

// The test class is declared in a source file, so the moc output has to be included after it;
// without that its meta-object would be undefined when linking.
DRAVINOTE_TEST_MAIN(ApplicationBaseTest)
#include "ApplicationBaseTest.moc"
