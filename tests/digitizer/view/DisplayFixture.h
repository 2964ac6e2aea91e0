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

    void zoom(double factor) { display->zoomModified(ZoomWidget::Factor, factor); }

    /// The position, in image pixels, on the scroll area's window.
    QPoint onWindow(const QPointF& position) const
    {
        return display->mapTo(area.get(), (position * display->realZoomFactor()).toPoint());
    }
};
