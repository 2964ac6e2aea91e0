/*
 * Exercises File on a real file system: splitting and building names, describing, reading,
 * writing, copying, removing and searching, and then ValidFileThread, which checks lists of file
 * records in the background. The tests use relative names and homeFile() for the same files, so
 * they depend on the home directory being the working directory. Many of them look at what a
 * refused or failed operation leaves behind, not just at its result: old content, permissions and
 * the absence of stray files matter as much as the error.
 */
#include "foundation/File.h"
#include "foundation/ValidFileThread.h"
#include "support/FullDisk.h"
#include "support/SandboxTest.h"

#include <QDir>
#include <QSignalSpy>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class FileTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void takesNamesApart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("parts");
        QTest::newRow("two extensions") << "/a/b.tar.gz"
                                        << "/a|b.tar.gz|gz|/a/b.tar";
        QTest::newRow("dot in directory") << "/a.b/c"
                                          << "/a.b|c||/a.b/c";
        // A leading dot starts an extension like any other, so the name without its extension is
        // empty here.
        QTest::newRow("hidden") << ".profile"
                                << ".|.profile|profile|";
        QTest::newRow("empty") << ""
                               << "|||";
    }
    void takesNamesApart()
    {
        QFETCH(QString, path);
        const File file(path);
        QTEST(QStringList({file.path(false), file.localName(), file.extension(), file.truncatedName()}).join('|'),
              "parts");
    }

    void buildsNames()
    {
        QCOMPARE(File("/").expand(), File("/"));
        QCOMPARE(File("sub/").expand(), homeFile("sub"));
        // addPath() puts its argument in front of a relative name. An empty path acts as the root,
        // and a name that is absolute already stays as it is.
        QCOMPARE(File("a").addPath(File("d")), File("d/a"));
        QCOMPARE(File("a").addPath(File()), File("/a"));
        QCOMPARE(File("/a").addPath(File("d")), File("/a"));

        QCOMPARE(File("a.txt").version(), homeFile("a.txt"));
        makeFile("a.txt");
        makeFile("a.txt_0");
        // version() gives the first name that is free: a.txt and a.txt_0 are taken, so the result
        // ends in _1. Above, with nothing in the way, the plain name came back.
        QCOMPARE(File("a.txt").version(), homeFile("a.txt_1"));
    }

    void describes()
    {
        const File missing = homeFile("missing");
        QCOMPARE(missing.created(), -1);
        QCOMPARE(missing.permissionsString() + missing.sizeString() + missing.userName(), "----------0");
        // A missing file counts as writable when it could be created. Below a directory that is
        // itself missing it could not, so that name is read-only.
        QVERIFY(missing.isWritable());
        QVERIFY(!missing.exists());
        QVERIFY(homeFile("missing/below").isReadOnly());

        const File file = makeFile("file", QByteArray(1536, 'x'));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(file.permissionsString(), "-rw-r-----");
        QCOMPARE(file.sizeString(), "1.5 KiB");
        QCOMPARE(File::sizeString(1023), "1023 B");
        // TiB is the largest unit, so 2 to the power of 50 bytes become 1024.0 TiB rather than
        // moving on to the next one.
        QCOMPARE(File::sizeString(1LL << 50), "1024.0 TiB");

        QVERIFY(file.diff(missing));
        // Two missing files count as equal, while a missing and an existing one differ.
        QVERIFY(!missing.diff(homeFile("other")));
        QVERIFY(!file.diff(file.backup()));
    }

    void writesThroughLinksAndKeepsPermissions()
    {
        const File target = makeFile("store/target", "old");
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::link("store/target", "link"));

        QVERIFY(File("link").write("new"));
        // Had the write replaced the name it was given, the link would now be a regular file and
        // the target would still hold "old".
        QVERIFY(File("link").isLink());
        QCOMPARE(contentOf(target), "new");
        QCOMPARE(target.permissionsString(), "-rw-------");
    }

    void failedWriteLeavesOldContent_data()
    {
        QTest::addColumn<int>("size");
        // So few bytes may stay in the buffer until it is flushed, so the error can come later
        // than the write call itself. A million bytes meet it during writing.
        QTest::newRow("within the write buffer") << 100;
        QTest::newRow("beyond it") << 1'000'000;
    }
    void failedWriteLeavesOldContent()
    {
        QFETCH(int, size);
        const File file = makeFile("file", "old");
        // The temporary FullDisk lives until the end of this full expression, so it covers the
        // write alone and is gone before the checks below touch the disk.
        const Result result = (FullDisk(), file.write(QByteArray(size, 'x')));
        QVERIFY(!result);
        QCOMPARE(result.cause(), qt_error_string(EFBIG));
        QCOMPARE(contentOf(file), "old");
        // The directory holds the file and nothing else, hidden or not, so a failed write leaves
        // no partial copy behind.
        QCOMPARE(file.path().listFiles(File::ShowHidden), File::List{file});
    }

    void writesNothingThatItWouldNotRead()
    {
        const File file = makeFile("file", "old");
        // One byte more than read() accepts: what cannot be read back must not replace content
        // that can.
        const Result result = file.write(QByteArray(File::LargestRead + 1, 'x'));
        QVERIFY(!result);
        QCOMPARE(result.cause(),
                 "It would be larger than 256.0 MiB, which no file of this program is, and could not be read again.");
        QCOMPARE(contentOf(file), "old");
        QCOMPARE(file.path().listFiles(File::ShowHidden), File::List{file});
    }

    void readsOnlyRegularFilesOfASaneSize_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("cause");
        QTest::newRow("directory") << "directory"
                                   << "It is a directory, not a file.";
        QTest::newRow("pipe") << "pipe"
                              << "It is a pipe, not a file.";
        QTest::newRow("link to a pipe") << "link"
                                        << "It is a pipe, not a file.";
        QTest::newRow("socket") << "socket"
                                << "It is a socket, not a file.";
        QTest::newRow("device") << "/dev/null"
                                << "It is a device, not a file.";
        QTest::newRow("too large") << "large"
                                   << "It is larger than 256.0 MiB, which no file of this program is.";
        QTest::newRow("missing") << "missing" << qt_error_string(ENOENT);
    }
    void readsOnlyRegularFilesOfASaneSize()
    {
        QFETCH(QString, path);
        QVERIFY(File("directory").createDirectory());
        // Opening a pipe for reading normally blocks until somebody writes to it. Nobody does
        // here, so a read() that simply opened it would hang the test.
        QCOMPARE(::mkfifo("pipe", S_IRUSR | S_IWUSR), 0);
        QVERIFY(QFile::link("pipe", "link"));
        QFile large(makeFile("large"));
        QVERIFY(large.resize(File::LargestRead + 1)); // sparse: it takes no room

        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // The relative name keeps the address short: sun_path has a small fixed size, and strcpy()
        // does not check it.
        std::strcpy(address.sun_path, "socket");
        QCOMPARE(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

        // A failed read must leave the caller's buffer as it was, which the last comparison
        // checks.
        QByteArray content = "kept";
        const Result result = File(path).read(content);
        ::close(listening);
        QVERIFY(!result);
        QTEST(result.cause(), "cause");
        QCOMPARE(content, "kept");
    }

    void failedBackupGivesNoName()
    {
        const File file = makeFile("file", "content");
        // A directory that is not empty now occupies the backup's name, so no backup can be put
        // there.
        makeFile("file~/occupied");
        QCOMPARE(file.backup(), File());
    }

    void copiesAndRemovesTrees()
    {
        makeFile("from/sub/.hidden", "content");
        const File outside = makeFile("outside/precious");
        QVERIFY(QFile::link(outside.path(), "from/link"));
        makeFile("to/old");

        // Without the second argument an existing target is refused. With it the target is
        // replaced as a whole, not merged, so to/old disappears.
        QVERIFY(!File("from").copy(File("to")));
        QVERIFY(File("from").copy(File("to"), true));
        QCOMPARE(contentOf(File("to/sub/.hidden")), "content");
        QVERIFY(File("to/link").isLink() && !File("to/old").exists());

        QVERIFY(!File("to").remove());
        // The link inside the tree is removed without being followed, or the file in the directory
        // it leads to would be lost.
        QVERIFY(File("to").removeRecursive());
        QVERIFY(!File("to").exists() && outside.exists());
    }

    void refusesCopyThatWouldDestroy_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("onto itself") << "a/b/file"
                                     << "a/./b/file";
        QTest::newRow("onto itself through a link") << "a/b/file"
                                                    << "link/file";
        // The target does not exist yet, but through the link it lies at a/b/new/copy, inside the
        // source. The part of the path that exists has to be resolved to notice this.
        QTest::newRow("into its subtree") << "a"
                                          << "link/new/copy";
        QTest::newRow("onto a directory above") << "a/b/file"
                                                << "a";
        QTest::newRow("a link onto its target") << "link"
                                                << "a/b";
        QTest::newRow("onto the link that leads to it") << "link/file"
                                                        << "link";
    }
    void refusesCopyThatWouldDestroy()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        makeFile("a/b/file", "content");
        QVERIFY(QFile::link("a/b", "link"));

        // Overwriting is allowed here, so the refusal comes from the places of the two names
        // alone. Clearing the target first would delete the source in these rows.
        QVERIFY(!File(from).copy(to, true));
        QCOMPARE(contentOf(File("link/file")), "content");
        QCOMPARE(File("a").listFiles(File::Recursive).size(), 2);
    }

    void endsOnLinkCycles()
    {
        const File file = makeFile("top/sub/file");
        for (const char* link : {"top/sub/up", "top/sub/again", "top/self"})
            QVERIFY(QFile::link(homeFile("top"), link));

        QCOMPARE(File("top").find(File("file")), file);
        QCOMPARE(File("top").find(File("missing")), File());
        // The five are sub, file, up, again and self. A link back to top is listed but not entered
        // again, otherwise the walk would not end.
        QCOMPARE(File("top").listFiles(File::Recursive | File::FollowLinks).size(), 5);
    }

    void checksRecordsInTheBackground()
    {
        const File file = makeFile("file");
        QVERIFY(QFile::link(file, "link"));

        ValidFileThread thread;
        QStringList results;
        // With this as context the slot runs in the test's thread even if the signal comes from
        // another, so results needs no lock. QTRY_COMPARE runs the event loop that delivers it.
        connect(&thread, &ValidFileThread::recordsAvailable, this, [&](const FileRecord::List& records, bool invalid) {
            QString text;
            for (const FileRecord& record : records)
                text += record.isValid() ? '+' : '-';
            results << text + (invalid ? "!" : "");
        });

        thread.setRecords({FileRecord(file), FileRecord(homeFile("missing")), FileRecord(homeFile("link"))});
        thread.start();
        // The link leads to the same file as the first record, and of two duplicates the last
        // stays valid: minus for the file, minus for the missing one, plus for the link. The
        // exclamation mark shows that something was invalid.
        QTRY_COMPARE(results, QStringList{"--+!"});

        // start() does nothing on a thread that still runs, so the first run has to end before the
        // second begins.
        thread.wait();
        thread.setCheckDuplicates(false);
        // The first record enters as invalid and comes out valid: the check works out the state
        // anew.
        thread.setRecords({FileRecord(file).setValid(false), FileRecord(file)});
        thread.start();
        QTRY_COMPARE(results.last(), "++");
    }

    void runningCheckCanBeDestroyed()
    {
        auto thread = std::make_unique<ValidFileThread>();
        const QSignalSpy finished(thread.get(), &QThread::finished);
        // So many records make it likely that the check is still under way when the thread object
        // is destroyed.
        thread->setRecords(FileRecord::List(20'000, FileRecord(homeFile("missing"))));
        thread->start();
        thread.reset();
        // Destroying a running QThread ends the program, so the destructor has to wait for the run
        // to finish. The signal must have come by the time reset() returns.
        QCOMPARE(finished.size(), 1);
    }
};

DRAVINOTE_TEST_MAIN(FileTest)
#include "FileTest.moc"
