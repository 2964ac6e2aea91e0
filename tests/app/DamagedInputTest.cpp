/*
 * Feeds mutated XML, odd setting values and broken channel bytes to the program's own classes and
 * checks that they keep working. Most tests write a resource file, let start() build an
 * Application from it, then edit, print, save and read the stored records back through shared
 * helpers. A Yesman answers the modal dialogs on the way, without which their event loops would
 * wait for a user. The channel test needs no window: it runs a server in the same process and
 * talks to it over sockets. Random choices come from a mutator built from the row's seed, so a row
 * repeats them.
 */
#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "app/dialogs/PrintListDialog.h"
#include "app/window/Workbench.h"
#include "digitizer/data/ImageRecordList.h"
#include "digitizer/view/ZoomWidget.h"
#include "foundation/XmlDocument.h"
#include "foundation/XmlOptions.h"
#include "server/ApplicationManager.h"
#include "server/Peer.h"
#include "server/ServerSettings.h"
#include "support/Markers.h"
#include "support/SandboxTest.h"
#include "support/XmlMutator.h"

#include <QFileDialog>
#include <QMenu>
#include <QStackedWidget>

#include <algorithm>
#include <optional>
#include <utility>

#include <sys/stat.h>

using Server::ApplicationId;
using Server::ServerCommand;

namespace {

/// In milliseconds, for a busy machine.
constexpr int Patience = 30000;

/// Paints every modal dialog, on each of its pages, and says yes to it.
class Yesman : public QObject
{
public:
    // The filter sits on the application object, so it sees the events of every widget without
    // knowing the dialogs in advance. Qt drops it when this object is destroyed.
    Yesman() { qApp->installEventFilter(this); }

    /// What a file dialog is answered with; none cancels it.
    QString file;

private:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The Show event comes before the dialog's own event loop has started, too early for an
        // answer. The zero timer runs from within that loop, and with the dialog as its context it
        // lapses if the dialog is deleted first.
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(object) : nullptr;
        if (dialog)
            QTimer::singleShot(0, dialog, [this, dialog] { _answer(*dialog); });
        // The event has to go on to the dialog, or it would not be shown properly.
        return false;
    }

    void _answer(QDialog& dialog)
    {
        if (qobject_cast<QFileDialog*>(&dialog)) {
            // The exchange empties the name, so one name serves one file dialog and the next is
            // cancelled unless the test sets a new one. The lookup relies on the object name that
            // Qt's own file dialog gives its line edit.
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(std::exchange(file, {}));
            dialog.accept();
            // accept() keeps a file dialog open if it cannot take the name, an empty one for
            // instance. Without the reject() the caller would stay in the dialog's loop for ever.
            if (dialog.isVisible())
                dialog.reject();
            return;
        }

        for (QStackedWidget* pages : dialog.findChildren<QStackedWidget*>()) {
            // grab() renders into a pixmap, so the painting code of each page runs, including
            // pages that a user would have to click to.
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                dialog.grab();
            }
        }
        if (qobject_cast<PrintListDialog*>(&dialog)) {
            // Index 2 is the last one set, so that form is in force for the final painting and for
            // accept().
            for (int form = 0; form < 3; ++form)
                dialog.findChild<QComboBox*>()->setCurrentIndex(form);
        }
        dialog.grab();
        dialog.accept();
    }
};

// The list's element is made by the same document that it is appended to, and the result is a
// complete XML text that can be mutated or imported.
QByteArray textOf(const ImageRecord::List& records)
{
    QDomDocument document;
    document.appendChild(records.domElement(document));
    return document.toByteArray();
}

// Sums up all marker sets. soundRecord() has sets of 3 and 2, hence the 5 that several tests
// expect.
qsizetype markerCount(const ImageRecord& record)
{
    qsizetype count = 0;
    for (const RefPoint::List& set : record.collection())
        count += set.size();
    return count;
}

/// DRAVINOTE_TEST_ROUNDS raises their number, and has the settings tried one by one too. A row is named after its seed,
/// so it can be run alone.
void addRounds(int usualCount)
{
    QTest::addColumn<int>("seed");
    // The variable counts as 0 if it is unset or no number, so it can raise the count but not
    // lower it: with a usual count of 10, a value of 200 gives 200 rows and a value of 3 still
    // gives 10.
    for (int seed = 0; seed < std::max(usualCount, qEnvironmentVariableIntValue("DRAVINOTE_TEST_ROUNDS")); ++seed)
        QTest::addRow("%d", seed) << seed;
}

/// Those with a default, and those that the program stores as it goes.
QStringList settingNames()
{
    // The names are taken from the loaded options, so loading has to come first.
    loadOptions();
    QStringList names = XmlOptions::get().options().keys() + XmlOptions::get().specialOptions().keys();
    // Joins every owner with every suffix. Splitting an empty string gives one empty part, so an
    // empty suffix list adds the owners as they are.
    const auto combine = [&names](const QString& owners, const QString& suffixes) {
        for (const QString& owner : owners.split(' ')) {
            for (const QString& suffix : suffixes.split(' '))
                names.append(owner + suffix);
        }
    };
    combine("DB_FILE DUPLICATION_MODE IMPORT_MODE LIST_WIDTH SERVER_HOST SERVER_PORT SERVER_TIMEOUT_DELAY", "");
    combine("WINDOW", "_WIDTH _HEIGHT _X _Y _LOCK_TOOLBARS _LOCK_PANELS _SHOW_MENU _SHOW_STATUS");
    // The leading space makes an empty first suffix, so this adds TOOLBAR, TOOLBAR_LOCATION,
    // REFPOINT_TOOLBAR and REFPOINT_TOOLBAR_LOCATION.
    combine("TOOLBAR REFPOINT_TOOLBAR", " _LOCATION");
    combine("REFPOINT_LIST RECENTFILES_CONFIGURATION_LIST", "_MASK _SORT_COLUMN _SORT_ORDER _SHOW_HEADER");
    combine("DUPLICATE_DIALOG PRINT_DIALOG REFPOINT_DIALOG REFPOINT_ERROR_DIALOG", "_WIDTH _HEIGHT");
    // A name can come from the defaults and from the lists above. Twice in the list, it would give
    // two rows of the same name and be drawn more often.
    names.removeDuplicates();
    return names;
}

/// A resource file's element that gives the settings these values, empty ones too.
QByteArray optionsText(const QMap<QString, QString>& settings)
{
    QString text;
    // The map is walked in the order of its keys, so equal settings give equal text and a seed
    // keeps its meaning. Names and values go in unescaped and must hold no quotes or other XML
    // characters.
    for (const auto& [name, value] : settings.asKeyValueRange())
        text += QString("<Option Name='%1' Value='%2'/>").arg(name, value);
    return "<Options>" + text.toUtf8() + "</Options>";
}

} // namespace

/// Whatever comes from outside, the real program shows it, lets it be edited and stores it again.
class DamagedInputTest : public SandboxTest
{
    Q_OBJECT

    std::unique_ptr<Application> application_;
    std::optional<Yesman> user_;
    File image_;
    // Settings can change the font of the whole application, which outlives a single test. This
    // copy lets cleanup() put it back.
    const QFont font_ = QApplication::font();

    void init() override
    {
        SandboxTest::init();
        user_.emplace();
        // The size matters: the reference points and markers of soundRecord() all lie within 400
        // by 300 pixels.
        QImage picture(400, 300, QImage::Format_RGB32);
        picture.fill(Qt::white);
        image_ = homeFile("plot.bmp");
        QVERIFY(picture.save(image_));
    }

    void cleanup() override
    {
        // The application goes first, while the Yesman can still answer a dialog that closing may
        // open, and the sandbox goes last, since both worked in it. The reset does nothing where
        // no application was started or the test has already ended it.
        application_.reset();
        user_.reset();
        QApplication::setFont(font_);
        SandboxTest::cleanup();
    }

    // A record with two marker sets, error bars in both directions, an absolute and a relative
    // error, and a file property, so that a mutation can hit many kinds of element. Some of its
    // coordinates appear again as grips in editAndPrint(); change them together.
    ImageRecord soundRecord(bool logarithmic) const
    {
        RefPoint::List markers = Workbench::markersAt({{100, 100}, {150, 120}, {200, 180}});
        markers.setDrawFlags(RefPoint::List::DrawMarkers | RefPoint::List::DrawLines);
        markers[0].errorX() = errorWithBar({120, 100}, {80, 100}, 0.5);
        markers[0].errorSystY() = errorWithBar({100, 80}, {100, 120}, 0.5);
        markers[1].errorY() = errorWithBar({150, 100}, {150, 140}, 0.1);
        markers[1].errorY().relative = true;

        ImageRecord record(image_);
        // Pixels 50 to 350 stand for 1 to 30 across, and pixels 250 to 50 for 1 to 20 upwards. The
        // values are above zero, which the logarithmic axis needs.
        record.setRefPoints({RefPoint({50, 250}, {1, 1}), RefPoint({350, 250}, {30, 1}), RefPoint({50, 50}, {1, 20})});
        record.setCollection({markers, Workbench::markersAt({{250, 60}, {300, 70}})});
        record.setFlag(ImageRecord::LogY, logarithmic);
        record.file().addProperty("icon", "document-open.png");
        return record;
    }

    QByteArray resourceText(const QMap<QString, QString>& settings, bool logarithmic = false) const
    {
        // A second record, whose image does not exist. Tests that start without an image argument
        // expect five markers in the window, so the sound record has to be the one shown.
        ImageRecord older(homeFile("gone.png"), 1);
        older.file().setTime(TimeStamp(1000));
        return "<Resources>" + optionsText(settings) + textOf({{older, soundRecord(logarithmic)}}) + "</Resources>";
    }

    void start(const QByteArray& resources, const QStringList& arguments = {})
    {
        // The file must be there before the options are loaded, and the options before the
        // Application is built. The singleton gets a plain pointer, ownership stays with
        // application_, and it is set before the manager is initialised so that code called from
        // there can find the application.
        makeFile(".dravinoterc", resources);
        loadOptions();
        application_ =
            std::make_unique<Application>(CommandLineArguments(QStringList{"dravinote", "--no-server"} + arguments));
        Singleton::get().setApplication(application_.get());
        QVERIFY(application_->initApplicationManager());
    }

    MainWindow& window() const { return *application_->mainWindow(); }

    void trigger(const QString& text) const
    {
        // Matches the start of the text, so a trailing ellipsis does no harm. The first hit wins,
        // with the window's actions tried before the application's. No hit fails the test.
        for (QAction* action : window().findChildren<QAction*>() + application_->findChildren<QAction*>()) {
            if (action->text().startsWith(text))
                return action->trigger();
        }
        QFAIL(qPrintable("no action " + text));
    }

    void drag(const QPointF& from, const QPointF& to) const
    {
        DisplayWidget& display = window().displayWidget();
        // Turns an image pixel into a window position: at a zoom factor of 0.5, pixel (100, 100)
        // is at (50, 50) in the display, to which the display's place in the window is added.
        const auto place = [&](const QPointF& pixel) {
            return display.mapTo(&window(), pixel * display.realZoomFactor()).toPoint();
        };
        // Settings can make the window small or shift the display, and a point outside cannot be
        // clicked, so the drag is left out.
        if (!window().rect().contains(place(from)) || !window().rect().contains(place(to)))
            return;
        // The events go to the native window's handle, so Qt finds the widget under the pointer
        // itself, as with a real mouse.
        QTest::mouseMove(window().windowHandle(), place(from));
        QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, place(from));
        QTest::mouseMove(window().windowHandle(), place(to));
        QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, place(to));
    }

    // One round of user actions, varied by the seed, which must not be negative as it picks an
    // array element. Seed 0 takes every optional branch; seed 7 drags from (150, 140), adds the
    // plain default errors, regularizes and undoes that, and does not zoom.
    void editAndPrint(int seed) const
    {
        // Pending show and layout events must be handled first, or the positions for the drag
        // would be out of date.
        QCoreApplication::processEvents();
        // A marker, the ends of two error bars, a reference point and a spot with nothing on it.
        const QPointF grips[] = {{100, 100}, {120, 100}, {150, 140}, {50, 250}, {300, 200}};
        drag(grips[seed % std::size(grips)], {130, 160});

        RefPointListWidget& list = window().refPointListWidget();
        list.findChild<QTreeView*>()->selectAll();
        (seed % 2 ? window().addDefaultErrorsAction() : window().addDefaultErrorsSystAction())->trigger();
        if (seed % 7 == 0) {
            list.regularizeAction()->trigger();
            window().undoAction()->trigger();
        }
        if (seed % 3 == 0)
            window().refPointPanel().zoomWidget()->zoomInAction()->trigger();
        // Opens a dialog that the Yesman goes through and accepts before trigger() returns.
        list.printAllAction()->trigger();
        window().displayWidget().repaint();
    }

    void saveAndReadAgain() const
    {
        // Damaged input may leave no record to show, and then there is nothing to compare.
        if (!window().hasImageRecord())
            return;
        application_->saveAction()->trigger();
        const ImageRecord shown = window().imageRecord();

        const File database = application_->recordList()->dbFile();
        XmlDocument document;
        // However broken the input was, the file written from it must be well-formed XML.
        QVERIFY2(document.setContent(contentOf(database)), qPrintable(document.error().toString()));
        const ImageRecord::List stored(XmlDocument::findElement(document, ImageRecord::List::Tag));
        // With a positive DB_SIZE the test does not insist on finding the record, and
        // well-formedness is all that is checked.
        if (XmlOptions::get().get<int>(Setting::DB_SIZE) <= 0) {
            QVERIFY(stored.contains(shown));
            QCOMPARE(markerCount(stored.at(stored.indexOf(shown))), markerCount(shown));
        }
    }

    void openEveryDialog()
    {
        window().grab();
        for (QMenu* menu : window().findChildren<QMenu*>()) {
            // The signal is sent by hand because grab() does not open the menu, and menus that are
            // filled on opening would otherwise stay unfilled.
            emit menu->aboutToShow();
            menu->grab();
        }

        RefPointListWidget& list = window().refPointListWidget();
        // value(0) gives a default point for an empty list, where at(0) would not be allowed.
        list.select(list.points().value(0));
        list.configureFormatAction()->trigger();
        trigger("Edit Marker Errors");
        window().refPointPanel().editActionGroup()->actions().first()->trigger();
        trigger("Dravinote Handbook");
        application_->configurationAction()->trigger();

        // The name is set right before each file dialog, since the Yesman uses it up.
        user_->file = makeFile("plot.xml", textOf({{soundRecord(false)}}));
        application_->importAction()->trigger();
        user_->file = image_;
        application_->openAction()->trigger();
        window().grab();
    }

private slots:
    void resourceFile_data() { addRounds(10); }
    void resourceFile()
    {
        QFETCH(int, seed);
        XmlMutator mutator(seed);
        QMap<QString, QString> settings;
        QStringList names = settingNames();
        names.removeOne(Setting::RC_FILE); // or the test could write anywhere
        // A name drawn twice does not make the map grow, so the loop goes on until 12 different
        // settings are in it.
        while (settings.size() < 12)
            settings.insert(names.at(mutator.below(names.size())), "1");

        const QByteArray text = mutator.mutate(resourceText(settings, seed % 4 == 0));
        // Even seeds name the image on the command line, odd ones leave the choice to the stored
        // records.
        start(text, seed % 2 ? QStringList() : QStringList{image_});
        editAndPrint(seed);
        saveAndReadAgain();
        // The application ends here, before the comparison, so its last write must have left the
        // kept copy alone too.
        application_.reset();

        // A file that cannot be parsed must survive byte for byte under the name with _0. A blank
        // one holds nothing worth keeping and is exempt.
        if (XmlDocument document; !document.setContent(text) && !text.trimmed().isEmpty())
            QCOMPARE(contentOf(homeFile(".dravinoterc_0")), text);
    }

    void exportedRecord_data() { addRounds(2); }
    void exportedRecord()
    {
        QFETCH(int, seed);
        XmlMutator mutator(seed);
        // The resource file is sound here and just the imported text is damaged. Seeds 0, 5, 10
        // and so on import in mode 4, the others in mode 1, so the usual two rows cover both.
        start(resourceText({{Setting::IMPORT_MODE, seed % 5 ? "1" : "4"}}));
        // All ten imports go into one application, so what one leaves behind meets the next.
        for (int count = 0; count < 10; ++count) {
            user_->file = makeFile("plot.xml", mutator.mutate(textOf({{soundRecord(count % 4 == 0)}})));
            application_->importAction()->trigger();
            editAndPrint(seed + count);
            saveAndReadAgain();
        }
    }

    void aRecordThatNamesAPipeDoesNotBlock()
    {
        // mkfifo() fails if the path exists. Opening a pipe to read blocks until somebody writes,
        // so a program that opened it plainly would hang here.
        QVERIFY(image_.remove());
        QCOMPARE(::mkfifo(QFile::encodeName(image_).constData(), S_IRWXU), 0);
        start(resourceText({}));
        QCOMPARE(markerCount(window().imageRecord()), 5);
    }

    void channel_data() { addRounds(10); }
    void channel()
    {
        QFETCH(int, seed);
        const quint16 port = freePort();
        // Both settings must be in place before the server is initialised.
        XmlOptions::get().set(Setting::SERVER_PORT, port);
        XmlOptions::get().set(Setting::SERVER_TIMEOUT_DELAY, Patience);
        Server::ApplicationManager server(nullptr);
        server.initialize(CommandLineArguments());
        QTRY_COMPARE_WITH_TIMEOUT(server.state(), Server::ApplicationManager::Running, Patience);

        XmlMutator mutator(seed);
        // below() stays under its argument, so the drawn types run from 0 to Option.
        constexpr int TypeCount = ServerCommand::Option + 1;
        // Two connections, so that the remains of a damaged message in one stream can meet later
        // messages of that stream while the other goes on.
        Peer senders[] = {Peer(port), Peer(port)};
        for (int count = 0; count < 20; ++count) {
            QDomDocument document;
            QDomNode message = document.appendChild(document.createElement("_t"));
            for (const int type : {int(ServerCommand::Request), mutator.below(TypeCount), mutator.below(TypeCount)}) {
                ServerCommand command(mutator.below(2) ? server._id() : ApplicationId("other"),
                                      ServerCommand::CommandType(type));
                command.setArguments(CommandLineArguments(QStringList{"dravinote", "--server-host", "a", "b.png"}));
                command.setOption(XmlOption("NAME", Option("value")));
                message.appendChild(command.domElement(document));
            }

            const QByteArray bytes = mutator.mutate(document.toByteArray());
            // The cut may fall at either end: for 100 bytes it is 0 to 100, and both extremes give
            // one empty piece and one whole message.
            const qsizetype cut = mutator.below(bytes.size() + 1);
            QTcpSocket& socket = senders[mutator.below(2)].socket;
            for (const QByteArray& piece : {bytes.first(cut), bytes.sliced(cut)}) {
                socket.write(piece);
                socket.flush();
                // The server lives in this thread and gets to read between the pieces, so it has
                // to cope with half a message.
                QCoreApplication::processEvents();
            }
        }
        // Drops one connection without a proper goodbye, while the other stays open with whatever
        // it has sent.
        senders[0].socket.abort();

        Peer newcomer(port);
        newcomer.send(ServerCommand::Request, ApplicationId("newcomer"));
        // Checks the name as well as the command, as an answer may concern another instance.
        const auto isWelcome = [](const ServerCommand& command) {
            return command.command() == ServerCommand::Accepted && command.id().name() == "newcomer";
        };
        QVERIFY(QTest::qWaitFor([&] { return std::ranges::any_of(newcomer.received, isWelcome); }, Patience));
    }

    void settings_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("value");

        const QStringList names = settingNames();
        for (const char* value : {"", "-2147483648", "2147483647", "abc"}) {
            QTest::addRow("all=%s", value) << names << value;
            // Rows for single settings are many, so they are added just when the variable is set.
            // They show which setting is to blame if an "all" row fails.
            for (const QString& name : qEnvironmentVariableIsSet("DRAVINOTE_TEST_ROUNDS") ? names : QStringList())
                QTest::addRow("%s=%s", qPrintable(name), value) << QStringList{name} << value;
        }
        for (const char* value : {"1e308", "Sans,100000"})
            QTest::addRow("all=%s", value) << names << value;
    }

    void settings()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, value);

        // A width is read only with its height, and a font or a theme only when it is asked for.
        QMap<QString, QString> settings;
        // Every size gets a usable value first, so a row that tests one width still has a height
        // beside it.
        for (const QString& name : settingNames().filter(QRegularExpression("(WINDOW|DIALOG)_(WIDTH|HEIGHT)$")))
            settings.insert(name, "700");
        const QMap<QString, QString> switches{{Setting::USE_SYSTEM_FONT, "0"}, {Setting::USE_ICON_THEME, "1"}};
        settings.insert(switches);
        for (const QString& name : names)
            settings.insert(name, value);
        // In an "all" row the loop has overwritten the switches too, so they are set again. A row
        // for a single name keeps its value, as the switch may be what it tests.
        if (names.size() > 1)
            settings.insert(switches);

        // Any other value names the file that holds the records.
        if (!settings.value(Setting::RC_FILE).isEmpty())
            makeFile(value, resourceText({}));

        start(resourceText(settings));
        // Whatever the settings say, the stored record must come up with all its markers.
        QCOMPARE(markerCount(window().imageRecord()), 5);
        editAndPrint(0);
        openEveryDialog();
        saveAndReadAgain();
    }
};

DRAVINOTE_TEST_MAIN(DamagedInputTest)
#include "DamagedInputTest.moc"
