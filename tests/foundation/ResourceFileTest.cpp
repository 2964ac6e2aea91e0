/*
 * Drives the settings file through XmlOptions, ResourceFile, FileLock and XmlMigration, and checks
 * that no failure, foreign content or second process costs the user data. A typical test places a
 * file in the sandbox, changes the shared options, writes, and then compares the bytes or what a
 * fresh start would read. FullDisk makes writes fail at a chosen point, and child processes stand
 * for other running instances. Content that cannot be read is expected to survive as a numbered
 * copy beside the file, such as "_0".
 */
#include "foundation/ResourceFile.h"
#include "foundation/Debug.h"
#include "foundation/FileLock.h"
#include "foundation/XmlMigration.h"
#include "foundation/XmlOptions.h"
#include "support/FullDisk.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString ResourceName = ".dravinoterc";

/// The settings that the next start would have.
Options afterRestart()
{
    // Defaults go in first and the file is laid over them, as values in the file must win. The
    // separate object leaves the shared options alone, so the two can be compared.
    Options options;
    options.installDefaultOptions();
    QFile file(XmlOptions::file());
    XmlDocument document;
    if (document.setContent(&file))
        XmlOptions::read(document, options);
    return options;
}

pid_t inAnotherProcess(const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    // The child ends here with _exit, so it neither returns into the test run nor runs exit
    // handlers inherited from the parent. A true result becomes exit status 0. The caller has to
    // collect the child with waitFor().
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    return child;
}

int waitFor(pid_t child)
{
    // Starting at -1 keeps a failed waitpid from looking like a clean exit, which is 0.
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

} // namespace

class ResourceFileTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void recordsWhatIsNotDefault()
    {
        const File file = makeFile(ResourceName, "<Resources><ImageList><Image/></ImageList></Resources>");
        Options& options = XmlOptions::get();
        options.set(Setting::TAB_SIZE, 4);
        options.set("TEXT", Option("a <\né").setComments("why"));
        options.add(Setting::PIXMAP_PATH, Option("/mine").setCurrent(true));
        QVERIFY(XmlOptions::write());

        const QByteArray content = contentOf(file);
        // Elements that are not options stay in place and are merely indented anew, with the
        // options appended after them.
        QVERIFY(content.startsWith("<Resources>\n <ImageList>\n  <Image/>\n </ImageList>\n <Options>\n"
                                   "  <SpecialOption Value=\"PIXMAP_PATH\"/>\n  <Option>\n   <Name>PIXMAP_PATH</Name>\n"
                                   "   <Value>/mine</Value>\n   <flags>3</flags>\n  </Option>\n"));
        QVERIFY(!content.contains("RC_FILE") && !content.contains("WRAP_TEXT"));

        const Options read = afterRestart();
        QVERIFY(!XmlOptions::differs(options, read));
        QCOMPARE(read.option("TEXT").comments(), "why");
        // The option read from the file takes the place of the installed one as a whole, so its
        // default is gone.
        QCOMPARE(read.option(Setting::TAB_SIZE).defaultRaw(), "");
        // The temporary FullDisk is built before write() runs and lives to the end of the full
        // expression, so the disk is full for just this call.
        QVERIFY((FullDisk(), XmlOptions::write())); // nothing differs, so nothing is written
    }

    void readsTheAttributeForm()
    {
        // Two cases in one file: an element named after the setting is passed over, so WRAP_TEXT
        // stays false, while an Option with attributes is taken even though its unknown child is
        // reported.
        makeFile(ResourceName, "<Resources><Options><WRAP_TEXT Value='1'/>"
                               "<Option Name='TAB_SIZE' Value='7' flags='2'><odd/></Option></Options></Resources>");
        QCOMPARE(outputOf([] { XmlOptions::read(); }), "XmlOption::XmlOption - unrecognized child odd.\n");
        QCOMPARE(XmlOptions::get().get<int>(Setting::TAB_SIZE), 7);
        QCOMPARE(XmlOptions::get().get<bool>(Setting::WRAP_TEXT), false);
    }

    void retriesAFailedWrite()
    {
        QVERIFY(XmlOptions::write());
        // These bytes are the reference: a write that fails halfway must leave the previous file
        // whole.
        const QByteArray before = contentOf(XmlOptions::file());
        XmlOptions::get().set(Setting::TAB_SIZE, 4);

        QVERIFY(!(FullDisk(), XmlOptions::write()));
        QCOMPARE(contentOf(XmlOptions::file()), before);
        // The failed attempt must not count as saved, or this call would find nothing to do and
        // the new tab size would be lost.
        QVERIFY(XmlOptions::write());
        QCOMPARE(afterRestart().get<int>(Setting::TAB_SIZE), 4);
    }

    void keepsADamagedFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("cut off") << QByteArray("<Resources><ImageList><Image a='1'/><Ima");
        QTest::newRow("foreign") << QByteArray("<html/>");
        QTest::newRow("binary") << QByteArray("\0\xff\x01", 3);
    }
    void keepsADamagedFile()
    {
        QFETCH(QByteArray, content);
        const File file = makeFile(ResourceName, content);
        // With "_0" taken, the copy must go to "_1" and not overwrite the earlier one.
        makeFile(ResourceName + "_0", "an earlier one");
        QVERIFY(!XmlOptions::read());

        // First there is no room for the copy, then only for the copy.
        QVERIFY(!(FullDisk(1), XmlOptions::write()));
        OutputCapture output;
        // With 400 there is room for the copy of the damaged file but not for the new file, so the
        // write fails while its message already names both the file and its copy.
        const Result second = (FullDisk(400), XmlOptions::write());
        const QString line = output.finish();
        QVERIFY(!second);
        QVERIFY(line.contains(file + " ") && line.contains(file + "_1"));
        QCOMPARE(contentOf(file), content);

        QVERIFY(XmlOptions::write());
        QVERIFY(XmlOptions::read());
        QCOMPARE(contentOf(file + "_1"), content);
        // The resource file, "_0" and "_1" make three: the failed attempts leave no further copies
        // or temporary files.
        QCOMPARE(file.path().listFiles(File::ShowHidden).size(), 3);
    }

    void quotesOutsideElementsAreNotAttributes()
    {
        // Each repeat holds two quote marks, so every use of these words brings 400 of them. They
        // stand in a comment, a processing instruction and a CDATA section, where they must not be
        // counted as attributes and get the file refused.
        const QByteArray words = QByteArray("\"a word\" ").repeated(200);
        const QByteArray options = "<Options><Option><Name>TAB_SIZE</Name><Value>7</Value><flags>2</flags></Option>"
                                   "<![CDATA[" +
                                   words + "]]></Options>";
        const File file = makeFile(ResourceName, "<?xml version='1.0'?><!-- " + words + "-->\n<?note " + words +
                                                     "?><Resources>" + options + "<ImageList/></Resources>");
        QVERIFY(XmlOptions::read());
        QCOMPARE(XmlOptions::get().get<int>(Setting::TAB_SIZE), 7);

        XmlOptions::get().set(Setting::TAB_SIZE, 3);
        QVERIFY(XmlOptions::write());
        // The file is alone in its directory, so it was not taken for damaged and copied aside.
        QCOMPARE(file.path().listFiles(File::ShowHidden), File::List{file});
        QVERIFY(contentOf(file).contains("<!-- " + words + "-->"));
        QCOMPARE(afterRestart().get<int>(Setting::TAB_SIZE), 3);
    }

    void whatIsNotReadIsKept_data()
    {
        QByteArray attributes;
        // The attributes are written with +ACI- in place of quotes. The first row turns these into
        // apostrophes, while the second leaves them to the UTF-7 decoder, so there a count over
        // the raw bytes would miss all 129 attributes.
        for (int i = 0; i < 129; ++i)
            attributes += " a" + QByteArray::number(i) + "=+ACI-1+ACI-";
        const QByteArray records = "<ImageList><Image" + attributes + "/></ImageList>";
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("why");
        QTest::newRow("too many attributes")
            << "<Resources>" + QByteArray(records).replace("+ACI-", "'") + "</Resources>"
            << "too many attributes";
        QTest::newRow("too many attributes in UTF-7")
            << "<?xml version='1.0' encoding='UTF-7'?><Resources>" + records + "</Resources>"
            << "too many attributes";
        QTest::newRow("an entity") << QByteArray("<!DOCTYPE Resources [<!ENTITY e 'ha'>]>\n<Resources>&e;</Resources>")
                                   << "declares an entity";
        // The file is small, but filling in the default would put 14,000 characters on each of 20
        // elements, 280,000 in all, on the first write.
        QTest::newRow("defaults that would make it large")
            << "<!DOCTYPE Resources [<!ATTLIST Foo a CDATA '" + QByteArray("x").repeated(14'000) + "'>]>\n<Resources>" +
                   QByteArray("<Foo/>").repeated(20) + "<ImageList><Image/></ImageList></Resources>"
            << "would make it too large";
        QByteArray onRecords = "<!DOCTYPE Resources [<!ATTLIST record";
        // Here the defaults are short but many: 125 on each of 60 records come to 7,500 added
        // attributes.
        for (int i = 0; i < 125; ++i)
            onRecords += " a" + QByteArray::number(i) + " CDATA 'x'";
        onRecords += ">]>\n<Resources><ImageList>" +
                     QByteArray("<Image><record file='/a.png' time='1' valid='1'/></Image>").repeated(60) +
                     "</ImageList></Resources>";
        QTest::newRow("defaults on records that would make it large") << onRecords << "would make it too large";
        QTest::newRow("a reason that quotes a line break")
            << QByteArray("<?xml version='1.0' encoding='a\nb'?><Resources/>") << "is an invalid encoding name";
    }
    void whatIsNotReadIsKept()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        const File file = makeFile(ResourceName, content);
        QVERIFY(!XmlOptions::read());
        QVERIFY(XmlOptions::error().message().contains(why));

        OutputCapture output;
        // Writing succeeds although reading was refused, because the old content is first put
        // aside as "_0", byte for byte.
        QVERIFY(XmlOptions::write());
        const QString told = output.finish();
        QVERIFY2(told.contains(why), "the kept copy is told with its reason");
        // One line per message, even when the reason quotes a line break, as in the row with the
        // broken encoding name.
        QCOMPARE(told.count('\n'), 1);
        QCOMPARE(contentOf(file + "_0"), content);
        QVERIFY(XmlOptions::read());
    }

    void whatIsReadIsWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("value");
        // In ISO-2022-JP, the bytes of these letters are "$<" and "$\"".
        const QString letters = "ぜ" + QString("あ").repeated(300);
        // Taken as plain ASCII, the encoded value would show a "<" and 300 quote marks that are
        // not there. Checks on the file therefore have to work on decoded text.
        const QString options = "<?xml version='1.0' encoding='ISO-2022-JP'?><Resources><Options><Option><Name>NOTE"
                                "</Name><Value>" +
                                letters + "</Value><flags>2</flags></Option></Options></Resources>";
        QTest::newRow("another encoding") << QByteArray(QStringEncoder("ISO-2022-JP").encode(options)) << letters;
        // The Option carries no flags of its own and gets '2' from the document type, so the value
        // must still be there after the file has been rewritten.
        QTest::newRow("document type")
            << QByteArray("<!DOCTYPE Resources SYSTEM 'resources.dtd' [<!NOTATION png PUBLIC 'image/png' 'png.txt'>"
                          "<!ATTLIST Option flags CDATA '2' Comments CDATA #IMPLIED>]>"
                          "<Resources><Options><Option Name='NOTE' Value='kept'/></Options></Resources>")
            << "kept";
        // Twenty defaults on 3,000 elements would be 60,000 attributes, but as they are empty the
        // file has to be accepted, unlike the rows above whose defaults have content.
        QByteArray emptyDefaults = "<!DOCTYPE Resources [<!ATTLIST Point";
        for (int i = 0; i < 20; ++i)
            emptyDefaults += " a" + QByteArray::number(i) + " CDATA ''";
        QTest::newRow("defaults that add nothing")
            << emptyDefaults +
                   ">]><Resources><Options><Option Name='NOTE' Value='kept'/></Options><ImageList><Image>"
                   "<record file='/a.png' time='1' valid='1'/><DataSet>" +
                   QByteArray("<Point><Global x='1' y='2'/></Point>").repeated(3000) +
                   "</DataSet></Image></ImageList></Resources>"
            << "kept";
    }
    void whatIsReadIsWrittenBack()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, value);
        const File file = makeFile(ResourceName, content);
        QVERIFY2(XmlOptions::read(), qPrintable(XmlOptions::error().toString()));
        QCOMPARE(XmlOptions::get().text("NOTE"), value);

        XmlOptions::get().set(Setting::TAB_SIZE, 3);
        QVERIFY(XmlOptions::write());
        QCOMPARE(file.path().listFiles(File::ShowHidden), File::List{file});
        QCOMPARE(afterRestart().text("NOTE"), value);
        // The first write started from the foreign file, this one starts from the program's own
        // output. Neither may put a copy aside.
        XmlOptions::get().set(Setting::TAB_SIZE, 4);
        QVERIFY(XmlOptions::write());
        QCOMPARE(file.path().listFiles(File::ShowHidden), File::List{file});
    }

    void keptTextIsWrittenBackAsItWasRead()
    {
        // The same characters are escaped differently by place. In an attribute, quotes, line
        // breaks and tabs need references, since a parser turns a bare line break or tab there
        // into a space. In text they can stand as they are. A carriage return needs one in both,
        // because a parser reads a bare one as a line break.
        const QByteArray kept = "<Kept a=\"&quot;&amp;&#xa;&#x9;&lt;]]&gt;&#xd;'\">&amp;&lt;]]&gt;&#xd;\"'\n\t></Kept>";
        const QByteArray many =
            "<Many b=\"" + QByteArray("&quot;").repeated(5000) + "\">" + QByteArray("&amp;").repeated(5000) + "</Many>";
        const File file = makeFile(ResourceName, "<Resources>" + kept + many + "</Resources>");
        XmlOptions::get().set(Setting::TAB_SIZE, 3);
        QVERIFY(XmlOptions::write());

        const QByteArray content = contentOf(file);
        // Apart from the indentation around them, both elements must come back byte for byte,
        // including the 10,000 references in the second.
        QVERIFY(content.startsWith("<Resources>\n " + kept + "\n " + many + "\n <Options>\n"));
        XmlDocument document;
        QVERIFY(document.setContent(content));
        QCOMPARE(document.documentElement().firstChildElement("Kept").attribute("a"), "\"&\n\t<]]>\r'");
        QCOMPARE(document.documentElement().firstChildElement("Kept").text(), "&<]]>\r\"'\n\t>");
    }

    /// A file without references has nothing to escape but what the program writes into it.
    void newTextIsEscapedInAPlainFile()
    {
        const File file = makeFile(ResourceName, "<Resources><Kept a=\"1\">text</Kept></Resources>");
        XmlOptions::get().setRaw("NOTE", "a\r\rb");
        QVERIFY(XmlOptions::write());

        QVERIFY(contentOf(file).contains("<Value>a&#xd;&#xd;b</Value>"));
        // The value in memory is emptied first, so the comparison below can succeed only with what
        // was read from the file.
        XmlOptions::get().setRaw("NOTE", "");
        QVERIFY(XmlOptions::read());
        QCOMPARE(XmlOptions::get().raw("NOTE"), "a\r\rb");
    }

    void whatIsNoFileIsNeitherReadNorReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("directory") << "directory";
    }
    void whatIsNoFileIsNeitherReadNorReplaced()
    {
        QFETCH(QString, kind);
        const File file = XmlOptions::file();
        const File oldFile = homeFile("old");
        // Both paths get the same kind of entry, so the settings and the migration are tested
        // alike. Opening a pipe that nobody writes to would block, so the kind has to be found out
        // before opening, or the test hangs.
        for (const File& entry : {file, oldFile}) {
            if (kind == "pipe")
                QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), S_IRUSR | S_IWUSR), 0);
            else
                QVERIFY(entry.createDirectory());
        }
        const QString cause = "It is a " + kind + ", not a file.";

        QVERIFY(!XmlOptions::read());
        QCOMPARE(XmlOptions::error().message(), cause);
        XmlOptions::get().set(Setting::TAB_SIZE, 4);
        QCOMPARE(XmlOptions::write().cause(), cause);

        const OutputCapture output;
        QVERIFY(!XmlMigration(oldFile, QString(), "ImageList").run());
        // Failing is not enough: the entry must still be there and must not have been replaced by
        // a regular file.
        for (const File& entry : {file, oldFile})
            QVERIFY(entry.exists() && !QFileInfo(entry).isFile());
    }

    void emptyFileIsNotDamaged()
    {
        // Without content the file is empty, which is no XML document either, yet it holds nothing
        // worth keeping, so no copy may appear beside it.
        const File file = makeFile(ResourceName);
        QVERIFY(XmlOptions::write());
        QCOMPARE(file.path().listFiles(File::ShowHidden), File::List{file});
    }

    void parsesOnlyChangedBytes()
    {
        // Counts the parser runs within one write by their trace lines. Tracing is on for that
        // call alone, and a new tab size is needed each time, since without a difference nothing
        // would be written.
        const auto parsesDuringWrite = [](int tabSize) {
            XmlOptions::get().set(Setting::TAB_SIZE, tabSize);
            Debug::setLevel(1);
            const QString trace = outputOf(XmlOptions::writeOrTrace);
            Debug::setLevel(0);
            return trace.count("ResourceFile - parsing");
        };
        const File file = makeFile(ResourceName, "<Resources><Mine/></Resources>");
        // The content came from outside, so it has to be parsed once. The next write finds the
        // bytes that the last one left and can do without.
        QCOMPARE(parsesDuringWrite(3), 1);
        QCOMPARE(parsesDuringWrite(4), 0);

        // Neither size nor second tells of this change.
        QVERIFY(file.write(contentOf(file).replace("Mine", "Your")));
        QCOMPARE(parsesDuringWrite(5), 1);
        // The foreign edit must survive, which shows that the write used the file's new content
        // and not the document it remembered.
        QVERIFY(contentOf(file).contains("<Your/>"));
    }

    void processesDoNotUndoEachOther()
    {
        constexpr int Rounds = 40;
        const ResourceFile resources(XmlOptions::file());
        const auto countUp = [&resources](const QString& tag) {
            // Builds the next element from the document that update() hands over, not from a
            // remembered number. A missing element gives an empty attribute, hence 0, so counting
            // starts at 1.
            const auto next = [&tag](XmlDocument& document) {
                QDomElement element = document.createElement(tag);
                element.setAttribute("n", XmlDocument::findElement(document, tag).attribute("n").toInt() + 1);
                return element;
            };
            int done = 0;
            while (done < Rounds && resources.update(next))
                ++done;
            return done == Rounds;
        };

        // The child is started before the parent begins counting, so both update the file at the
        // same time under different tags. If reading and writing were not one locked step, one
        // process would drop the other's latest element.
        const pid_t child = inAnotherProcess([&] { return countUp("A"); });
        QVERIFY(countUp("B"));
        QCOMPARE(waitFor(child), 0);
        // Both counters must have reached 40. A lost update would leave one lower, as each step
        // adds 1 to what the file holds.
        QCOMPARE(contentOf(XmlOptions::file()).count("n=\"" + QByteArray::number(Rounds)), 2);
    }

    void lockOfAKilledProcessDoesNotBlock()
    {
        waitFor(inAnotherProcess([] {
            // SIGKILL ends the child on the spot, so the destructor of the lock never runs and the
            // lock file stays behind, as the check below confirms. The next write must take over
            // such a lock instead of waiting for its dead owner.
            FileLock lock(XmlOptions::file());
            return lock.acquire() && std::raise(SIGKILL) == 0;
        }));
        QVERIFY(homeFile(ResourceName + ".lock").exists());
        QVERIFY(XmlOptions::write());
    }

    void migratesOnceAndSafely()
    {
        const File oldFile = makeFile("named", "<Old><Image/></Old>");
        XmlOptions::get().setRaw("DB_FILE", oldFile);
        QVERIFY(XmlOptions::write());
        // The file named by the DB_FILE setting goes before the usual path given here, which does
        // not exist yet.
        const XmlMigration migration(homeFile("usual"), "DB_FILE", "ImageList");

        OutputCapture output;
        // A migration that cannot write its result must leave the old file, since that is still
        // the sole copy. The same object can then simply run again.
        QVERIFY(!(FullDisk(400), migration.run()));
        QVERIFY(oldFile.exists());

        QVERIFY(migration.run());
        QVERIFY(!oldFile.exists());
        // The root of the old file is replaced by ImageList, and its children move along.
        QVERIFY(contentOf(XmlOptions::file())
                    .endsWith("</Options>\n <ImageList>\n  <Image/>\n </ImageList>\n</Resources>\n"));

        // An old file that turns up after the migration is neither imported nor removed.
        const File later = makeFile("usual", "<Old/>");
        QVERIFY(!migration.run());
        QVERIFY(later.exists());
    }

    void migrationNeverRemovesTheResourceFile()
    {
        // The setting points at the resource file itself, which would be deleted after the import
        // if it were accepted as the old file. It is passed over in favour of the usual path, as
        // the message shows. Below, the resource file is given as the usual path and has to be
        // refused as well.
        XmlOptions::get().setRaw("DB_FILE", XmlOptions::file());
        QVERIFY(XmlOptions::write());
        QCOMPARE(outputOf([] { XmlMigration(File("usual"), "DB_FILE", "ImageList").run(); }),
                 "XmlMigration::run - could not find old file usual. Aborted.\n");
        const OutputCapture silence;
        QVERIFY(!XmlMigration(XmlOptions::file(), QString(), "ImageList").run());
        QVERIFY(XmlOptions::file().exists());
    }
};

DRAVINOTE_TEST_MAIN(ResourceFileTest)
#include "ResourceFileTest.moc"
