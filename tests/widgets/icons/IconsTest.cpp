/*
 * Checks where IconEngine finds the picture for a name: among the compiled-in icons, in the
 * directories of the pixmap path, in the icon theme or at an absolute path. A test writes small
 * images to the sandbox, sets the path with setPixmapPath(), then compares the sizes of the icon
 * through sidesOf() or its cached origin through originOf(). Two tests put a pipe where a picture
 * is expected, to see that the engine does not read it.
 */
#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"
#include "support/WaitingPipe.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace {

void setPixmapPath(const QStringList& directories)
{
    // Cleared first, or directories from an earlier call would stay in the search. The order of
    // the list matters, as earlier directories win.
    XmlOptions::get().clearSpecialOptions(Setting::PIXMAP_PATH);
    for (const QString& directory : directories)
        XmlOptions::get().add(Setting::PIXMAP_PATH, Option(directory));
    // reload() returns false when the path is unchanged, as missesStayCachedUntilThePathChanges()
    // shows, so the list given here must differ from the one in force.
    QVERIFY(IconEngine::get().reload());
}

QStringList originOf(const QString& name, IconEngine::Options options = IconEngine::AllOptions)
{
    // Called for its effect on the cache: the lookup makes the entry that the next line reads.
    IconEngine::get(name, options);
    return IconEngine::cache().value(name).files();
}

QList<int> sidesOf(const QString& name)
{
    QList<int> sides;
    for (const QSize& size : IconEngine::get(name).availableSizes())
        sides.append(size.width());
    return sides;
}

} // namespace

/// The engine outlives each test, so every test has icon names of its own.
class IconsTest : public SandboxTest
{
    Q_OBJECT

private:
    QString _makePixmap(const QString& name, int side) const
    {
        const File file = makeFile(name);
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::red);
        // save() takes the image format from the suffix of the file, so the name needs one such as
        // ".png". A failed save gives an empty File, which matches no path that a test expects.
        return image.save(file) ? file : File();
    }

private slots:
    void iconsAreCompiledInAtTheirSizes()
    {
        const QStringList names = QDir(":/icons/32x32").entryList();
        // The number is fixed on purpose of the check: adding or removing a 32x32 icon means
        // changing it here too.
        QCOMPARE(names.size(), 58);
        const QStringList alsoLarge{IconNames::DialogInformation, IconNames::DialogWarning, IconNames::EditFind};
        for (const QString& name : names)
            QCOMPARE(sidesOf(name), alsoLarge.contains(name) ? QList({32, 128}) : QList({32}));
        QCOMPARE(sidesOf(IconNames::QtLogo), QList({64}));
        QCOMPARE(sidesOf(IconNames::Application), QList({128}));
    }

    void absoluteAndEmptyNamesAreNotSearched()
    {
        const QString file = _makePixmap("own.png", 20);
        QCOMPARE(sidesOf(file), QList({20}));
        // Both names give a null icon, yet the cached origin is the name itself: it was taken as
        // it stands instead of being searched for.
        for (const QString& name : {QString(), QString(homeFile("edit-copy.png"))}) {
            QVERIFY(IconEngine::get(name).isNull());
            QCOMPARE(originOf(name), QStringList{name});
        }
    }

    void firstDirectoryWinsForEachSize()
    {
        const QString first = _makePixmap("a/deep/probe.png", 16);
        _makePixmap("b/probe.png", 16);
        const QString larger = _makePixmap("c/probe.png", 24);
        makeFile("broken/probe.png", "no image");
        // The missing directory and the unreadable image are passed over. "a" supplies size 16
        // from its subdirectory, so the search goes below the directories named; "b" comes too
        // late with the same size, and "c" adds size 24.
        setPixmapPath({homeFile("missing"), homeFile("broken"), homeFile("a"), homeFile("b"), homeFile("c")});
        QCOMPARE(originOf("probe.png"), QStringList({first, larger}));
    }

    /// With the name empty, the pipe's own path is asked for.
    void aPipeIsNotReadForEver_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pipe");
        QTest::newRow("absolute") << QString() << "own-pipe.png";
        QTest::newRow("in the pixmap path") << "piped.png"
                                            << "pipes/piped.png";
    }
    void aPipeIsNotReadForEver()
    {
        QFETCH(QString, name);
        QFETCH(QString, pipe);
        const File path = homeFile(pipe);
        QVERIFY(QDir().mkpath(path.path()));
        if (name.isEmpty())
            name = path;
        else
            setPixmapPath({path.path()});

        // The pipe gets a valid PNG, so a null icon cannot be put down to bad content.
        QByteArray image;
        QBuffer buffer(&image);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && QImage(20, 20, QImage::Format_RGB32).save(&buffer, "PNG"));
        WaitingPipe waiting(path, image);
        QVERIFY(waiting.isMade());
        QVERIFY(IconEngine::get(name).isNull());
        QCOMPARE(waiting.finish(), 0);
    }

    /// The picture that an icon's SVG names in a pipe is left out of it.
    void anSvgIconReadsNoPipeThatItNames()
    {
        const File pipe = homeFile("pipes/pipe.png");
        QVERIFY(QDir().mkpath(pipe.path()));
        QByteArray image;
        QBuffer buffer(&image);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && QImage(20, 20, QImage::Format_RGB32).save(&buffer, "PNG"));
        WaitingPipe waiting(pipe, image);
        QVERIFY(waiting.isMade());
        // The rectangle gives the icon something to draw without the linked picture, so it is
        // still expected at size 16.
        makeFile("icons/drawn.png", R"(<svg xmlns="http://www.w3.org/2000/svg" )"
                                    R"(xmlns:xlink="http://www.w3.org/1999/xlink" width="16" height="16">)"
                                    R"(<rect width="16" height="16" fill="red"/><image width="8" height="8" )"
                                    R"(xlink:href=")" +
                                        pipe.toUtf8() + R"("/></svg>)");
        setPixmapPath({homeFile("icons")});
        QCOMPARE(sidesOf("drawn.png"), QList({16}));
        QCOMPARE(waiting.finish(), 0);
    }

    void missesStayCachedUntilThePathChanges()
    {
        setPixmapPath({homeFile("a")});
        QVERIFY(IconEngine::get("late.png").isNull());
        _makePixmap("a/late.png", 16);
        // The path is the same as before, so nothing is reloaded and the miss stays cached
        // although the file now exists.
        QVERIFY(!IconEngine::get().reload());
        QVERIFY(IconEngine::get("late.png").isNull());

        // The longer list alone makes the path a different one; nothing in this test creates "b".
        setPixmapPath({homeFile("a"), homeFile("b")});
        QCOMPARE(sidesOf("late.png"), QList({16}));
    }

    void themeComesFirstWhenAllowed()
    {
        // Qt recognises a theme by this index file, which here declares one directory, "16", for
        // icons of that size.
        makeFile("themes/probe/index.theme", "[Icon Theme]\nName=probe\nDirectories=16\n[16]\nSize=16\n");
        _makePixmap("themes/probe/16/themed.png", 16);
        const QString own = _makePixmap("a/themed.png", 32);
        QIcon::setThemeSearchPaths({homeFile("themes")});
        QIcon::setThemeName("probe");

        // For a themed icon the cache holds this fixed text in place of a file path.
        QCOMPARE(originOf("themed.png"), QStringList{"from theme"});
        setPixmapPath({homeFile("a")});
        QCOMPARE(originOf("themed.png"), QStringList{"from theme"});
        // Without options the theme is left out. The themed result cached just before under the
        // same name must not be given again.
        QCOMPARE(originOf("themed.png", {}), QStringList{own});
    }
};

DRAVINOTE_TEST_MAIN(IconsTest)
#include "IconsTest.moc"
