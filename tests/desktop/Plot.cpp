/*
 * Draws the example plot with gnuplot and measures its picture, so that other tests can compare
 * pixels with known values. draw() must run first, for everything else apart from placeIn() reads
 * the members it fills. The values come from the data file, while the frame and the dots come from
 * the pixels alone. The frame has to be found before the dots, which are looked for only inside
 * it.
 */
#include "desktop/Plot.h"

#include "desktop/Pixels.h"
#include "support/ChildProcess.h"

#include <QColor>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

/// The paper is tinted, since nothing else on the screen has this colour.
constexpr QRgb Paper = qRgb(0xff, 0xfa, 0xe6);
constexpr QRgb Axes = qRgb(0, 0, 0);
constexpr QRgb Dots = qRgb(0x20, 0x20, 0x20);

/// No dot is wider than this.
constexpr int DotSize = 10;

} // namespace

void Plot::draw()
{
    // QFile::copy() never overwrites, so a second call in the same directory fails here.
    QVERIFY(QFile::copy(DRAVINOTE_EXAMPLES "/decay.dat", "decay.dat"));
    const QString tint = "set object rectangle from screen -1,-1 to screen 2,2 behind fillstyle solid fillcolor '%1'";
    ChildProcess gnuplot("gnuplot", {"-e", tint.arg(QColor(Paper).name()), DRAVINOTE_EXAMPLES "/decay.gnuplot"});
    QVERIFY2(gnuplot.exitCode() == 0, gnuplot.errors());
    image_ = QImage(FileName).convertToFormat(QImage::Format_RGB32);

    _readValues();
    _findFrame();
    _findDots();
    // A failed check in a helper only leaves that helper, so its result is checked again here.
    QVERIFY(frame_.isValid() && !values_.isEmpty());
    QCOMPARE(dots_.size(), values_.size());
}

double Plot::distanceX(double x, double other) const
{
    // With axes 500 pixels apart, 2 and 4.5 are 2.5 / 10 * 500 = 125 pixels apart.
    return std::abs(x - other) / (Right - Left) * (frame_.right() - frame_.left());
}

double Plot::distanceY(double y, double other) const
{
    // Equal ratios are equally far apart: from 10 to 100 is a third of the height. Both values
    // must be above 0.
    return std::abs(std::log(y / other)) / std::log(Top / Bottom) * (frame_.bottom() - frame_.top());
}

QRect Plot::placeIn(const QImage& screenshot)
{
    return Pixels::boundsOf(screenshot, Paper);
}

void Plot::_readValues()
{
    QFile file("decay.dat");
    QVERIFY(file.open(QIODevice::ReadOnly));
    while (!file.atEnd()) {
        const QByteArrayList words = file.readLine().simplified().split(' ');
        if (words.size() == 3 && words[0] != "#")
            values_ << Value{words[0].toDouble(), words[1].toDouble(), words[2].toDouble()};
    }
}

/// The axes are the only lines that cross more than half of the picture.
void Plot::_findFrame()
{
    QList<int> inColumn(image_.width());
    QList<int> inRow(image_.height());
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            inColumn[x] += image_.pixel(x, y) == Axes;
            inRow[y] += image_.pixel(x, y) == Axes;
        }
    }

    for (int y = 0; y < image_.height(); ++y) {
        // A pixel counts only where a long row crosses a long column, so the corners alone span
        // the frame.
        for (int x = 0; inRow[y] > image_.width() / 2 && x < image_.width(); ++x) {
            if (inColumn[x] > image_.height() / 2)
                frame_ |= QRect(x, y, 1, 1);
        }
    }
}

/// The lines of the error bars have the dots' colour too, but no pixel of theirs has it at all four corners.
void Plot::_findDots()
{
    const auto isInsideDot = [this](const QPoint& pixel) {
        const QPoint around[] = {{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        return std::ranges::all_of(around, [&](const QPoint& step) { return image_.pixel(pixel + step) == Dots; });
    };

    QList<QRect> cores;
    for (int x = frame_.left(); x < frame_.right(); ++x) {
        for (int y = frame_.top(); y < frame_.bottom(); ++y) {
            if (!isInsideDot({x, y}))
                continue;
            // Columns are scanned from left to right. A core that begins at 100 takes in pixels up
            // to 110, and 111 begins the next, so dots must not stand closer than that.
            if (cores.isEmpty() || x > cores.last().left() + DotSize)
                cores << QRect();
            cores.last() |= QRect(x, y, 1, 1);
        }
    }
    for (const QRect& core : std::as_const(cores))
        dots_ << core.center();
}
