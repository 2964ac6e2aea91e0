/*
 * Tests how image records are read from XML, merged, trimmed and written to the configuration
 * file, above all when several instances share that file. Two ImageRecordList objects in one
 * process play the two instances: each keeps in memory what it has read, and they meet only when
 * one of them writes or refreshes. Most tests store a few records, change them through one or both
 * lists, write, and compare a short summary of the file with the expected one. The number of
 * markers in a record tells whose work has survived. The DB_SIZE option is shared by the whole
 * process, so the order in which it is set and lists are made matters.
 */
#include "digitizer/data/DigitizerSettings.h"
#include "digitizer/data/ImageRecordList.h"
#include "digitizer/data/ReferenceFrame.h"
#include "foundation/XmlDocument.h"
#include "foundation/XmlOptions.h"
#include "support/FullDisk.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"
#include "support/StoredRecords.h"

#include <QSignalSpy>

namespace {

// The markers lie at x = 0, 1/3, 2/3 and so on. A third has no finite decimal form, so these
// positions are not round numbers when they go through the file.
RefPoint::List markers(int count)
{
    RefPoint::List set;
    for (int index = 0; index < count; ++index)
        set << RefPoint(QPointF(index / 3.0, 1), QPointF());
    return set;
}

// Makes a record of version 0 with exactly one data set. With a count of 0 that set is empty but
// still there, which summary() relies on. The time decides which records are the oldest when a
// limit trims the list.
ImageRecord record(const QString& path, int markerCount, time_t time = 100)
{
    ImageRecord made(path);
    made.file().setTime(TimeStamp(time));
    made.setCollection({markers(markerCount)});
    return made;
}

/// Each record's name with the number of its markers and a version above 0, as in "a1 b2 b3v1".
QString summary(const ImageRecord::List& records)
{
    QStringList parts;
    for (const ImageRecord& each : records) {
        // Only the first data set is counted, and a record without any would break first().
        // Further sets do not show in the summary.
        parts << each.path().localName() + QString::number(each.collection().first().size()) +
                     (each.version() > 0 ? 'v' + QString::number(each.version()) : QString());
    }
    return parts.join(' ');
}

// A new list reads the file afresh, so the result does not depend on what the lists of the test
// hold in memory.
QString storedInFile()
{
    return summary(ImageRecordList().records());
}

/// In any order.
QStringList recordsInFile()
{
    // For tests in which the order of the saves may change the order of the records. An empty file
    // gives a list with one empty string, not an empty list.
    QStringList records = storedInFile().split(' ');
    records.sort();
    return records;
}

// Writes the record as an XML element and reads it back, without any file or list in between.
ImageRecord throughXml(const ImageRecord& original)
{
    QDomDocument document;
    return ImageRecord(original.domElement(document));
}

} // namespace

class ImageRecordTest : public SandboxTest
{
    Q_OBJECT

    void init() override
    {
        SandboxTest::init();
        // 0 means no limit. Several tests set another one, so each begins by taking it back.
        XmlOptions::get().set(Setting::DB_SIZE, 0);
    }

    // Replaces the whole list in the file. A failed check leaves only this function, so the
    // calling test goes on. Lists made before the call do not know of the new records until they
    // read the file.
    static void store(const QList<ImageRecord>& records)
    {
        ImageRecordList database;
        database.set(records);
        QVERIFY(database.write());
    }

    /// Points a record at another image, as the page of recent files does.
    static void rename(ImageRecordList& database, const QString& from, const QString& to, time_t time)
    {
        ImageRecord::List records = database.records();
        // Records are found by path and version, so `from` must be in the list with version 0;
        // otherwise the index is -1. The reference points into the local copy, and the database
        // sees nothing before set().
        ImageRecord& renamed = records[records.indexOf(ImageRecord(File(from)))];
        renamed.setFile(to);
        renamed.file().setTime(TimeStamp(time));
        // The record counts itself, so more than one means that another has the same path and
        // version. When b is renamed onto an existing a, version 0 is taken and it becomes version
        // 1.
        for (int version = 0; records.count(renamed) > 1 || database.isTaken(renamed.path(), renamed.version());
             ++version)
            renamed.setVersion(version);
        database.set(records);
    }

private slots:
    // The sets that are not empty differ in size within each row, so the size alone tells which
    // one is current after reading. The index is not compared, since it may differ when empty sets
    // lie before the current one.
    void keepsTheCurrentSet_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<int>("current");
        QTest::addColumn<qsizetype>("sizeOfCurrent");
        QTest::newRow("after an empty set") << QList{0, 1, 2} << 2 << qsizetype(2);
        QTest::newRow("between empty sets") << QList{0, 1, 0, 2, 0, 3} << 3 << qsizetype(2);
        // When the current set is empty, or the index is out of range as in the next row, the
        // first set becomes current: 1 marker, not 2.
        QTest::newRow("itself empty") << QList{1, 2, 0} << 2 << qsizetype(1);
        QTest::newRow("out of range") << QList{1, 2} << -1 << qsizetype(1);
        QTest::newRow("all empty") << QList{0, 0} << 1 << qsizetype(0);
    }
    void keepsTheCurrentSet()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(int, current);
        ImageRecord::Collection sets;
        for (const int size : sizes)
            sets << markers(size);
        ImageRecord original(File("/a.png"));
        original.setCollection(sets);
        original.setDataSetIndex(current);

        // at() needs a valid index, so this also checks that the index read back fits the
        // collection, even when all sets were empty.
        const ImageRecord read = throughXml(original);
        QTEST(read.collection().at(read.dataSetIndex()).size(), "sizeOfCurrent");
    }

    void readsAListWrittenByHand()
    {
        XmlDocument document;
        // The list holds an image without a file, an element of another kind, and an image with an
        // unknown attribute and an unknown child. XML_AND in a file name stands for an ampersand,
        // as the summary below shows.
        QVERIFY(document.setContent(QByteArray(
            "<ImageList><Image/><Other/><Image Index='7' Flags='2' Version='3' Odd=''>"
            "<record file='/aXML_ANDb.png' time='5' valid='1'/><RefPoints/><Strange/></Image></ImageList>")));
        OutputCapture output;
        const ImageRecord::List records(document.documentElement());
        // The texts are compared exactly and in order. The foreign element between the images is
        // passed over without a message.
        QCOMPARE(output.finish(), "ImageRecord::List::List - attend to add empty record. Discarded.\n"
                                  "ImageRecord::ImageRecord - unrecognized entry attribute: \"Odd\"\n"
                                  "ImageRecord::ImageRecord - unrecognized child Strange\n");

        QCOMPARE(summary(records), "a&b.png0v3");
        const ImageRecord read = throughXml(records.first());
        QCOMPARE(read.version(), 3);
        QCOMPARE(read.flags(), ImageRecord::LogY);
        QCOMPARE(read.file().time(), 5);
        // The Index of 7 lies beyond the only set, so it is read as 0.
        QCOMPARE(records.first().dataSetIndex(), 0);
    }

    void mergesByPathAndVersion()
    {
        store({record("/a", 1, 200), record("/a", 2, 100)});
        ImageRecordList database;
        const QSignalSpy changed(&database, &ImageRecordList::contentsChanged);
        // Two stored records have the same path and version. One remains, with the data of the
        // later in the list and the later of both times: 2 markers from the second, time 200 from
        // the first.
        QCOMPARE(summary(database.records()), "a2");
        QCOMPARE(database.add(File("/a")).file().time(), 200);

        // Adding a record just as it is held is no change, so nothing is announced.
        database.add(database.records().first());
        QCOMPARE(changed.size(), 0);
        database.add(File("/a"), 2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(summary(database.records()), "a2 a0v2");
        // Versions 0 and 2 exist now, and the gap between them is filled first.
        QCOMPARE(database.firstFreeVersion(File("/a")), 1);

        ImageRecord withNewSet = database.records().first();
        // Adds one empty data set. Even that counts as a change and is announced.
        withNewSet.setCollection(withNewSet.collection() + ImageRecord::Collection(1));
        database.add(withNewSet);
        QCOMPARE(changed.size(), 2);

        // Nothing has been written, so the file still holds a. Reading it again must not bring the
        // removed record back.
        database.remove(File("/a"), ImageRecord::AnyVersion);
        announceConfiguration(); // an empty database reads its file again
        QCOMPARE(database.size(), 0);
    }

    void dropsMissingThenOldRecords()
    {
        // The record of "gone" is the newest, but its file is never made. Of the others, a is the
        // oldest with time 1, and e the newest with time 5.
        store({record(makeFile("e"), 1, 5), record(makeFile("a"), 1, 1), record(makeFile("b"), 1, 2),
               record(makeFile("c"), 1, 3), record(homeFile("gone"), 1, 9)});
        XmlOptions::get().set(Setting::DB_SIZE, 3);
        ImageRecordList database;
        QCOMPARE(database.lastValidFile().path(), homeFile("e"));

        QSignalSpy checked(&database, &ImageRecordList::validFilesChecked);
        database.checkValidFiles();
        // The check reports its end by a signal, and only after it is the missing file known to
        // the list.
        QVERIFY(checked.wait());
        QVERIFY(database.cleanEnabled());
        QVERIFY(database.write());
        // First the record without a file goes, then the oldest of the four left, since the limit
        // is 3. By age alone, "gone" would have stayed and b would have been dropped too.
        QCOMPARE(storedInFile(), "b1 c1 e1");

        // They stay in memory, and come back when the limit allows.
        XmlOptions::get().set(Setting::DB_SIZE, 0);
        announceConfiguration();
        database.clean();
        QVERIFY(database.write());
        // Only a comes back. The record of the missing file is removed by clean() and not merely
        // held back by the limit.
        QCOMPARE(storedInFile(), "a1 b1 c1 e1");
    }

    void instancesKeepEachOthersWork()
    {
        store({record("/mine", 1), record("/theirs", 1), record("/both", 1), record("/removed", 1)});
        ImageRecordList first;
        ImageRecordList second;
        // A copy from before the other's change. It is added again and again below, as a window
        // does with the image it shows.
        const ImageRecord onScreen = second.add(File("/theirs"));

        first.add(record("/theirs", 2));
        first.add(record("/both", 2));
        first.add(record("/new", 2));
        first.remove(File("/removed"), 0);
        QVERIFY(first.write());

        second.add(record("/mine", 3));
        second.add(record("/both", 3));
        // The second has only an empty record of the new image, which must give way to the 2
        // markers of the first.
        second.add(File("/new"));
        for (ImageRecordList* database : {&second, &first, &second}) {
            ImageRecord shown = onScreen;
            // A new time and a file marked as missing are no work on the data. So the outdated
            // copy with 1 marker must not replace the 2 markers that the first has stored.
            shown.file().setTime(TimeStamp::now()).setValid(false);
            second.add(shown);
            QVERIFY(database->write());
            // For a record that both changed, the later save wins: 3 markers. The first writes
            // once more in the second pass and must not bring its own 2 back.
            QCOMPARE(storedInFile(), "mine3 theirs2 both3 new2");
        }
    }

    void whatAnotherInstanceRemovedStaysRemoved_data()
    {
        QTest::addColumn<bool>("looked");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("stored");
        // A record that was only shown follows the removal, while one with changed data is stored
        // again. A look at the file between the two makes no difference.
        QTest::newRow("stored as it was read") << false << false << "b1";
        QTest::newRow("stored as it was read, after a look") << true << false << "b1";
        QTest::newRow("changed here") << false << true << "a2 b1";
        QTest::newRow("changed here, after a look") << true << true << "a2 b1";
    }
    void whatAnotherInstanceRemovedStaysRemoved()
    {
        store({record("/a", 1), record("/b", 1)});
        ImageRecordList first;
        ImageRecordList second;
        second.remove(File("/a"), 0);
        QVERIFY(second.write());

        // The first shows the record, which renews its time, and stores it when it writes.
        ImageRecord shown = first.add(File("/a"));
        shown.file().setTime(TimeStamp::now());
        if (QFETCH(bool, changed); changed)
            shown.setCollection({markers(2)});
        // The look comes before the record is added, so the list learns of the removal while the
        // record is still on screen.
        if (QFETCH(bool, looked); looked)
            QVERIFY(first.refresh(shown));
        first.add(shown);
        QVERIFY(first.write());
        QTEST(storedInFile(), "stored");
    }

    /// A look at the file, as before another image is shown, keeps what another instance's DB_SIZE may only have
    /// trimmed: Open Recent shows its data again.
    void aLookKeepsWhatAnotherTrimmed_data()
    {
        QTest::addColumn<int>("mine");
        QTest::newRow("the same limit") << 2;
        QTest::newRow("a larger limit") << 3;
        QTest::newRow("none") << 0;
    }
    void aLookKeepsWhatAnotherTrimmed()
    {
        QFETCH(int, mine);
        store({record("/a", 5, 100), record("/b", 2, 200)});
        // The list takes its limit when it is made, so it must be set before. The next change of
        // the option is meant for the other instance alone.
        XmlOptions::get().set(Setting::DB_SIZE, mine);
        ImageRecordList me;

        // The other's configuration writes its limit in the file, and its save drops a, the oldest.
        XmlOptions::get().set(Setting::DB_SIZE, 2);
        QVERIFY(XmlOptions::write());
        ImageRecordList other;
        // With times 100, 200 and 250 and a limit of 2, the other's save leaves b and d.
        other.add(record("/d", 1, 250));
        QVERIFY(other.write());
        QVERIFY(!storedInFile().contains("a5"));

        QVERIFY(me.refresh(me.add(File("/b"))));
        // The look must not take the missing record for a removed one: its 5 markers are still in
        // memory.
        QCOMPARE(me.add(File("/a")).collection().first().size(), 5);
        QVERIFY(me.write());
        // The list that reads the file below gets the same limit as this one, so that it does not
        // trim by the other's.
        XmlOptions::get().set(Setting::DB_SIZE, me.maxSize());
        // Three records compete. With a limit of 2 the oldest, a, is dropped again; with 3, or
        // with none, it returns to the file.
        QVERIFY2(recordsInFile().contains("a5") == (mine != 2), qPrintable(storedInFile()));
    }

    void instancesKeepTheVersionsThatEachMade_data()
    {
        QTest::addColumn<QString>("meeting");
        QTest::addColumn<int>("markerCount");
        QTest::addColumn<QStringList>("stored");
        // The image has version 0 with 1 marker. The first instance stores its version 1 with 2
        // markers, so the 3 markers of the second have to move to version 2. An empty version made
        // by the second gives way instead.
        const QStringList both{"a1", "a2v1", "a3v2"};
        const QStringList first{"a1", "a2v1"};
        QTest::newRow("at a write") << "write" << 3 << both;
        QTest::newRow("at a look") << "look" << 3 << both;
        QTest::newRow("at a look, with the work on screen") << "look on screen" << 3 << both;
        QTest::newRow("nothing made in it") << "write" << 0 << first;
        QTest::newRow("nothing made in it, at a look") << "look on screen" << 0 << first;
    }
    void instancesKeepTheVersionsThatEachMade()
    {
        QFETCH(QString, meeting);
        QFETCH(int, markerCount);
        store({record("/a", 1)});
        ImageRecordList first;
        ImageRecordList second;
        const QSignalSpy moved(&second, &ImageRecordList::versionChanged);

        // Each makes version 1 of the image, and the first stores its own first.
        static_cast<void>(first.add(File("/a"), 1));
        ImageRecord mine = record("/a", 2);
        mine.setVersion(1);
        first.add(mine);
        QVERIFY(first.write());

        // What is shown follows its record, as the window does.
        ImageRecord theirs = second.add(File("/a"), 1);
        theirs.setCollection({markers(markerCount)});
        // Without this, the copy would keep version 1 after the move, and adding it again would
        // overwrite the first instance's work.
        connect(&second, &ImageRecordList::versionChanged, this,
                [&theirs](const File&, int, int newVersion) { theirs.setVersion(newVersion); });
        // In this case the list does not have the work yet. It gets it only as the argument of
        // refresh(), and must move it all the same.
        if (meeting != "look on screen")
            second.add(theirs);
        if (meeting.startsWith("look"))
            QVERIFY(second.refresh(theirs));
        second.add(theirs);
        QVERIFY(second.write());
        QTEST(recordsInFile(), "stored");

        // Work is moved from 1 to 2 and announced once. An empty version keeps its number, takes
        // the other's data, and nothing is announced.
        const int newVersion = markerCount > 0 ? 2 : 1;
        QCOMPARE(theirs.version(), newVersion);
        QCOMPARE(moved.size(), markerCount > 0 ? 1 : 0);
        if (!moved.isEmpty())
            QCOMPARE(moved.first(), (QVariantList{QVariant::fromValue(File("/a")), 1, newVersion}));

        // Neither takes the other's version, nor makes another.
        for (ImageRecordList* database : {&first, &second, &first}) {
            database->add(database == &first ? mine : theirs);
            QVERIFY(database->write());
            QTEST(recordsInFile(), "stored");
        }
        QCOMPARE(moved.size(), markerCount > 0 ? 1 : 0);
    }

    void twoInstancesKeepTheWorkOfBoth_data()
    {
        QTest::addColumn<QString>("here");
        QTest::addColumn<QString>("there");
        QTest::addColumn<bool>("theirsFirst");
        QTest::addColumn<QString>("stored");

        // The file holds a (1 marker) and b (2). Another instance's save may come first, or this instance's.
        const auto row = [](const QString& here, const QString& there, const QString& theirsFirst,
                            const QString& oursFirst = QString()) {
            for (const bool first : {true, false}) {
                const QString name = here + ", " + there + (first ? ", theirs saved first" : ", ours saved first");
                QTest::newRow(qPrintable(name))
                    << here << there << first << (first || oursFirst.isNull() ? theirsFirst : oursFirst);
            }
        };
        const QString unchanged = "showed unchanged";
        const QString made = "made new";
        const QString failed = "failed to write";
        const QString same = "made the same version";
        const QString onto = "renamed onto it";
        // The other's limit is smaller than this one's, which is none: its configuration wrote it in the file. The last
        // save keeps what its limit allows.
        const QString smaller = "trimmed to a smaller limit";
        row(unchanged, "changed", "a5 b2");
        row(unchanged, "removed", "b2");
        // The limit of 2 applies to both instances here. Showing a gives it the time 300 and d has
        // 400, so b with 200 is the oldest, whoever saves first.
        row(unchanged, "trimmed", "a1 d1");
        // Each instance saves twice, in turn. When the other begins, this one saves last and keeps
        // all three; when this one begins, the other saves last and drops b.
        row(unchanged, smaller, "a1 b2 d1", "a1 d1");
        row(unchanged, same, "a1 a4v1 b2");
        row(unchanged, onto, "a1 a2v1");
        // Of two changes, the later save wins.
        row("changed", "changed", "a3 b2", "a5 b2");
        // A change outlives a removal in either order, unlike the mere showing above.
        row("changed", "removed", "a3 b2");
        row("changed", "trimmed", "a3 d1");
        row("changed", smaller, "a3 b2 d1", "a3 d1");
        row("changed", same, "a3 a4v1 b2");
        row("changed", onto, "a3 a2v1");
        // An empty data set made as a new one, and the first to be saved keeps its number.
        row(made, "changed", "a5 a0v1 b2");
        row(made, "removed", "a0v1 b2");
        row(made, "trimmed", "a0v1 d1");
        row(made, smaller, "a1 a0v1 b2 d1", "a0v1 d1");
        // Both made a version 1. Whoever saves second moves on to version 2, and the data of both
        // remain.
        row(made, same, "a1 a4v1 a0v2 b2", "a1 a0v1 a4v2 b2");
        row(made, onto, "a1 a2v1 a0v2", "a1 a0v1 a2v2");
        // This instance removes a, saves, and makes a new data set of it with 9 markers.
        row("removed", "changed", "a5 a9v1 b2");
        row("removed", "removed", "a9v1 b2");
        row("removed", "trimmed", "a9v1 d1");
        row("removed", smaller, "a9v1 b2 d1", "a9v1 d1");
        row("removed", same, "a4v1 a9v2 b2", "a9v1 a4v2 b2");
        row("removed", onto, "a2v1 a9v2", "a9v1 a2v2");
        // This instance points its record of a at c; the other points its record of b at the same image.
        row("renamed", "changed", "a5 b2 c1");
        row("renamed", "removed", "b2 c1");
        row("renamed", "trimmed", "c1 d1");
        row("renamed", smaller, "b2 c1 d1", "c1 d1");
        row("renamed", same, "a4v1 b2 c1");
        // Both point a record at c. The first to be saved gets version 0 and the other version 1.
        row("renamed", onto, "c2 c1v1", "c1 c2v1");
        // This instance changes a, and its save fails.
        row(failed, "changed", "a3 b2", "a5 b2");
        row(failed, "removed", "a3 b2");
        row(failed, "trimmed", "a3 d1");
        row(failed, smaller, "a3 b2 d1", "a3 d1");
        row(failed, same, "a3 a4v1 b2");
        row(failed, onto, "a3 a2v1");
    }
    void twoInstancesKeepTheWorkOfBoth()
    {
        QFETCH(QString, here);
        QFETCH(QString, there);
        QFETCH(bool, theirsFirst);
        // Another instance's save drops the oldest record beyond the limit when it adds one.
        XmlOptions::get().set(Setting::DB_SIZE, there == "trimmed" ? 2 : 0);
        store({record("/a", 1, 100), record("/b", 2, 200)});
        ImageRecordList mine;
        // This instance has its list already and stays without a limit. Only the list made after
        // this gets the limit of 2.
        if (there == "trimmed to a smaller limit") {
            XmlOptions::get().set(Setting::DB_SIZE, 2);
            QVERIFY(XmlOptions::write());
        }
        ImageRecordList theirs;

        if (here == "showed unchanged") {
            ImageRecord shown = mine.add(File("/a"));
            shown.file().setTime(TimeStamp(300));
            mine.add(shown);
        } else if (here == "changed" || here == "failed to write") {
            mine.add(record("/a", 3, 300));
            if (here == "failed to write")
                QVERIFY(!(FullDisk(), mine.write()));
        } else if (here == "made new") {
            mine.addNew(record("/a", 0, 300));
        } else if (here == "removed") {
            mine.remove(File("/a"), 0);
            // The removal is saved before the new set is made, so the file has no record of a at
            // that moment, though the other instance still holds one.
            QVERIFY(mine.write());
            mine.addNew(record("/a", 9, 300));
        } else {
            rename(mine, "/a", "/c", 300);
        }

        if (there == "changed")
            theirs.add(record("/a", 5, 400));
        else if (there == "removed")
            theirs.remove(File("/a"), 0);
        else if (there.startsWith("trimmed"))
            theirs.add(record("/d", 1, 400));
        else if (there == "made the same version")
            theirs.addNew(record("/a", 4, 400));
        else
            rename(theirs, "/b", here == "renamed" ? "/c" : "/a", 400);

        // Neither takes the other's work, nor gives it up at the next save.
        const QList<ImageRecordList*> writers =
            theirsFirst ? QList{&theirs, &mine, &theirs, &mine} : QList{&mine, &theirs, &mine, &theirs};
        for (ImageRecordList* database : writers)
            QVERIFY(database->write());
        // A list that reads the file with a smaller limit might not show everything in it, so the
        // reader gets the limit of this instance.
        XmlOptions::get().set(Setting::DB_SIZE, mine.maxSize());
        QFETCH(QString, stored);
        QStringList expected = stored.split(' ');
        expected.sort();
        QCOMPARE(recordsInFile(), expected);
    }

    void takesInWhatAnotherInstanceSaved()
    {
        store({record("/shown", 1), record("/theirs", 1), record("/mine", 1), record("/removed", 1)});
        ImageRecordList first;
        ImageRecordList second;
        first.add(record("/mine", 2));
        for (const char* path : {"/shown", "/theirs", "/mine", "/new"})
            second.add(record(path, 3));
        second.remove(File("/removed"), 0);
        QVERIFY(second.write());

        // The record on screen is kept as it is held: its changes are stored only when it is left. When it is left
        // unchanged, as after a cancelled choice, the next look takes the other's data in all the same.
        const QSignalSpy changed(&first, &ImageRecordList::contentsChanged);
        QVERIFY(first.refresh(record("/shown", 1)));
        // The record on screen and the unsaved change stay, with 1 and 2 markers. The other's
        // change, its new record and its removal are taken in.
        QCOMPARE(summary(first.records()), "shown1 theirs3 mine2 new3");
        QVERIFY(first.refresh());
        QCOMPARE(summary(first.records()), "shown3 theirs3 mine2 new3");
        // One announcement for each look that changed something.
        QCOMPARE(changed.size(), 2);
        QVERIFY(first.write());
        QCOMPARE(storedInFile(), "shown3 theirs3 mine2 new3");

        // A write takes the other's work into the file, and the next look takes it into memory.
        second.add(record("/theirs", 4));
        QVERIFY(second.write());
        first.add(record("/mine", 5));
        // The file now holds 4 markers for the other's record, though this list still has 3.
        // Writing must not put the 3 back.
        QVERIFY(first.write());
        QVERIFY(first.refresh());
        QCOMPARE(summary(first.records()), "shown3 theirs4 mine5 new3");
    }

    void tellsWorkFromShowing()
    {
        ImageRecord stored = record("/a", 3);
        // Three points with known values give the image a coordinate system, from which the frame
        // below can work out a marker's position again.
        stored.setRefPoints({RefPoint({0, 0}, {0, 0}), RefPoint({7, 0}, {1, 0}), RefPoint({0, 7}, {0, 1})});
        // Gives a copy of the record with one change in its first data set; the original stays as
        // it is for the next check.
        const auto after = [&stored](const std::function<void(RefPoint::List&)>& change) {
            ImageRecord::Collection sets = stored.collection();
            change(sets.first());
            ImageRecord changed = stored;
            changed.setCollection(sets);
            return changed;
        };

        const ReferenceFrame frame(stored.refPoints(), false, false);
        // Restoring a marker through the frame may alter it by rounding. That comes from showing
        // the image and must not count as work, whereas lines, the order of the markers and error
        // bars do.
        QVERIFY(stored.hasSameData(after([&](RefPoint::List& set) { set[1] = frame.restore(set[1]); })));
        QVERIFY(!stored.hasSameData(after([](RefPoint::List& set) { set.setDrawLines(true); })));
        QVERIFY(!stored.hasSameData(after([](RefPoint::List& set) { set.swapItemsAt(0, 1); })));
        QVERIFY(!stored.hasSameData(after([](RefPoint::List& set) {
            set[0].errorY().mode = RefPoint::Error::Symmetric;
            set[0].errorY().plus = 1;
        })));
    }

    void writesAnothersWorkAsItIsShown()
    {
        store({record("/framed", 1), record("/bare", 1)});
        ImageRecordList database;
        static_cast<void>(database.add(File("/framed")));

        // Another instance, or an editor, changes both records.
        const File file = makeFile(".dravinoterc", "<Resources><ImageList>" + handWrittenRecord("/framed", true) +
                                                       handWrittenRecord("/bare", false) + "</ImageList></Resources>");
        const ImageRecord::List theirs = storedRecords(file);
        QVERIFY(database.write());

        const ImageRecord::List written = storedRecords(file);
        QCOMPARE(written.size(), 2);
        for (int row = 0; row < 2; ++row) {
            const RefPoint marker = written.at(row).collection().first().first();
            // The list has changed neither record, so the other's data win. They are written in
            // the form in which they are shown, not as they stood in the file.
            QVERIFY(written.at(row).collection().first().isIdentical(theirs.at(row).shown().collection().first()));
            QVERIFY(marker.hasErrorValues(RefPoint::ErrorKind::Y));
        }
        QCOMPARE(written.at(0).collection().first().first().local().x(), 0.5);

        // What is written as it is shown stays as it is.
        const QByteArray content = contentOf(file);
        database.add(database.records().at(0));
        QVERIFY(database.write());
        // A list that has just read the file must write the same bytes as one that has changed it,
        // or each start would alter the file.
        QVERIFY(ImageRecordList().write());
        QCOMPARE(contentOf(file), content);
    }

    void writesAnewOnlyWhatChanged()
    {
        store({record(makeFile("a"), 2), record(makeFile("b"), 2), record(homeFile("gone"), 2)});
        ImageRecordList database;
        QSignalSpy checked(&database, &ImageRecordList::validFilesChecked);
        database.checkValidFiles();
        QVERIFY(checked.wait());

        // A change too small to be seen, and one of the time alone.
        ImageRecord moved = database.records().at(0);
        ImageRecord::Collection sets = moved.collection();
        // The shift is tiny but still belongs in the file: the comparison below is by bytes, and
        // an old element kept for this record could not match it.
        sets[0][1].setLocal(sets[0][1].local() + QPointF(1e-12, 0));
        moved.setCollection(sets);
        database.add(moved);
        ImageRecord later = database.records().at(1);
        later.file().setTime(TimeStamp(500));
        database.add(later);
        QVERIFY(database.write());

        // The file is what building every element anew gives.
        const QByteArray content = contentOf(database.dbFile());
        XmlDocument document;
        QVERIFY(document.setContent(content));
        // Puts a list built completely from memory in place of the stored one. Equal bytes show
        // that no element left over from before is out of date.
        document.replaceChild(database.records().domElement(document));
        QCOMPARE(document.toByteArray(1), content);
        // The third record is "gone". It stays in the file, marked as missing, since clean() was
        // not called.
        QVERIFY(!ImageRecordList().records().at(2).file().isValid());
        QVERIFY(std::ranges::equal(ImageRecordList().records(), database.records(), &ImageRecord::isIdentical));
    }

    void leavesAListInsideAnotherElementAlone()
    {
        const QByteArray inner = "<ImageList><Image><record file='/a' time='5' valid='1'/></Image></ImageList>";
        // The only list lies inside another element. Its record is read, but writing puts a list
        // of its own directly below the root and leaves the inner one where it is.
        makeFile(".dravinoterc", "<Resources><Other>" + inner + "</Other></Resources>");
        ImageRecordList database;
        QVERIFY(database.write());

        XmlDocument document;
        QVERIFY(document.setContent(contentOf(database.dbFile())));
        for (const QString& path : QStringList{"Other/ImageList/Image/record", "ImageList/Image/record"}) {
            QDomElement element = document.documentElement();
            for (const QString& tag : path.split('/'))
                element = element.firstChildElement(tag);
            // A missing element on the way gives a null element with an empty attribute, so the
            // comparison fails instead of crashing.
            QCOMPARE(element.attribute("file"), "/a");
        }
    }

    void losesNothingToAFailedWriteOrADamagedFile()
    {
        store({record("/a", 1), record("/b", 2)});
        ImageRecordList database;
        database.add(record("/a", 3));

        // The full disk lasts only for this expression, and the file can be written again
        // afterwards.
        const Result failed = (FullDisk(), database.write());
        QVERIFY(!failed && !failed.cause().isEmpty());
        QCOMPARE(storedInFile(), "a1 b2");

        // This write fails only once its elements are made.
        const QString lock = database.dbFile().canonical() + ".lock";
        // A link to nothing stands where the lock file has to be made, so the write cannot get its
        // lock.
        QVERIFY(QFile::link("nowhere", lock));
        QVERIFY(!database.write());
        QCOMPARE(storedInFile(), "a1 b2");
        QVERIFY(QFile::remove(lock));
        QVERIFY(database.write());
        // The change has outlived two failed writes and is stored by the first that succeeds.
        QCOMPARE(storedInFile(), "a3 b2");

        const OutputCapture silence;
        const QByteArray content = contentOf(database.dbFile());
        // Half of the content is no longer well-formed XML. The options are written over it first,
        // and then both records must come back from memory, including b, which this list never
        // changed.
        QVERIFY(database.dbFile().write(content.left(content.size() / 2)));
        QVERIFY(XmlOptions::write());
        QVERIFY(database.write());
        QCOMPARE(storedInFile(), "a3 b2");
    }
};

DRAVINOTE_TEST_MAIN(ImageRecordTest)
#include "ImageRecordTest.moc"
