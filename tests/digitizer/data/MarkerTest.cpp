/*
 * Tests how markers behave as plain values: how they compare, print, interpolate, take default
 * errors and pass through XML. Each slot builds its own markers and the class has no fields, so no
 * slot relies on what another left in a member. Where a whole marker has to match, the slots use
 * isIdentical, because == looks only at the pixel position and would miss a wrong graph coordinate
 * or error. The XML slots cover the round trip, the exact form that is written, and input that
 * holds unknown or unusable parts.
 */
#include "digitizer/data/DefaultErrors.h"
#include "digitizer/data/DigitizerSettings.h"
#include "digitizer/data/NumberText.h"
#include "digitizer/data/RefPoint.h"
#include "foundation/XmlOptions.h"
#include "support/Markers.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"

#include <QDomDocument>

using Error = RefPoint::Error;

class MarkerTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void identityIsThePixelPosition()
    {
        // Equality ignores the graph position but is stricter than qFuzzyCompare, which would
        // accept 5000 and 5000 + 1e-9 as equal. A move that stays within the tolerance is refused
        // as a whole: setGlobal returns false and y remains 0. Around zero the limit lies between
        // 1e-13 and 1e-11.
        RefPoint marker({5000, 0}, {1, 2});
        QVERIFY(marker == RefPoint({5000, 1e-13}, {3, 4}));
        QVERIFY(marker != RefPoint({5000 + 1e-9, 0}, {1, 2}));
        QVERIFY(!marker.setGlobal({5000, 1e-13}));
        QCOMPARE(marker.global().y(), 0.);
        QVERIFY(marker.setGlobal({5000, 1e-11}));
    }

    void graphCoordinatesCompareExactly()
    {
        RefPoint marker;
        // A fuzzy comparison with zero would take 1e-15 for no change and drop it. The second call
        // returns false because the value is already there.
        QVERIFY(marker.setLocal({0, 1e-15}));
        QVERIFY(!marker.setLocal({0, 1e-15}));
        QVERIFY(marker.local().y() == 1e-15);
    }

    void identicalLooksAtEveryField()
    {
        RefPoint marker({1, 2}, {3, 4});
        marker.errorSystY() = errorWithBar({1, 0}, {1, 4});
        // Each change touches one field of a fresh copy, and the copy is checked as identical
        // first, so a failure points to that field. The steps are as small as they can usefully
        // be: nextafter gives the double next to 4, and 1e-15 is added to a bar end whose y is 0,
        // where it isn't lost to rounding. A field added to RefPoint or Error needs an entry here.
        const std::function<void(RefPoint&)> changes[] = {
            [](RefPoint& other) { other.setValid(false); },
            [](RefPoint& other) {
                other.setGlobal({1, 3});
            },
            [](RefPoint& other) {
                other.setLocal({3, std::nextafter(4., 5.)});
            },
            [](RefPoint& other) { other.errorSystY().mode = Error::Asymmetric; },
            [](RefPoint& other) { other.errorSystY().plus = 7; },
            [](RefPoint& other) { other.errorSystY().minus = 7; },
            [](RefPoint& other) { other.errorSystY().relative = true; },
            [](RefPoint& other) { other.errorSystY().plusPoint.ry() += 1e-15; },
            [](RefPoint& other) { other.errorSystY().minusPoint.rx() += 1; },
        };
        for (const auto& change : changes) {
            RefPoint other = marker;
            QVERIFY(RefPoint::List{marker}.isIdentical({other}));
            change(other);
            QVERIFY(!RefPoint::List{marker}.isIdentical({other}));
        }
    }

    void anErrorNeedsModeValueAndBar()
    {
        RefPoint marker({1, 2}, {3, 4});
        Error& error = marker.errorY();
        error = errorWithBar({1, 0}, {1, 4});
        QVERIFY(marker.hasErrors() && !marker.hasErrorsSyst());

        // One side other than zero is enough for an error, however small: with plus at 0, a minus
        // of 1e-40 still counts.
        error.plus = error.minus = 0;
        QVERIFY(!marker.hasErrors());
        error.minus = 1e-40;
        QVERIFY(marker.hasErrors());

        // Clearing switches the errors off but keeps their numbers, so a stored value alone
        // doesn't prove that a marker has an error.
        RefPoint cleared = marker;
        cleared.clear();
        QVERIFY(!cleared.isValid() && !cleared.hasErrors() && cleared.errorY().minus == 1e-40);

        // With both ends on the same pixel the bar has no length, and the error no longer counts
        // although its minus is still 1e-40.
        error.minusPoint = error.plusPoint;
        QVERIFY(!marker.hasErrors());
    }

    void aSetKeepsTheFirstOfEachPosition()
    {
        RefPoint::List list{RefPoint({2, 1}, {1, 0}), RefPoint({1, 5}, {2, 0}), RefPoint({2, 1}, {3, 0}),
                            RefPoint({1, 4}, {4, 0})};
        list.setDrawLines(true);
        const RefPoint::Set set = list.toSet();
        // The set is ordered by x and then by y: (1, 4), (1, 5), (2, 1). The third entry shares
        // its pixel with the first and is dropped, although its graph position differs. The draw
        // flags travel with the conversion.
        QVERIFY(RefPoint::List(set.toList()).isIdentical({list[3], list[1], list[0]}));
        QVERIFY(set.drawLines() && set.drawMarkers());
    }

    void formats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("fixed") << "%.3f"
                               << "(2500000.000,-0.600)";
        QTest::newRow("whole") << "%.0f"
                               << "(2500000,-1)";
        // The width of 9 counts the sign and the exponent, so 2.5e6 becomes +02.5e+06 with a
        // single zero of padding.
        QTest::newRow("flags") << "%+09.1le"
                               << "(+02.5e+06,-06.0e-01)";
        QTest::newRow("text") << "%g µm, 5%%"
                              << "(2.5e+06 µm, 5%,-0.6 µm, 5%)";
        // A format is used only if it holds exactly one conversion that takes a double, with
        // moderate width and precision. Others would read an argument that was never passed, such
        // as %s or the star in %*f, or would print no number, such as %%f. They all fall back to
        // the plain form.
        for (const char* format : {"", "text", "%s", "%n", "%d", "%*f", "%.*f", "%f%f", "%f%", "%%f", "%Lf", "%1$f",
                                   "%999999999f", "%.999f", "%'.3f"})
            QTest::addRow("refused: %s", format) << format << "(2.5e+06,-0.6)";
    }

    void formats()
    {
        QFETCH(QString, format);
        QTEST(RefPoint::PointF(2.5e6, -0.6).toString(format), "text");
    }

    void interpolates()
    {
        RefPoint first({10, 100}, {1, 2});
        RefPoint second({20, 200}, {3, 4});
        first.errorY() = errorWithBar({10, 95}, {10, 105});
        second.errorY() = errorWithBar({20, 190}, {20, 210}, 2);
        first.errorX() = errorWithBar({12, 100}, {8, 100});
        second.errorSystY() = second.errorY();

        // The way from 10 to 12.5 is a quarter of the distance to 20, so y is 100 + 0.25 · 100 =
        // 125 and the bar ends are 118.75 and 131.25. Only errorY exists at both ends, so it alone
        // is interpolated; errorX stays as the first marker has it, and the second marker's
        // errorSystY isn't taken over.
        RefPoint expected = first;
        expected.setGlobal({12.5, 125});
        expected.errorY() = errorWithBar({12.5, 118.75}, {12.5, 131.25});
        expected.errorY().mode = Error::Asymmetric;
        QVERIFY(RefPoint::interpolate(first, second, 12.5).isIdentical(expected));
        QVERIFY(RefPoint::interpolate(first, second, 10).isIdentical(first));
        QVERIFY(RefPoint::interpolate(first, second, 20).isIdentical(second));
        // Both ends share one x here, so the fraction would divide by zero; the first marker comes
        // back instead.
        QVERIFY(RefPoint::interpolate(first, first, 15).isIdentical(first));
    }

    void interpolatesTheValueOfAnEndThatIsOutOfReach()
    {
        // 10000 ± 20000 and 1 ± 12.5 % on a logarithmic axis: a quarter of the way they are 1000 ± 1000.
        RefPoint first({0, 0}, {0, 1e4});
        RefPoint second({40, 400}, {4, 1});
        first.errorY() = errorWithBar({0, -48}, {0, Error::MaximumReach}, 2e4);
        second.errorY() = errorWithBar({40, 395}, {40, 406}, 0.125);
        second.errorY().relative = true;

        // The lower end has no usable pixel, so the value itself is interpolated geometrically:
        // the fourth root of 20000³ · 0.125 = 1e12 is 1000. The first argument decides whether the
        // result is relative, so swapping the markers gives 1000 / 1000 = 1.
        const RefPoint absolute = RefPoint::interpolate(first, second, 10);
        QVERIFY(absolute.isOutOfReach(absolute.errorY().minusPoint) && !absolute.errorY().relative);
        QCOMPARE(absolute.errorY().minus, 1000.);

        const RefPoint relative = RefPoint::interpolate(second, first, 10);
        QVERIFY(relative.isOutOfReach(relative.errorY().minusPoint) && relative.errorY().relative);
        QCOMPARE(relative.errorY().minus, 1.);
    }

    void defaultErrorsFillOnlyWhatIsMissing()
    {
        XmlOptions::get().set(Setting::DEFAULT_ERROR_SYST_X, 0.);
        XmlOptions::get().set(Setting::DEFAULT_ERROR_SYST_Y, 0.25);
        const DefaultErrors defaults(DefaultErrors::Systematic);

        RefPoint marker;
        marker.errorSystY() = errorWithBar({1, 0}, {1, 4});
        QVERIFY(!defaults.canAddTo(marker) && !defaults.addTo(marker));

        marker.errorSystY().clear();
        QVERIFY(defaults.canAddTo(marker) && defaults.addTo(marker));
        // A default of 0 adds nothing, so X stays empty. The new Y error is relative and has no
        // bar yet, since its ends are still at the origin.
        RefPoint expected;
        expected.errorSystY() = errorWithBar({}, {}, 0.25);
        expected.errorSystY().relative = true;
        QVERIFY(marker.isIdentical(expected));
    }

    void everyFieldComesBackFromXml()
    {
        // Pixel positions are stored with six significant digits, so this one is chosen to fit
        // them. The other numbers need full precision. Dividing by a different prime for each
        // field makes values that were swapped between fields show up.
        RefPoint marker({1234.5, 10}, {2451545.25, 1e-40 / 3});
        marker.setValid(false);
        for (const RefPoint::ErrorKind kind : RefPoint::ErrorKinds) {
            const double n = int(kind) + 1;
            Error& error = marker.error(kind);
            error = errorWithBar({n / 3, n / 7}, {n / 11, n / 13}, n / 17);
            error.minus = n / 19;
            error.mode = int(kind) < 2 ? Error::Symmetric : Error::Asymmetric;
            error.relative = int(kind) % 2;
        }
        RefPoint::List list{marker, RefPoint({3, 4}, {0, 1e-15})};
        list.setDrawFlags(RefPoint::Container::DrawLines);
        QVERIFY(throughXml(list).isIdentical(list));
    }

    void writesTheStoredForm()
    {
        RefPoint marker({1234.5678, 10.000001}, {58849.125, 0.1});
        marker.errorSystY() = errorWithBar({1, 2}, {1, 4});
        marker.errorY() = marker.errorSystY();
        marker.errorX() = errorWithBar({}, {});

        QDomDocument document;
        const QDomElement element = marker.domElement("Point", document);
        QStringList parts;
        for (auto child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            parts << QStringList{child.tagName(), child.attribute("x"), child.attribute("y")}.join(' ').trimmed();
        // The graph position keeps all its digits while the pixel position is rounded. ErrorX is
        // left out because its bar has no length.
        QCOMPARE(parts, QStringList({"Local 58849.125 0.1", "Global 1234.57 10", "ErrorY", "ErrorSystY"}));
        QCOMPARE(NumberText::exact(2.5e6), "2.5e+06");
    }

    void readsAFileWrittenByHand()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QString(R"(
            <DataSet DrawFlags="3" Name="a">
              <Point Color="red">
                <Global x="9" y="9"/><Global x="10" y="20.5" Color="red"/><Local x="1e-15" y="abc"/>
                <ErrorSystX ErrorMode="2" Plus="0.5" Minus="0.25" Relative="1" Unit="m">
                  <Plus x="15" y="20.5"/><Minus x="8" y="20.5"/><Middle/>
                </ErrorSystX>
                <Label/>
              </Point>
              <!-- a comment -->
              <Point Valid="yes"><Local x="nan" y="-inf"/><ErrorX ErrorMode="-1" Plus="inf"/></Point>
              <Curve/>
            </DataSet>)")));

        RefPoint::List read;
        QCOMPARE(outputOf([&] { read = RefPoint::List(document.documentElement()); }),
                 "RefPoint::List::List - unrecognized attribute: \"Name\"\n"
                 "RefPoint::RefPoint - unrecognized attribute: \"Color\"\n"
                 "RefPoint::Error::Error - unrecognized attribute: \"Unit\"\n"
                 "RefPoint::Error::Error - unrecognized child Middle\n"
                 "RefPoint::RefPoint - unrecognized child Label\n"
                 "RefPoint::List::List - unrecognized child Curve\n");

        // The later Global replaces the earlier one, and text that is no finite number, such as
        // abc, nan or -inf, reads as 0. Unknown attributes and children are reported and skipped,
        // so the elements after them are still read.
        RefPoint::List expected{RefPoint({10, 20.5}, {1e-15, 0}), RefPoint()};
        expected.setDrawLines(true);
        Error& error = expected[0].errorSystX();
        error = errorWithBar({15, 20.5}, {8, 20.5}, 0.5);
        error.mode = Error::Asymmetric;
        error.minus = 0.25;
        error.relative = true;
        expected[1].setValid(false);
        QVERIFY(read.isIdentical(expected));
        QCOMPARE(read[1].errorX().plus, 0.);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it.
DRAVINOTE_TEST_MAIN(MarkerTest)
#include "MarkerTest.moc"
