#pragma once

#include "digitizer/view/DisplayWidget.h"
#include "support/DigitizerDefaults.h"
#include "support/SandboxTest.h"

#include <QScrollArea>

#include <memory>

/// A display in a scroll area on the screen, with the digitizer's default settings.
class DisplayFixture : public SandboxTest
{
protected:
    std::unique_ptr<QScrollArea> area;
    DisplayWidget* display = nullptr;

    /// Shows a new display in a scroll area of 700 × 500 pixels.
    void showDisplay()
    {
        installDigitizerDefaults();
        area = std::make_unique<QScrollArea>();
        display = new DisplayWidget;
        area->setWidget(display);
        area->resize(700, 500);
        area->show();
        QVERIFY(QTest::qWaitForWindowActive(area.get()));
    }

    void cleanup() override
    {
        area.reset();
        SandboxTest::cleanup();
    }

    void load(const QImage& image)
    {
        QVERIFY(image.save(homeFile("plot.png")));
        display->setFile(homeFile("plot.png"));
    }

    /// A white A4 page at 600 dpi, black only inside the mark.
    static QImage markedScan(const QRect& mark)
    {
        QImage scan(4961, 7016, QImage::Format_Mono);
        scan.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        scan.fill(0);
        for (int i = 0; i < mark.width() * mark.height(); ++i)
            scan.setPixel(mark.left() + i % mark.width(), mark.top() + i / mark.width(), 1);
        return scan;
    }

    void zoom(double factor) { display->zoomModified(ZoomWidget::Factor, factor); }

    /// The position, in image pixels, on the scroll area's window.
    QPoint onWindow(const QPointF& position) const
    {
        return display->mapTo(area.get(), (position * display->realZoomFactor()).toPoint());
    }
};
