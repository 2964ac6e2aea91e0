// The display on a screen that has two device pixels for each pixel, where the picture is drawn finer than the widget.

#include "DisplayFixture.h"
#include "support/Markers.h"

#include <QSignalSpy>

namespace {

// Goes into the scale factor set in main and is compared with the real ratio in init.
constexpr double PixelRatio = 2;

RefPoint at(double x, double y)
{
    return RefPoint({x, y}, {});
}

} // namespace

class DisplayWidgetScaleTest : public DisplayFixture
{
    Q_OBJECT

    /// Each of the device pixels that show the widget pixel at an image position.
    QList<QColor> devicePixelsAt(double x, double y) const
    {
        // Grabbing a single widget pixel gives an image of 2 × 2 device pixels, so a correct
        // result has four colors.
        const QPoint pixel = (QPointF(x, y) * display->realZoomFactor()).toPoint();
        const QImage image = display->grab(QRect(pixel, QSize(1, 1))).toImage();
        QList<QColor> colors;
        for (int row = 0; row < image.height(); ++row) {
            for (int column = 0; column < image.width(); ++column)
                colors << image.pixelColor(column, row);
        }
        return colors;
    }
    bool isDarkAt(double x, double y) const
    {
        // A pixel with mixed colors is neither dark nor light, so blurred edges fail both checks.
        // An empty list would pass both, which is why the scan test checks the count of four
        // first.
        return std::ranges::all_of(devicePixelsAt(x, y), [](const QColor& color) { return color.lightness() < 128; });
    }
    bool isLightAt(double x, double y) const
    {
        return std::ranges::all_of(devicePixelsAt(x, y), [](const QColor& color) { return color.lightness() >= 128; });
    }

private slots:
    void init() override
    {
        SandboxTest::init();
        showDisplay();
        // QT_SCALE_FACTOR multiplies the ratio of the screen itself, so this stops the test on a
        // screen that isn't at 1.
        QCOMPARE(display->devicePixelRatio(), PixelRatio);
    }

    void aLargeScanShowsTrueAtEveryZoom()
    {
        // The mark lies near the far corner of the page, where a small error in scale has added up
        // to a visible shift.
        const QRect mark(4800, 6900, 100, 100);
        load(markedScan(mark));

        for (const double factor : {0.12, 0.3, 0.4, 0.66, 1., 4.}) {
            zoom(factor);
            QCOMPARE(devicePixelsAt(0, 0).size(), 4);
            // One and a half widget pixels, expressed in image pixels: 12.5 at a factor of 0.12.
            // This leaves room for smoothing at the edges.
            const double margin = 1.5 / factor;
            QVERIFY(isDarkAt(mark.x() + margin, mark.y() + margin));
            QVERIFY(isLightAt(mark.x() - margin, mark.y() + 50) && isLightAt(mark.x() + 50, mark.y() - margin));
        }
    }

    void hoversClicksAndDragsWhereThePictureShows()
    {
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        load(image);
        display->setValid(true);
        zoom(1.5);
        const RefPoint marker = at(40, 60);
        display->setCollection({{marker}});
        display->setPoints(RefPoint::List{marker}.toSet());
        // The circle has a radius of 7.5 widget pixels and a pen 2 wide, which cover every device pixel between.
        const auto whiteDevicePixels = [&](double widgetX) {
            return std::ranges::count(devicePixelsAt(widgetX / 1.5, 60), QColor(Qt::white));
        };
        // The marker's center is at widget x 40 · 1.5 = 60. The ring covers distances from 6.5 to
        // 8.5, so 4 is inside it, 7 on it and 10 beyond it.
        QCOMPARE(whiteDevicePixels(64), 4);
        QCOMPARE(whiteDevicePixels(67), 0);
        QCOMPARE(whiteDevicePixels(70), 4);

        QSignalSpy added(display, &DisplayWidget::pointAdded);
        QSignalSpy dragged(display, &DisplayWidget::pointDragged);
        // The event goes to the window, so Qt's own scaling takes part in finding the position.
        QTest::mouseClick(area->windowHandle(), Qt::LeftButton, {}, onWindow({200, 150}));
        QCOMPARE(added, QList<QVariantList>({{QPointF(200, 150)}}));

        QTest::mouseMove(area->windowHandle(), onWindow({43, 62}));
        QCOMPARE(display->hoverMode(), RefPoint::HoverMarker);
        QTest::mousePress(area->windowHandle(), Qt::LeftButton, {}, onWindow({43, 62}));
        QTest::mouseMove(area->windowHandle(), onWindow({80, 100}));
        // The drag began beside the marker's center, yet the reported position is the cursor's
        // own, without that offset.
        QCOMPARE(dragged.last(), QVariantList({QPointF(80, 100), QVariant::fromValue(RefPoint::DragMarker)}));
        QTest::mouseRelease(area->windowHandle(), Qt::LeftButton, {}, onWindow({80, 100}));
        // Releasing after a drag must not count as a click that adds a second point.
        QCOMPARE(added.size(), 1);
    }
};

int main(int argc, char** argv)
{
    SandboxTest::isolateProcess();
    // Qt reads this variable while the application object is created, so it has to be set before
    // that.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(PixelRatio));
    QApplication application(argc, argv);
    DisplayWidgetScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "DisplayWidgetScaleTest.moc"
