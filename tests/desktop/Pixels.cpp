#include "desktop/Pixels.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace {

const QRgb* pixelsOf(const QImage& image)
{
    return reinterpret_cast<const QRgb*>(image.constBits());
}

/// The text in black, as it is drawn in a box of the width, with one white pixel around it.
QImage stencilOf(const QString& text, int width, Qt::Alignment alignment)
{
    constexpr int margin = 10;
    QImage image(width + 2 * margin, QFontMetrics(Pixels::legibleFont()).height() + 2 * margin, QImage::Format_RGB32);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setFont(Pixels::legibleFont());
    painter.drawText(image.rect().adjusted(margin, margin, -margin, 0), int(alignment), text);
    painter.end();
    return image.copy(Pixels::boundsOf(image, qRgb(0, 0, 0)).adjusted(-1, -1, 1, 1));
}

/// The first place where the black pixels of the stencil all have one colour, and none of the white ones has it.
QRect findStencil(const QImage& image, const QImage& stencil)
{
    const int width = image.width();

    // The pixels of the stencil, as distances in the image from its top left corner.
    QList<int> ink;
    QList<int> paper;
    for (int y = 0; y < stencil.height(); ++y) {
        for (int x = 0; x < stencil.width(); ++x)
            (stencil.pixel(x, y) == qRgb(0, 0, 0) ? ink : paper) << y * width + x;
    }

    const int firstInk = ink.first();
    const QPoint last(width - stencil.width(), image.height() - stencil.height());
    for (int y = 0; y <= last.y(); ++y) {
        const QRgb* const row = pixelsOf(image) + y * width;
        for (const QRgb *corner = row, *end = row + last.x(); corner <= end; ++corner) {
            if (corner[firstInk] == *corner)
                continue;
            const auto isInk = [&](int distance) { return corner[distance] == corner[firstInk]; };
            if (std::all_of(ink.cbegin(), ink.cend(), isInk) && std::none_of(paper.cbegin(), paper.cend(), isInk))
                return QRect(QPoint(int(corner - row), y), stencil.size());
        }
    }
    return {};
}

} // namespace

QImage Pixels::readWindowDump(const QString& path)
{
    // The header is a row of 32-bit numbers, and a table of colours lies between it and the pixels.
    enum Field { HeaderSize = 0, Width = 4, Height = 5, BytesPerLine = 12, ColorCount = 19 };
    constexpr int colorSize = 12;

    QFile file(path);
    const uchar* dump = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (!dump)
        return {};

    const auto read = [dump](Field field) { return qFromBigEndian<qint32>(dump + field * sizeof(qint32)); };
    const uchar* pixels = dump + read(HeaderSize) + read(ColorCount) * colorSize;
    return QImage(pixels, read(Width), read(Height), read(BytesPerLine), QImage::Format_RGB32).copy();
}

QRect Pixels::boundsOf(const QImage& image, QRgb color)
{
    const int width = image.width();
    const auto hasColor = [color](QRgb pixel) { return ((pixel ^ color) & RGB_MASK) == 0; };

    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = pixelsOf(image) + y * width;
        const QRgb* first = std::find_if(row, row + width, hasColor);
        if (first == row + width)
            continue;
        const QRgb* last = row + width - 1;
        while (!hasColor(*last))
            --last;
        bounds |= QRect(QPoint(int(first - row), y), QPoint(int(last - row), y));
    }
    return bounds;
}

QFont Pixels::legibleFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QRect Pixels::findText(const QImage& image, const QString& text)
{
    // A centred text begins between two pixels, and its letters are rounded to other places.
    const int width = 2 * QFontMetrics(legibleFont()).horizontalAdvance(text);
    for (const QImage& stencil : {stencilOf(text, width, Qt::AlignLeft), stencilOf(text, width, Qt::AlignHCenter),
                                  stencilOf(text, width + 1, Qt::AlignHCenter)}) {
        if (const QRect place = findStencil(image, stencil); place.isValid())
            return place;
    }
    return {};
}
