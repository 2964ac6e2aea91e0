/*
 * Compares readImageFile() with QImageReader, which serves as the reference for what a file shows,
 * and then checks where the two must part. Helpers build pictures and SVG documents in memory,
 * Files writes them below the home directory, and the slots read them back, mostly driven by
 * tables of names and contents. For SVG documents the tests cover what the names inside them lead
 * to: ordinary pictures are drawn as Qt draws them, pipes are not opened, and the total cost stays
 * within Qt's allocation limit. readWithinOneMebibyte() lowers that limit, which is global to the
 * process, for a single read.
 */
#include "foundation/ImageFile.h"
#include "support/SandboxTest.h"
#include "support/WaitingPipe.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

namespace {

/// 40 × 30, white, with a red square at (5, 5).
QImage picture()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Red covers 5 to 14 in both directions, so the pixel (5, 5) that later tests look at is its
    // first one.
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

/// An uncompressed TGA file of version 2, which has no signature at its start.
QByteArray tgaOf(const QImage& image)
{
    // The header has 18 bytes and the fields not set below stay zero: no identification text, no
    // colour map, origin at 0. Width and height are 16-bit little-endian numbers at offsets 12 and
    // 14.
    QByteArray header(18, '\0');
    header[2] = 2; // true colour, uncompressed
    qToLittleEndian<quint16>(quint16(image.width()), header.data() + 12);
    qToLittleEndian<quint16>(quint16(image.height()), header.data() + 14);
    header[16] = 24;
    header[17] = 0x20; // the first row is the top one

    QByteArray pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // TGA stores the channels of a 24-bit pixel as blue, green, red. No padding follows a
            // row.
            const QRgb pixel = image.pixel(x, y);
            pixels += char(qBlue(pixel));
            pixels += char(qGreen(pixel));
            pixels += char(qRed(pixel));
        }
    // The footer of version 2 has 26 bytes: two offsets of four bytes, zero for areas that are
    // absent, and the signature. The signature has 17 characters, and the length of 18 takes in
    // the terminating null. For picture() the file has 18 + 3600 + 26 = 3644 bytes.
    return header + pixels + QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.", 18);
}

/// The same picture in the readable formats that Qt cannot write.
const QHash<QByteArray, QByteArray> readOnlyFormats{
    {"gif", QByteArray::fromHex("47494638396128001e00f00100ff0000ffffff21f90400000000002c0000000028001e000002368c8fa9cb"
                                "ed0fa39cb4da3b81de1c3b0e025e1376e3526e279a8a6bd2baef11cf486d1b78bee7fe0f0c0a87c4a2f188"
                                "4c2a97cca6a300003b")},
    {"mng",
     QByteArray::fromHex("8a4d4e470d0a1a0a0000001c4d484452000000280000001e0000000000000000000000000000000000000001"
                         "db3133c50000000d49484452000000280000001e01030000006413ce9e00000006504c5445ffffffff0000"
                         "eb5ae7930000000774494d4507ea0c1d15340e5af74f6c000000124944415408d76360c00bd8ff914fd20c"
                         "0000d2d80a33dbec9e970000000049454e44ae426082000000004d454e442120f7d5")},
    {"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" )"
            R"(fill="white"/><rect x="5" y="5" width="10" height="10" fill="red"/></svg>)"},
    {"svgz",
     QByteArray::fromHex("1f8b08088e2b346b00037069632e7376670075ccdb0d80200c40d1559a0e601bf1cb00cb0802093e028d75"
                         "7c7500bfefc9b5fd4a706f75ef0eb3c83913a9eaa066385aa29199e915085a8264871323e45852168786d1"
                         "db1617f989b0965a1db61890bcfd36fe01eb92ef486e000000")},
    {"tga", tgaOf(picture())},
};

/// Empty when there is no such picture here.
QByteArray pictureIn(const QByteArray& format)
{
    // These come first because QImageWriter has no writer for them.
    if (readOnlyFormats.contains(format))
        return readOnlyFormats.value(format);
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    // Icons hold square pictures.
    const bool square = QByteArrayList{"cur", "ico", "icns"}.contains(format);
    // scaled() ignores the aspect ratio unless told otherwise, so the result is exactly 32 × 32,
    // with the red part stretched.
    const QImage image = square ? picture().scaled(32, 32) : picture();
    // A format without a writer makes write() fail. The empty result then lets the caller skip the
    // row instead of failing it.
    return QImageWriter(&buffer, format).write(image) ? content : QByteArray();
}

/// A red square of this side, as a PNG file.
/// A PNG file with a chunk of its own of that size after its header, which readers pass over.
QByteArray withPrivateChunk(const QByteArray& png, int size)
{
    // Upper and lower case carry meaning in a PNG chunk type: the small p marks it as one that a
    // reader may ignore, the small r as private.
    const QByteArray body = "prVt" + QByteArray(size, 'x');
    QByteArray chunk(4, '\0');
    // The length counts the data alone, while the checksum below covers type and data. With four
    // bytes each for length, type and checksum the file grows by size + 12.
    qToBigEndian<quint32>(quint32(size), chunk.data());
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))),
                          crc.data());
    // IHDR takes 4 bytes of length, 4 of type, 13 of data and 4 of checksum. It has to stay the
    // first chunk, so the new one goes directly behind it.
    constexpr int headerEnd = 8 + 25; // the signature and the IHDR chunk
    return png.first(headerEnd) + chunk + crc + png.sliced(headerEnd);
}

// The default side fills the 20 × 20 image element of svgWith() exactly. Other sides serve the
// tests that count what a picture costs.
QByteArray redSquare(int side = 20)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return content;
}

/// A white SVG of 40 × 30 with an image element of 20 × 20 at its corner.
QByteArray svgWith(const QByteArray& imageAttributes, const QByteArray& documentType = {})
{
    // The attributes are pasted into an open tag that is closed only afterwards. A caller can
    // therefore end the element and begin another one within them, as svgNamingTwice() does. What
    // is passed as document type stands before the root element, where a DOCTYPE or a style sheet
    // instruction belongs.
    return documentType +
           R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="40" )"
           R"(height="30"><rect width="40" height="30" fill="white"/><image width="20" height="20" )" +
           imageAttributes + "/></svg>";
}

QByteArray svgNamingTwice(const QByteArray& name)
{
    // The second element is just 2 × 2 and lies over the corner of the first, but it refers to the
    // same file, which makes two references.
    return svgWith("xlink:href=\"" + name + "\"/><image width=\"2\" height=\"2\" xlink:href=\"" + name + "\"");
}

QByteArray svgNaming(const QByteArray& name)
{
    return svgWith("xlink:href=\"" + name + "\"");
}

// This has to match the text in svgWith() to the letter, with its leading space. Rows remove it by
// replace(), which would silently change nothing if the two differed.
const QByteArray LinkNamespace = R"( xmlns:xlink="http://www.w3.org/1999/xlink")";

/// The SVG declared as UTF-7, with the name of its image element written in the encoding's base 64.
QByteArray inUtf7(QByteArray svg)
{
    // A search of the raw bytes for "<image" finds nothing in the result; the element appears only
    // once the declared encoding is decoded.
    return R"(<?xml version="1.0" encoding="UTF-7"?>)" + svg.replace("<image", "<+AGkAbQBhAGcAZQ-");
}

QByteArray dataOf(const QByteArray& content)
{
    // Base 64 turns three bytes into four characters, so the text is a third longer than the
    // picture's file.
    return "data:image/png;base64," + content.toBase64();
}

QByteArray gzipped(const QByteArray& content)
{
    z_stream stream = {};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // format.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() has to follow the initialisation, since the bound depends on the chosen
    // format. With that much room a single call with Z_FINISH completes the stream, even for empty
    // content.
    QByteArray compressed(qsizetype(deflateBound(&stream, uLong(content.size()))), '\0');
    // The cast is needed because next_in is not const by default; deflate() does not write to its
    // input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.constData()));
    stream.avail_in = uInt(content.size());
    stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
    stream.avail_out = uInt(compressed.size());
    deflate(&stream, Z_FINISH);
    // The bound is a worst case. Without the cut, zero bytes would trail the member and get in the
    // way of another one appended to it.
    compressed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return compressed;
}

/// Makes the files of a row: "HOME" in a content stands for the home directory.
class Files
{
public:
    // The two lists run in parallel, so contents needs an entry for each name. A failure is
    // remembered in isMade_ rather than reported, and tests have to ask isMade() before they rely
    // on the files.
    Files(const QStringList& names, const QByteArrayList& contents, const QString& home)
    {
        for (qsizetype i = 0; i < names.size(); ++i) {
            QByteArray content = contents.at(i);
            // This has to come before compression, after which the word could not be found. It
            // does not reach into base 64 either, so embedded documents have to use relative
            // names.
            content.replace("HOME", home.toUtf8());
            // Compression follows the name alone. Content that a row has compressed itself is
            // stored under .svg and so is not compressed twice.
            if (names.at(i).endsWith(".svgz"))
                content = gzipped(content);
            const QString path = home + '/' + names.at(i);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                isMade_ = false;
        }
    }
    bool isMade() const { return isMade_; }

private:
    bool isMade_ = true;
};

} // namespace

class ImageFileTest : public SandboxTest
{
    Q_OBJECT

private slots:
    /// Every format that the reader lists, by its own suffix, and in the place of another one's.
    void readsAsQtReadsTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        // The list depends on the image plugins that are installed, so the number of rows differs
        // between machines.
        for (const QByteArray& format : QImageReader::supportedImageFormats())
            QTest::addRow("%s", format.constData()) << QString("plot." + format) << format;
        QTest::newRow("TGA in capitals") << "plot.TGA" << QByteArray("tga");
        QTest::newRow("PNG named as JPEG") << "plot.jpg" << QByteArray("png");
        QTest::newRow("GIF named as an icon") << "plot.ico" << QByteArray("gif");
        QTest::newRow("SVG named as PNG") << "plot.png" << QByteArray("svg");
        QTest::newRow("PNG named as TGA") << "plot.tga" << QByteArray("png");
        QTest::newRow("PNG without a suffix") << "plot" << QByteArray("png");
        QTest::newRow("PNG with an unknown suffix") << "plot.data" << QByteArray("png");
    }
    void readsAsQtReadsTheName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const QByteArray content = pictureIn(format);
        if (content.isEmpty())
            QSKIP("No picture in this format is at hand");
        const File file = makeFile(name, content);

        // Qt's TGA reader says so when it is asked about another format, by name too.
        const bool tgaAsked = name.endsWith(".tga") && format != "tga";
        // An expected message that does not come fails the test, and each call covers one message.
        // That is why it is announced again before the second read.
        if (tgaAsked)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QTgaHandler::canRead"));
        const QImage image = readImageFile(file);
        // Two null images are equal, so without this line the comparison below would also pass if
        // neither reader could read the file.
        QVERIFY(!image.isNull());

        if (tgaAsked)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QTgaHandler::canRead"));
        QCOMPARE(image, QImageReader(file).read());
    }

    void whatHoldsNoImageReadsAsNone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("text named as PNG") << "plot.png" << QByteArray("no image");
        // With no signature at its start, a TGA file can be recognised by its suffix alone. The
        // same bytes named plot.tga do read as a picture.
        QTest::newRow("TGA without a suffix") << "plot" << tgaOf(picture());
        QTest::newRow("empty") << "plot.bmp" << QByteArray();
    }
    void whatHoldsNoImageReadsAsNone()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const File file = makeFile(name, content);
        QVERIFY(readImageFile(file).isNull());
        // Qt is held to the same result, so the rows record an agreement and not a stricter rule
        // of readImageFile().
        QVERIFY(QImageReader(file).read().isNull());
        QVERIFY(readImageFile(homeFile("missing.png")).isNull());
    }

    /// The first file is the SVG that is read, in a directory other than the working one.
    void drawsWhatAnSvgNamesAsQtDoes_data()
    {
        // qtSays and weSay are patterns of the warning that QImageReader and readImageFile() must
        // print. They are empty where none is demanded, and they can differ: a name left out
        // beforehand gives Qt's renderer nothing to complain about.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArrayList>("contents");
        QTest::addColumn<bool>("isDrawn");
        QTest::addColumn<QString>("qtSays");
        QTest::addColumn<QString>("weSay");
        const QByteArray red = redSquare();
        const QString noName = "Image filename is empty";
        const QString unread = "Could not create image from";

        QTest::newRow("relative name") << QStringList{"figures/plot.svg", "figures/red.png"}
                                       << QByteArrayList{svgNaming("red.png"), red} << true << ""
                                       << "";
        QTest::newRow("name below") << QStringList{"figures/plot.svg", "figures/parts/red.png"}
                                    << QByteArrayList{svgNaming("parts/red.png"), red} << true << ""
                                    << "";
        QTest::newRow("absolute name") << QStringList{"figures/plot.svg", "elsewhere/red.png"}
                                       << QByteArrayList{svgNaming("HOME/elsewhere/red.png"), red} << true << ""
                                       << "";
        // QImageReader tries the suffixes it knows when the name as given does not exist, so "red"
        // leads to red.png.
        QTest::newRow("name without its suffix")
            << QStringList{"figures/plot.svg", "figures/red.png"} << QByteArrayList{svgNaming("red"), red} << true << ""
            << "";
        QTest::newRow("name between spaces") << QStringList{"figures/plot.svg", "figures/red.png"}
                                             << QByteArrayList{svgNaming(" red.png "), red} << true << ""
                                             << "";
        QTest::newRow("TGA") << QStringList{"figures/plot.svg", "figures/red.tga"}
                             << QByteArrayList{svgNaming("red.tga"), tgaOf(QImage::fromData(red))} << true << ""
                             << "";
        QTest::newRow("embedded") << QStringList{"figures/plot.svg"} << QByteArrayList{svgNaming(dataOf(red))} << true
                                  << ""
                                  << "";
        QTest::newRow("compressed, absolute name") << QStringList{"figures/plot.svgz", "red.png"}
                                                   << QByteArrayList{svgNaming("HOME/red.png"), red} << true << ""
                                                   << "";
        // For compressed files relative names start from the working directory, not from the
        // directory of the SVG. The picture therefore lies beside figures, not in it.
        QTest::newRow("compressed, relative name, in the working directory")
            << QStringList{"figures/plot.svgz", "red.png"} << QByteArrayList{svgNaming("red.png"), red} << true << ""
            << "";
        QTest::newRow("SVG in an SVG") << QStringList{"figures/plot.svg", "figures/inner.svg", "figures/red.png"}
                                       << QByteArrayList{svgNaming("inner.svg"), svgNaming("red.png"), red} << true
                                       << ""
                                       << "";
        // An embedded document has no directory of its own, so its names too start from the
        // working directory.
        QTest::newRow("embedded SVG, name in the working directory")
            << QStringList{"figures/plot.svg", "red.png"}
            << QByteArrayList{svgNaming("data:image/svg+xml;base64," + svgNaming("red.png").toBase64()), red} << true
            << ""
            << "";
        // The image element has no attribute in the text; the parser supplies it from the default
        // in the document type. A plain search for names in elements would miss it.
        QTest::newRow("name from the document type")
            << QStringList{"figures/plot.svg", "figures/red.png"}
            << QByteArrayList{svgWith("", R"(<!DOCTYPE svg [<!ATTLIST image xlink:href CDATA "red.png">]>)"), red}
            << true << ""
            << "";
        QTest::newRow("name from an entity")
            << QStringList{"figures/plot.svg", "figures/red.png"}
            << QByteArrayList{svgWith(R"(xlink:href="&n;")", R"(<!DOCTYPE svg [<!ENTITY n "red.png">]>)"), red} << true
            << ""
            << "";
        // The three characters take 2, 3 and 4 bytes in UTF-8 but 1, 1 and 2 units in a QString. A
        // position after them is thus 9 when counted in bytes and 4 when counted in units.
        QTest::newRow("text in other scripts before it")
            << QStringList{"figures/plot.svg", "figures/red.png"}
            << QByteArrayList{svgNaming("red.png").replace("<rect", "<title>Zerfall \xC3\xBC \xE2\x82\xAC "
                                                                    "\xF0\x9D\x84\x9E</title><rect"),
                              red}
            << true << ""
            << "";
        // The byte E9 followed by a t is not valid UTF-8, so the document can be read only if its
        // declared encoding is respected.
        QTest::newRow("Latin-1") << QStringList{"figures/plot.svg", "figures/red.png"}
                                 << QByteArrayList{"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
                                                       svgNaming("red.png").replace("<rect",
                                                                                    "<title>\xE9t\xE9</title><rect"),
                                                   red}
                                 << true << ""
                                 << "";
        // The prefix is bound to nothing, which an XML reader that checks namespaces rejects. Qt
        // draws the picture all the same, and so must we.
        QTest::newRow("link namespace not declared")
            << QStringList{"figures/plot.svg", "figures/red.png"}
            << QByteArrayList{svgNaming("red.png").replace(LinkNamespace, ""), red} << true << ""
            << "";
        QTest::newRow("UTF-7, the element's name in base 64")
            << QStringList{"figures/plot.svg", "figures/red.png"} << QByteArrayList{inUtf7(svgNaming("red.png")), red}
            << true << ""
            << "";
        // The name with the prefix wins, or the missing file would leave the corner white.
        QTest::newRow("both names") << QStringList{"figures/plot.svg", "figures/red.png"}
                                    << QByteArrayList{svgWith(R"(xlink:href="red.png" href="missing.png")"), red}
                                    << true << ""
                                    << "";
        QTest::newRow("name without a prefix")
            << QStringList{"figures/plot.svg", "figures/red.png"} << QByteArrayList{svgWith(R"(href="red.png")"), red}
            << false << noName << noName;
        QTest::newRow("missing") << QStringList{"figures/plot.svg"} << QByteArrayList{svgNaming("missing.png")} << false
                                 << unread << "";
        // The image is missing, yet red is expected: it comes from the rectangle added behind it,
        // which is coloured by a style sheet named inside the image element. Leaving out the whole
        // element, with what it contains, would lose that colour.
        QTest::newRow("style sheet inside an element left out")
            << QStringList{"figures/plot.svg", "style.css"}
            << QByteArrayList{svgNaming("missing.png")
                                  .replace("\"/></svg>",
                                           "\"><?xml-stylesheet type=\"text/css\" href=\"style.css\"?></image>"
                                           "<rect class=\"late\" width=\"20\" height=\"20\"/></svg>"),
                              "rect.late { fill: red }"}
            << true << unread << "";
        // The renderer takes the text as a plain file name, so a URL finds nothing although the
        // file exists.
        QTest::newRow("file URL") << QStringList{"figures/plot.svg", "figures/red.png"}
                                  << QByteArrayList{svgNaming("file:HOME/figures/red.png"), red} << false << unread
                                  << "";
        QTest::newRow("no picture") << QStringList{"figures/plot.svg", "figures/red.png"}
                                    << QByteArrayList{svgNaming("red.png"), "no picture"} << false << unread << "";
    }
    void drawsWhatAnSvgNamesAsQtDoes()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArrayList, contents);
        QFETCH(bool, isDrawn);
        QFETCH(QString, qtSays);
        QFETCH(QString, weSay);
        QVERIFY(Files(names, contents, homeFile(".")).isMade());
        const File svg = homeFile(names.first());

        if (!weSay.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(weSay));
        const QImage image = readImageFile(svg);
        // A null image has another size, so this also guards the pixel reads below.
        QCOMPARE(image.size(), QSize(40, 30));
        // The image element covers 0 to 19 in both directions, so (5, 5) lies in it and (30, 5) on
        // the white background beside it.
        QCOMPARE(image.pixel(5, 5), isDrawn ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
        QCOMPARE(image.pixel(30, 5), qRgb(255, 255, 255));

        if (!qtSays.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(qtSays));
        QCOMPARE(image, QImageReader(svg).read());
    }

    /// What an SVG names that is no regular file, or leads to one, is neither read nor waited for.
    void opensNothingThatAnSvgNamesThatIsNoFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArrayList>("contents");
        QTest::addColumn<QString>("pipe");
        QTest::addColumn<QString>("link");

        QTest::newRow("by name") << QStringList{"figures/plot.svg"}
                                 << QByteArrayList{svgNaming("HOME/figures/pipe.png")} << "figures/pipe.png"
                                 << "";
        // A check of the name as written would find no file at all. The pipe comes into play only
        // when a suffix is tried.
        QTest::newRow("by its name without the suffix")
            << QStringList{"figures/plot.svg"} << QByteArrayList{svgNaming("HOME/figures/pipe")} << "figures/pipe.png"
            << "";
        // The link looks like a picture in the same folder, and the pipe lies elsewhere. What
        // counts is the kind of file at the end of the link.
        QTest::newRow("by a link") << QStringList{"figures/plot.svg"}
                                   << QByteArrayList{svgNaming("HOME/figures/link.png")} << "pipe.png"
                                   << "figures/link.png";
        QTest::newRow("compressed") << QStringList{"figures/plot.svgz"} << QByteArrayList{svgNaming("HOME/pipe.png")}
                                    << "pipe.png"
                                    << "";
        QTest::newRow("in an SVG in it") << QStringList{"figures/plot.svg", "figures/inner.svg"}
                                         << QByteArrayList{svgNaming("HOME/figures/inner.svg"),
                                                           svgNaming("HOME/figures/pipe.png")}
                                         << "figures/pipe.png"
                                         << "";
        // HOME would not be replaced inside the base 64 text, so the pipe is named relative to the
        // working directory and made there.
        QTest::newRow("in an embedded SVG")
            << QStringList{"figures/plot.svg"}
            << QByteArrayList{svgNaming("data:image/svg+xml;base64," + svgNaming("pipe.png").toBase64())} << "pipe.png"
            << "";
        QTest::newRow("by the document type")
            << QStringList{"figures/plot.svg"}
            << QByteArrayList{svgWith("",
                                      R"(<!DOCTYPE svg [<!ATTLIST image xlink:href CDATA "HOME/figures/pipe.png">]>)")}
            << "figures/pipe.png"
            << "";
        QTest::newRow("as a style sheet")
            << QStringList{"figures/plot.svg"}
            << QByteArrayList{R"(<?xml-stylesheet type="text/css" href="HOME/figures/pipe.png"?>)" + svgWith("")}
            << "figures/pipe.png"
            << "";
        QTest::newRow("link namespace not declared")
            << QStringList{"figures/plot.svg"}
            << QByteArrayList{svgNaming("HOME/figures/pipe.png").replace(LinkNamespace, "")} << "figures/pipe.png"
            << "";
        // An XML reader that checks namespaces stops with an error at the undeclared prefix, ahead
        // of the image. Names collected up to there would not include the pipe.
        QTest::newRow("after an element of an undeclared prefix")
            << QStringList{"figures/plot.svg"}
            << QByteArrayList{svgNaming("HOME/figures/pipe.png").replace("<rect", "<x:y/><rect")} << "figures/pipe.png"
            << "";
        QTest::newRow("UTF-7, the element's name in base 64")
            << QStringList{"figures/plot.svg"} << QByteArrayList{inUtf7(svgNaming("HOME/figures/pipe.png"))}
            << "figures/pipe.png"
            << "";
        // Qt does not draw from this attribute, as a row of the test above shows. Even so, the
        // pipe must stay unopened.
        QTest::newRow("by a name without a prefix")
            << QStringList{"figures/plot.svg"} << QByteArrayList{svgWith(R"(href="HOME/figures/pipe.png")")}
            << "figures/pipe.png"
            << "";
    }
    void opensNothingThatAnSvgNamesThatIsNoFile()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArrayList, contents);
        QFETCH(QString, pipe);
        QFETCH(QString, link);
        QVERIFY(Files(names, contents, homeFile(".")).isMade());
        QVERIFY(QDir().mkpath(homeFile(pipe).path()));
        // Its image element names nothing.
        if (contents.first().startsWith("<?xml-stylesheet"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Image filename is empty"));
        // The pipe offers a red picture, so a reader that did open it would leave its mark at (5,
        // 5) too.
        WaitingPipe waiting(homeFile(pipe), redSquare());
        QVERIFY(waiting.isMade());
        if (!link.isEmpty())
            QVERIFY(QFile::link(homeFile(pipe), homeFile(link)));

        const QImage image = readImageFile(homeFile(names.first()));
        // The count has to be 0, and the picture below still comes out complete: one refused name
        // does not spoil the rest of the document.
        QCOMPARE(waiting.finish(), 0);
        QCOMPARE(image.size(), QSize(40, 30));
        QCOMPARE(image.pixel(5, 5), qRgb(255, 255, 255));
    }

    /// Read by the name that it gives, relative to the working directory.
    void aStyleSheetThatAnSvgNamesIsApplied()
    {
        // The rectangle names no colour, and SVG fills with black by default, so red can come from
        // the style sheet alone.
        const File svg = makeFile("figures/plot.svg", R"(<?xml-stylesheet type="text/css" href="style.css"?>)"
                                                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" )"
                                                      R"(height="30"><rect width="40" height="30"/></svg>)");
        makeFile("style.css", "rect { fill: red }");
        const QImage image = readImageFile(svg);
        QCOMPARE(image.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(image, QImageReader(svg).read());
    }

    /// A picture of 400 × 400 costs 640,000 bytes: once is within a limit of 1 MiB, twice is not.
    void whatAnSvgDrawsFromCostsNoMoreThanOneImage_data()
    {
        // isDrawn says whether an image comes back at all. Beyond the limit the result is null,
        // not a picture with parts left out.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArrayList>("contents");
        QTest::addColumn<bool>("isDrawn");
        const QByteArray square = redSquare(400);
        const QByteArray twice = svgWith(R"(xlink:href="square.png"/><image xlink:href="square.png")");

        QTest::newRow("one picture") << QStringList{"plot.svg", "square.png"}
                                     << QByteArrayList{svgNaming("square.png"), square} << true;
        QTest::newRow("one picture, compressed")
            << QStringList{"plot.svgz", "square.png"} << QByteArrayList{svgNaming("square.png"), square} << true;
        // The document leads back to itself, so following its names has to end somewhere, and it
        // must do so without using up the limit.
        QTest::newRow("an SVG that draws itself")
            << QStringList{"plot.svg"} << QByteArrayList{svgNaming("plot.svg")} << true;
        // One element draws one picture, so two attributes with the same name must not be charged
        // twice.
        QTest::newRow("one picture by both names")
            << QStringList{"plot.svg", "square.png"}
            << QByteArrayList{svgWith(R"(xlink:href="square.png" href="square.png")"), square} << true;
        QTest::newRow("one picture twice")
            << QStringList{"plot.svg", "square.png"} << QByteArrayList{twice, square} << false;
        // A file costs its size for each reference, whatever the picture's.
        const QByteArray fat = withPrivateChunk(redSquare(2), 400000);
        // Twice about 400,000 bytes stay below 1,048,576, while the three references of the next
        // row come to about 1,200,000. The pixels, 2 × 2, hardly count.
        QTest::newRow("a small picture in a large file, twice")
            << QStringList{"plot.svg", "fat.png"} << QByteArrayList{svgNamingTwice("fat.png"), fat} << true;
        QTest::newRow("a small picture in a large file, three times")
            << QStringList{"plot.svg", "fat.png"}
            << QByteArrayList{svgWith(R"(xlink:href="fat.png"/><image width="2" height="2" xlink:href="fat.png")"
                                      R"(/><image width="2" height="2" xlink:href="fat.png")"),
                              fat}
            << false;
        // These are 100 references. Even if each is charged like a picture of 32 × 32 at four
        // bytes a pixel, 4096 bytes, they come to 409,600 and fit.
        QTest::newRow("one small picture many times")
            << QStringList{"plot.svg", "dot.png"}
            << QByteArrayList{svgWith(R"(xlink:href="dot.png")" +
                                      QByteArray(R"(/><image width="2" height="2" xlink:href="dot.png")").repeated(99)),
                              redSquare(1)}
            << true;
        QTest::newRow("one picture twice, compressed")
            << QStringList{"plot.svgz", "square.png"} << QByteArrayList{twice, square} << false;
        // The renderer reads on through every member of a gzip stream.
        const qsizetype cut = twice.indexOf("<rect");
        // Each costs the renderer a page, however little it holds.
        QTest::newRow("compressed in many empty members")
            << QStringList{"plot.svg"} << QByteArrayList{gzipped(svgNaming("")) + gzipped({}).repeated(300)} << false;
        // The cut lies before both image elements, so the first member alone names no picture.
        // Whoever stops at its end finds nothing to charge for.
        QTest::newRow("one picture twice, compressed in two members")
            << QStringList{"plot.svg", "square.png"}
            << QByteArrayList{gzipped(twice.first(cut)) + gzipped(twice.sliced(cut)), square} << false;
        // No file is involved here: data inside the document has to be charged for each picture
        // just like a file.
        QTest::newRow("two embedded pictures")
            << QStringList{"plot.svg"}
            << QByteArrayList{svgWith("xlink:href=\"" + dataOf(square) + "\"/><image xlink:href=\"" + dataOf(square) +
                                      "\"")}
            << false;
        // The outer document has a single reference. The cost shows only when the names in the
        // inner one are followed and added up.
        QTest::newRow("an SVG in it that names it twice")
            << QStringList{"plot.svg", "inner.svg", "square.png"}
            << QByteArrayList{svgNaming("inner.svg"), twice, square} << false;
        // 306 small pictures in all: each costs at least as much as one of 32 × 32.
        const QByteArray manyTimes = svgWith(
            R"(xlink:href="NAME")" + QByteArray(R"(/><image width="20" height="20" xlink:href="NAME")").repeated(16));
        // The outer file names the inner one 17 times, and that names the picture 17 times: 17 +
        // 17 × 17 = 306. At 4096 bytes each this makes 1,253,376, over the limit, though three
        // small files are all there is.
        QTest::newRow("SVGs that name each other many times")
            << QStringList{"plot.svg", "inner.svg", "red.png"}
            << QByteArrayList{QByteArray(manyTimes).replace("NAME", "inner.svg"),
                              QByteArray(manyTimes).replace("NAME", "red.png"), redSquare()}
            << false;
        // The comment holds 2,097,152 spaces, which shrink to very little in the file. The text
        // has to be measured as it unpacks, since the file's size gives no hint of it.
        QTest::newRow("compressed text beyond the limit")
            << QStringList{"plot.svgz", "square.png"}
            << QByteArrayList{svgNaming("square.png").replace("<rect", "<!--" + QByteArray(2 << 20, ' ') + "--><rect"),
                              square}
            << false;
    }
    /// The renderer reads copies of the pictures. Where none can be made, they are given as data, whose text costs
    /// ten times the bytes.
    void aPictureGivenAsDataCostsMore_data()
    {
        QTest::addColumn<bool>("canCopy");
        QTest::newRow("copied") << true;
        QTest::newRow("given as data") << false;
    }
    void aPictureGivenAsDataCostsMore()
    {
        QFETCH(bool, canCopy);
        // Copied, the two references cost about 200,000 bytes and fit. Given as data at ten times
        // the bytes they cost about 2,000,000 and do not, so the result tells which way was taken.
        QVERIFY(Files({"plot.svg", "fat.png"}, {svgNamingTwice("fat.png"), withPrivateChunk(redSquare(2), 100000)},
                      homeFile("."))
                    .isMade());
        // No folder can be made in a file.
        const QImage image = readWithinOneMebibyte(homeFile("plot.svg"), homeFile(canCopy ? "." : "fat.png"));
        QCOMPARE(!image.isNull(), canCopy);
        // The files of the test lie in the home directory itself, so a folder found here would be
        // one that the read made and did not remove.
        QCOMPARE(QDir(homeFile(".")).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    /// Where another account could rename what is in the folder for temporary files, the copies are not made there.
    void copiesAreMadeOnlyWhereNobodyElseCanChangeThem()
    {
        // The hidden file is there to make Files create the folder.
        QVERIFY(Files({"plot.svg", "fat.png", "shared/.keep"},
                      {svgNamingTwice("fat.png"), withPrivateChunk(redSquare(2), 100000), {}}, homeFile("."))
                    .isMade());
        // Everybody may write here, and these flags set no sticky bit, which would keep other
        // accounts from renaming entries they do not own.
        QVERIFY(QFile::setPermissions(homeFile("shared"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                              QFile::WriteOther | QFile::ExeOther | QFile::ReadOther));
        const QImage image = readWithinOneMebibyte(homeFile("plot.svg"), homeFile("shared"));
        // Given as data, the two copies cost more than the limit.
        QVERIFY(image.isNull());
        // Without QDir::Hidden the list leaves out .keep, so an empty list means that no visible
        // file or folder was left there.
        QCOMPARE(QDir(homeFile("shared")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void whatAnSvgDrawsFromCostsNoMoreThanOneImage()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArrayList, contents);
        QFETCH(bool, isDrawn);
        QVERIFY(Files(names, contents, homeFile(".")).isMade());

        // The limit applies to the whole read, so one call covers the document and what it draws
        // from.
        QCOMPARE(!readWithinOneMebibyte(homeFile(names.first())).isNull(), isDrawn);
    }

private:
    /// The image as the program reads it where one may cost 1 MiB, with temporary files in the folder if one is given.
    static QImage readWithinOneMebibyte(const QString& name, const QString& temporaryFolder = {})
    {
        // A null array means that the variable was not set, which differs from set but empty. The
        // distinction is needed to restore it below.
        const QByteArray temporary = qgetenv("TMPDIR");
        if (!temporaryFolder.isEmpty())
            qputenv("TMPDIR", QFile::encodeName(temporaryFolder));
        // The limit is a static setting in MiB that later tests share. Nothing between here and
        // the restoring call may return early, or they would run with 1 MiB.
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(1);
        const QImage image = readImageFile(name);
        QImageReader::setAllocationLimit(limit);
        // A variable that was absent is removed again rather than set to an empty value, which
        // other code could read as a folder name.
        temporary.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", temporary);
        return image;
    }
};

DRAVINOTE_TEST_MAIN(ImageFileTest)
#include "ImageFileTest.moc"
