#include "Inputs.h"

#include "Timing.h"
#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "digitizer/data/ReferenceFrame.h"
#include "foundation/ResourceFile.h"
#include "foundation/XmlOptions.h"
#include "server/ServerSettings.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTcpServer>

#include <cmath>

namespace {

constexpr QSize ScanSize{4961, 7016};
constexpr QSize WindowSize{1400, 950};

File inHome(const QString& name)
{
    return QDir::home().filePath(name);
}

quint16 freePort()
{
    QTcpServer server;
    require(server.listen(QHostAddress::LocalHost), "a free port");
    return server.serverPort();
}

/// Graph paper with a damped wave on it.
File drawnImage(const QString& name, const QSize& size)
{
    const File file = inHome(name);
    if (file.exists())
        return file;

    QImage image(size, QImage::Format_RGB32);
    image.fill(Inputs::Paper);
    QPainter painter(&image);
    constexpr int gridStep = 100;
    for (int offset = 0; offset < std::max(size.width(), size.height()); offset += gridStep) {
        painter.drawLine(offset, 0, offset, size.height());
        painter.drawLine(0, offset, size.width(), offset);
    }

    QPolygonF wave;
    for (double x = 0; x < 1; x += 0.001)
        wave << QPointF(x * size.width(), (1 + std::exp(-2 * x) * std::sin(40 * x)) * size.height() / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkBlue, 3));
    painter.drawPolyline(wave);

    require(image.save(file), "to write an image");
    return file;
}

} // namespace

File Inputs::plot()
{
    return drawnImage("plot.png", PlotSize);
}

File Inputs::scan()
{
    return drawnImage("scan.png", ScanSize);
}

ImageRecord Inputs::record(const File& image, int markerCount)
{
    const RefPoint::List refPoints{RefPoint({50, 650}, {0, 0}), RefPoint({950, 650}, {90, 0}),
                                   RefPoint({50, 50}, {0, 60})};
    const ReferenceFrame frame(refPoints, false, false);

    QRandomGenerator random(markerCount);
    RefPoint::List markers;
    while (markers.size() < markerCount) {
        const QPoint offset{random.bounded(MarkerArea.width()), random.bounded(MarkerArea.height())};
        if (const RefPoint marker(MarkerArea.topLeft() + offset, {}); !markers.contains(marker))
            markers << frame.globalToLocal(marker);
    }

    ImageRecord record(image);
    record.setRefPoints(refPoints);
    record.setCollection({markers});
    return record;
}

ImageRecord::List Inputs::manyRecords()
{
    constexpr int imageCount = 200;
    constexpr int markerCount = 100;

    ImageRecord::List records({record(plot(), markerCount)});
    while (records.size() < imageCount) {
        const File image = inHome(QString("plot-%1.png").arg(records.size()));
        QFile::copy(plot(), image);
        records << record(image, markerCount);
    }
    return records;
}

File Inputs::writeResourceFile(const ImageRecord::List& records, double zoom)
{
    const File file = inHome(".dravinoterc");
    QFile::remove(file);
    loadOptions();
    XmlOptions::get().set("WINDOW_WIDTH", WindowSize.width());
    XmlOptions::get().set("WINDOW_HEIGHT", WindowSize.height());
    XmlOptions::get().set(Setting::ZOOM_FACTOR, zoom);
    XmlOptions::get().set<unsigned>(Setting::SERVER_PORT, freePort());

    const auto recordsElement = [&records](XmlDocument& document) { return records.domElement(document); };
    require(XmlOptions::write() && ResourceFile(file).update(recordsElement), "to write the resource file");
    return file;
}
