#include "foundation/ImageFile.h"
#include "support/SandboxTest.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

namespace {

/// 40 × 30, white, with a red square at (5, 5).
QImage picture()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

/// An uncompressed TGA file of version 2, which has no signature at its start.
QByteArray tgaOf(const QImage& image)
{
    QByteArray header(18, '\0');
    header[2] = 2; // true colour, uncompressed
    qToLittleEndian<quint16>(quint16(image.width()), header.data() + 12);
    qToLittleEndian<quint16>(quint16(image.height()), header.data() + 14);
    header[16] = 24;
    header[17] = 0x20; // the first row is the top one

    QByteArray pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            pixels += char(qBlue(pixel));
            pixels += char(qGreen(pixel));
            pixels += char(qRed(pixel));
        }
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
    if (readOnlyFormats.contains(format))
        return readOnlyFormats.value(format);
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    // Icons hold square pictures.
    const bool square = QByteArrayList{"cur", "ico", "icns"}.contains(format);
    const QImage image = square ? picture().scaled(32, 32) : picture();
    return QImageWriter(&buffer, format).write(image) ? content : QByteArray();
}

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
        if (tgaAsked)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QTgaHandler::canRead"));
        const QImage image = readImageFile(file);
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
        QTest::newRow("TGA without a suffix") << "plot" << tgaOf(picture());
        QTest::newRow("empty") << "plot.bmp" << QByteArray();
    }
    void whatHoldsNoImageReadsAsNone()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const File file = makeFile(name, content);
        QVERIFY(readImageFile(file).isNull());
        QVERIFY(QImageReader(file).read().isNull());
        QVERIFY(readImageFile(homeFile("missing.png")).isNull());
    }
};

DRAVINOTE_TEST_MAIN(ImageFileTest)
#include "ImageFileTest.moc"
