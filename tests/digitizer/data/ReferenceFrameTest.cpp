/*
 * Tests the conversion between image pixels and graph coordinates that three reference points
 * define, on linear and logarithmic axes. Small frames with round numbers, shared as constant
 * fields, make expected values easy to work out by hand, while seeded random graphs cover extreme
 * sizes, rotation and shear. Errors take two paths: localToGlobal turns typed values into bar
 * ends, and globalToLocal measures the values back from the bars. The later slots check which of
 * the two wins when they disagree, when an end can't be drawn, or after saving has rounded the
 * pixels.
 */
#include "digitizer/data/ReferenceFrame.h"
#include "support/Markers.h"
#include "support/SandboxTest.h"

#include <QRandomGenerator>

#include <cmath>

using Error = RefPoint::Error;
using Status = ReferenceFrame::Status;

namespace {

/// Reference points at the pixels (0, 100), (100, 100) and (0, 0): an upright graph.
RefPoint::List upright(const QPointF& corner, const QPointF& right, const QPointF& top)
{
    // Pixel y grows downwards, so the top point has pixel y 0 and the corner 100. Swapping them
    // would turn the graph upside down.
    return {RefPoint({0, 100}, corner), RefPoint({100, 100}, right), RefPoint({0, 0}, top)};
}

RefPoint withErrorY(const ReferenceFrame& frame, const QPointF& local, Error::Mode mode, double plus, double minus,
                    bool relative = false)
{
    // The pixel position is left at the origin because localToGlobal works it out, along with the
    // bar ends, from the typed values.
    RefPoint marker(QPointF(), local);
    Error& error = marker.errorY();
    error.mode = mode;
    error.plus = plus;
    error.minus = minus;
    error.relative = relative;
    return frame.localToGlobal(marker);
}

/// An axis of a generated graph, along which a position is a fraction of its span.
struct GeneratedAxis
{
    GeneratedAxis(QRandomGenerator& random, bool logarithmic) : isLogarithmic(logarithmic)
    {
        // The magnitude runs from 1e-40 to 1e40. A linear axis may start up to 1000 times its span
        // away from zero, which costs about three digits of precision. A logarithmic one spans
        // between 0.1 and 25.1 natural logarithms, and either kind may run backwards.
        const double magnitude = std::pow(10., random.bounded(80.) - 40);
        start = logarithmic ? std::log(magnitude) : magnitude * (random.bounded(2000.) - 1000);
        span = (logarithmic ? 0.1 + random.bounded(25.) : magnitude) * (random.bounded(2) ? 1 : -1);
    }

    double valueAt(double fraction) const
    {
        const long double value = start + span * fraction;
        return double(isLogarithmic ? std::exp(value) : value);
    }
    double fractionOf(long double value) const
    {
        return double(((isLogarithmic ? std::log(value) : value) - start) / span);
    }

    bool isLogarithmic;
    // On a logarithmic axis start and span are natural logarithms, otherwise graph units. They are
    // long double so that, where that type is wider than double, the expected values carry less
    // rounding than the frame under test.
    long double start;
    long double span;
};

} // namespace

class ReferenceFrameTest : public SandboxTest
{
    Q_OBJECT

    const RefPoint::List decades = upright({0, 1}, {10, 1}, {0, 100});
    // At pixel (px, py) this frame reads x = px / 10 and y = (100 - py) / 10.
    const ReferenceFrame linear{upright({0, 0}, {10, 0}, {0, 10}), false, false};
    // Here 100 pixels of height cover two decades, so y = 10^((100 - py) / 50) while x stays px /
    // 10. The field is built from decades and must stay declared after it.
    const ReferenceFrame logarithmic{decades, false, true};

private slots:
    void status_data()
    {
        QTest::addColumn<QList<RefPoint>>("points");
        QTest::addColumn<QString>("logarithmicAxes");
        QTest::addColumn<int>("status");
        const auto row = [](const char* name, const QList<RefPoint>& points, const char* axes, Status status) {
            QTest::newRow(name) << points << axes << int(status);
        };

        row("two points", {RefPoint(), RefPoint()}, "xy", Status::PointMissing);
        row("zero on log x", upright({0, 1}, {10, 1}, {0, 10}), "xy", Status::NonPositiveX);
        // The points are checked one after the other: the y of the first is reported before the x
        // of the second.
        row("first bad row wins", upright({1, -1}, {-1, 1}, {1, 10}), "xy", Status::NonPositiveY);
        row("pixels before graph", {RefPoint({0, 0}, {}), RefPoint({1, 2}, {}), RefPoint({2, 4}, {})}, "",
            Status::PixelsAligned);
        // The third point lies three times as far from the first as the second does, in the same
        // direction. Thirds have no exact binary form, so a test for a determinant of exactly zero
        // could miss this.
        row("pixels of a zoomed image",
            {RefPoint(QPointF(100, 310) / 3, {0, 0}), RefPoint(QPointF(200, 611) / 3, {1, 0}),
             RefPoint(QPointF(400, 1213) / 3, {0, 1})},
            "", Status::PixelsAligned);
        row("one value of y", upright({0, 1}, {1, 1}, {2, 1}), "", Status::GraphAligned);
        row("aligned to rounding", upright({0.1, 0.3}, {0.2, 0.6}, {0.3, 0.9}), "", Status::GraphAligned);
        // Near 2451545 neighbouring doubles are about 4.7e-10 apart, which is large against steps
        // of 0.1. The tolerance therefore has to follow the size of the coordinates, yet the row
        // "dates" must stay valid with a y span of only 1e-15.
        row("aligned dates", upright({2451545.1, 1}, {2451545.2, 2}, {2451545.3, 3}), "", Status::GraphAligned);
        row("aligned logarithms", upright({1, 1}, {10, 100}, {100, 10000}), "xy", Status::GraphAligned);
        // Refused although x is logarithmic and the points (0, 1), (1, 10), (2, 100) would not lie
        // on a line there.
        row("aligned as typed", upright({1, 1}, {10, 10}, {100, 100}), "x", Status::GraphAligned);
        // The difference 2e308 overflows to infinity, which must not pass as a valid frame.
        row("wider than a double", upright({-1e308, 0}, {1e308, 0}, {-1e308, 1}), "", Status::GraphAligned);
        row("dates", upright({2451545.25, 0}, {2451545.26, 0}, {2451545.25, 1e-15}), "", Status::Valid);
        // Multiplying two spans of 1e-200 underflows to 0, and two of 1e200 overflow, so the
        // alignment check can't rest on the raw product.
        row("tiny", upright({0, 0}, {1e-200, 0}, {0, 1e-200}), "", Status::Valid);
        row("huge", upright({0, 0}, {1e200, 0}, {0, 1e200}), "", Status::Valid);
        // Subtracting 1 or 10 from 1e40 changes nothing in a double, so the plain values look
        // aligned. Their logarithms (40, 40), (0, 1), (1, 0) don't, and those decide here.
        row("many decades", upright({1e40, 1e40}, {1, 10}, {10, 1}), "xy", Status::Valid);
    }

    void status()
    {
        QFETCH(QList<RefPoint>, points);
        QFETCH(QString, logarithmicAxes);
        QTEST(int(ReferenceFrame(points, logarithmicAxes.contains('x'), logarithmicAxes.contains('y')).status()),
              "status");
    }

    /// Each graph is drawn first, rotated, sheared and mirrored; the frame has to find the way back.
    void agreesWithGeneratedGraphs()
    {
        QRandomGenerator random(1);
        for (int run = 0; run < 2000; ++run) {
            // The three lowest bits of run go through every mix of logarithmic x, logarithmic y
            // and mirroring. The seed is fixed, so a failing run can be repeated.
            const GeneratedAxis x(random, run & 1);
            const GeneratedAxis y(random, run & 2);
            const double angle = random.bounded(2 * M_PI);
            // The angle between the axes stays between 0.5 and 2.5 radians, far enough from 0 and
            // π that the axes are never nearly parallel. A negative angle mirrors the graph.
            const double opening = (0.5 + random.bounded(2.)) * (run & 4 ? 1 : -1);
            const QPointF corner{random.bounded(5000.), random.bounded(5000.)};
            const QPointF right = QPointF(std::cos(angle), std::sin(angle)) * 3000;
            const QPointF up = QPointF(std::cos(angle + opening), std::sin(angle + opening)) * 1000;
            const auto plot = [&](double u, double v) {
                return RefPoint(corner + u * right + v * up, {x.valueAt(u), y.valueAt(v)});
            };

            // No two of these points share a fraction of either axis, so the frame has to solve
            // for both directions together.
            const ReferenceFrame frame({plot(0.1, 0.2), plot(0.9, 0), plot(0.3, 1)}, x.isLogarithmic, y.isLogarithmic);
            QVERIFY(frame.isValid());

            const double u = random.bounded(1.);
            const double v = random.bounded(1.);
            const RefPoint truth = plot(u, v);
            const QPointF local = frame.globalToLocal(truth.global());
            QCOMPARE_LT(std::abs(x.fractionOf(local.x()) - u), 1e-9);
            QCOMPARE_LT(std::abs(y.fractionOf(local.y()) - v), 1e-9);
            QCOMPARE_LT(frame.localToGlobal(truth.local()).distance(truth.global()), 1e-9 * 1000);

            RefPoint marker(truth.global(), {});
            marker.errorSystX() = errorWithBar(plot(u + 0.1, v).global(), plot(u - 0.1, v).global());
            const double size = std::abs(x.valueAt(u + 0.1) - x.valueAt(u));
            QCOMPARE_LT(std::abs(frame.globalToLocal(marker).errorSystX().plus / size - 1), 1e-8);
        }
    }

    void keepsTheLastValidTransformation()
    {
        ReferenceFrame frame;
        RefPoint marker({50, 50}, {1, 1});
        marker.errorY() = errorWithBar({50, 40}, {50, 60});
        QVERIFY(frame.localToGlobal(marker).isIdentical(marker));
        QVERIFY(frame.globalToLocal(marker.global()).isIdentical({0, 0}));

        // The second update fails because x = 0 has no logarithm. The frame then reports itself
        // invalid but still converts with the transformation of the first: pixel (50, 50) is x = 5
        // and y = 10.
        frame.update(decades, false, true);
        frame.update(decades, true, true);
        QVERIFY(!frame.isValid());
        QCOMPARE(frame.globalToLocal(marker.global()), QPointF(5, 10));
    }

    void measuresErrorsFromTheirBars()
    {
        RefPoint marker({50, 50}, {});
        marker.errorY() = errorWithBar({57, 0}, {50, 100});
        marker.errorSystY() = marker.errorY();
        marker.errorSystY().mode = Error::Asymmetric;
        marker.errorSystY().relative = true;
        marker.errorX() = errorWithBar({90, 50}, {0, 50}, 7);
        marker.errorX().clear();

        // The marker reads 10, and its bar ends read 100 and 1. A symmetric error takes the plus
        // side for both, 90; the asymmetric relative one gives 90 / 10 and 9 / 10. A cleared error
        // isn't measured and keeps its 7, and a plus end beside the marker's column stays where it
        // is.
        const RefPoint measured = logarithmic.globalToLocal(marker);
        QCOMPARE(measured.errorY().plus, 90.);
        QCOMPARE(measured.errorY().minus, 90.);
        QVERIFY(measured.errorY().plusPoint.isIdentical({57, 0}));
        QCOMPARE(measured.errorSystY().plus, 9.);
        QCOMPARE(measured.errorSystY().minus, 0.9);
        QCOMPARE(measured.errorX().plus, 7.);
    }

    void relativeErrorsFollowTheSignOfTheCoordinate()
    {
        // Plus points away from zero here: -20 · 1.1 = -22 lies at pixel 100 + 220 = 320, and -20
        // · 0.7 = -14 at 240.
        const RefPoint negative = withErrorY(linear, {5, -20}, Error::Asymmetric, 0.1, 0.3, true);
        QCOMPARE(negative.errorY().plusPoint, QPointF(50, 320));
        QCOMPARE(negative.errorY().minusPoint, QPointF(50, 240));
        QVERIFY(linear.globalToLocal(negative).errorY().isIdentical(negative.errorY()));

        // Ten percent of zero is a bar without length, and reading it back must give 0, not the
        // result of 0 / 0.
        const RefPoint zero = withErrorY(linear, {5, 0}, Error::Symmetric, 0.1, 0.1, true);
        QVERIFY(!zero.hasErrors());
        QCOMPARE(linear.globalToLocal(zero).errorY().plus, 0.);
    }

    void anErrorWithoutABarGetsOneAndTheMarkerStays()
    {
        // With 25 pixels to a day, the rounding of such a date is worth about 1e-8 pixels.
        // Converting back must not move the marker by that amount.
        const ReferenceFrame dates(upright({2451545.25, 0}, {2451549.25, 0}, {2451545.25, 10}), false, false);
        RefPoint marker({33.3, 50}, {});
        marker.errorY() = errorWithBar({}, {}, 2);
        const RefPoint converted = dates.globalToLocal(marker);
        QCOMPARE(converted.errorY().plus, 2.);
        QCOMPARE_LT(converted.errorY().minusPoint.distance({33.3, 70}), 1e-6);
        QVERIFY(dates.localToGlobal(converted).isIdentical(converted));
    }

    void anErrorMayReachBelowALogarithmicAxis()
    {
        const RefPoint symmetric = withErrorY(logarithmic, {5, 5}, Error::Symmetric, 8, 8);
        // 5 - 8 is below zero and has no logarithm, so the end is put at the maximum reach below
        // the marker.
        QCOMPARE(symmetric.errorY().minusPoint, symmetric.global() + QPointF(0, Error::MaximumReach));

        const ReferenceFrame doubled(upright({0, 2}, {10, 2}, {0, 200}), false, true);
        // In this frame the marker reads 10 and its upper end 26. The error is symmetric, so minus
        // follows the measured plus, 26 - 10 = 16.
        QCOMPARE(doubled.globalToLocal(symmetric).errorY().minus, 16.);

        RefPoint marker = symmetric;
        marker.moveBarEnd(RefPoint::DragErrorYPlus, {50, 0});
        marker = logarithmic.localToGlobal(logarithmic.globalToLocal(marker));
        QCOMPARE(marker.errorY().plus, 95.);
        QCOMPARE(marker.errorY().minus, 8.);

        marker = throughXml({marker}).first();
        // Once the plus end has been dragged, the sides differ. The lower end can't be measured,
        // so its typed 8 stays as it is in each frame, even after saving.
        for (const ReferenceFrame* frame : {&doubled, &linear, &logarithmic}) {
            marker = frame->globalToLocal(marker);
            QCOMPARE(marker.errorY().minus, 8.);
        }

        marker.moveBarEnd(RefPoint::DragErrorYMinus, {50, 100});
        QCOMPARE_LT(std::abs(logarithmic.globalToLocal(marker).errorY().minus - 4), 1e-4);
    }

    void resultsAreAlwaysFinite()
    {
        // This pixel lies about 20000 decades up, far beyond the largest double.
        QVERIFY(std::isfinite(logarithmic.globalToLocal(QPointF(0, -1e6)).y()));
        QVERIFY(logarithmic.localToGlobal(QPointF(1, -1)).isIdentical({0, 0}));

        // 5 · 1e308 overflows, so the upper end stops at the maximum reach and the typed value is
        // kept.
        const RefPoint marker = withErrorY(linear, {5, 5}, Error::Symmetric, 1e308, 1e308, true);
        QCOMPARE(marker.errorY().plusPoint, QPointF(50, 50 - Error::MaximumReach));
        QCOMPARE(linear.globalToLocal(marker).errorY().plus, 1e308);
    }

    /// On small and large scans, with the reference points far apart or close together, and with lower ends that come
    /// close to the zero of a logarithmic axis or pass it.
    void typedErrorsSurviveSaving()
    {
        QRandomGenerator random(2);
        for (int run = 0; run < 400; ++run) {
            const bool logY = run & 1;
            const double scan = run & 2 ? 14000 : 1000;
            const double side = scan * (run & 4 ? 0.02 : 0.2);
            const auto near = [&](double x, double y) {
                return QPointF(x + random.bounded(3.), y + random.bounded(3.));
            };
            const RefPoint::List points{RefPoint(near(0.75 * scan, scan), {58849.125, 100}),
                                        RefPoint(near(0.75 * scan + side, scan), {58849.875, 100}),
                                        RefPoint(near(0.75 * scan, scan - side), {58849.125, 1000})};
            const ReferenceFrame frame(points, false, logY);
            const QPointF local = frame.globalToLocal(near(0.8 * scan, 0.8 * scan));
            const double minus = local.y() * std::array{0.1, 0.999, 1., 1.6}[random.bounded(4)];
            const RefPoint marker = withErrorY(frame, local, Error::Asymmetric, 0.2 * local.y(), minus);

            // Saving rounds pixels, for example 10500.37 to 10500.4, so the reopened frame differs
            // slightly from the first. Typed errors must still return bit for bit, while the
            // position may shift a little. Restoring or converting once more must change nothing,
            // or values would drift with each save.
            const ReferenceFrame reopened(throughXml(points), false, logY);
            const RefPoint restored = reopened.restore(throughXml({marker}).first());
            QVERIFY(restored.errorY().plus == marker.errorY().plus && restored.errorY().minus == minus);
            QCOMPARE_LT(std::abs(restored.local().x() - local.x()), 1e-2);
            QVERIFY(reopened.globalToLocal(restored).isIdentical(restored));
            QVERIFY(reopened.restore(restored).isIdentical(restored));
        }
    }

    void tellsWhatShowingAMarkerChanges()
    {
        const ReferenceFrame none;
        RefPoint exact = linear.globalToLocal(RefPoint({33.3, 50}, {}));
        RefPoint withBar = exact;
        withBar.errorY() = errorWithBar({33.3, 40}, {33.3, 60}, 1);
        RefPoint withoutBar = exact;
        withoutBar.errorY() = errorWithBar({}, {}, 2);
        RefPoint invalid = exact;
        invalid.setValid(false);

        const std::vector<std::tuple<const char*, ReferenceFrame, RefPoint, bool>> cases{
            {"exact", linear, exact, true},
            {"stale graph position", linear, RefPoint({33.3, 50}, {3.33, 5.1}), false},
            {"within rounding of the pixels", linear, RefPoint({33.3, 50}, {3.33, 5}), false},
            {"error with its bar", linear, withBar, true},
            {"error without its bar", linear, withoutBar, false},
            {"not valid in a valid frame", linear, invalid, false},
            {"valid without a frame", none, exact, false},
            {"not valid without a frame", none, invalid, true},
            {"logarithmic", logarithmic, logarithmic.globalToLocal(RefPoint({20, 30}, {})), true},
        };
        // shown returns the marker as the frame would display it, so isShown has to be true
        // exactly when shown changes nothing. Showing twice must give the same as showing once.
        for (const auto& [name, frame, marker, isShown] : cases) {
            QVERIFY2(frame.isShown(marker) == isShown, name);
            QVERIFY2(frame.shown(marker).isIdentical(marker) == isShown, name);
            QVERIFY2(frame.isShown(frame.shown(marker)), name);
        }
    }

    void storedValuesThatContradictThePixelsAreMeasured()
    {
        // The bar says 7 - 5 = 2 while the stored error says 3, so the bar wins, even where the
        // stored position is right.
        for (const QPointF& storedLocal : {QPointF(5, 5), QPointF(5, 4), QPointF()}) {
            RefPoint marker({50, 50}, storedLocal);
            marker.errorY() = errorWithBar({50.0001, 30}, {50, 70}, 3);
            const RefPoint restored = linear.restore(marker);
            QCOMPARE(restored.local(), QPointF(5, 5));
            QCOMPARE(restored.errorY().plus, 2.);
            QVERIFY(linear.restore(restored).isIdentical(restored));
        }
    }
};

DRAVINOTE_TEST_MAIN(ReferenceFrameTest)
#include "ReferenceFrameTest.moc"
