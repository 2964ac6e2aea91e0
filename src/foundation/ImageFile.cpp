#include "foundation/ImageFile.h"

#include "foundation/File.h"

#include <QFileInfo>
#include <QImageReader>

QImage readImageFile(const File& file)
{
    QFile device;
    if (!file.openForReading(device))
        return {};

    // Opened by its descriptor, the device has no name, and a format without a signature, such as TGA, would be
    // taken for another one that claims the content.
    if (const QByteArray format = QFileInfo(file).suffix().toLower().toLatin1(); !format.isEmpty()) {
        QImageReader byFormat(&device, format);
        if (byFormat.canRead())
            return byFormat.read();
        if (!device.seek(0))
            return {};
    }
    return QImageReader(&device).read();
}
