#pragma once

#include <QImage>
#include <QList>

/// The example plot, freshly drawn by gnuplot: its true values, and where its pixels show them.
///
/// The places are read off the picture and never worked out from the values, so that they are a second source.
class Plot
{
public:
    struct Value
    {
        double x;
        double y;
        double error;
    };

    static constexpr char FileName[] = "decay.png";

    /// The ends of the axes. The vertical one is logarithmic.
    static constexpr double Left = 0, Right = 10, Bottom = 1, Top = 1000;

    /// Draws the picture into the working directory. Fails the test when that cannot be done.
    void draw();

    const QList<Value>& values() const { return values_; }
    /// The middle of each dot, from left to right.
    const QList<QPoint>& dots() const { return dots_; }
    /// The lines of the axes are its outermost pixels.
    QRect frame() const { return frame_; }
    QSize size() const { return image_.size(); }

    /// How many pixels of the picture lie between two values.
    double distanceX(double x, double other) const;
    double distanceY(double y, double other) const;

    /// The part of a screenshot that shows the picture; a null rectangle when none does.
    static QRect placeIn(const QImage& screenshot);

private:
    void _readValues();
    void _findFrame();
    void _findDots();

    QImage image_;
    QList<Value> values_;
    QList<QPoint> dots_;
    QRect frame_;
};
