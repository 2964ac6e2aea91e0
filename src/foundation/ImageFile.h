#pragma once

#include <QImage>

class File;
class QIODevice;

/// Reads the image in a regular file, as Qt reads one by its name: the suffix tells the format, and where it tells
/// none, or one that the content is not, the content does. Null when the file is no regular file or holds no image
/// that the reader's allocation limit allows. The pictures that an SVG names are read as the file itself is, and
/// all of them together are held to the allocation limit of one image.
QImage readImageFile(const File& file);

/// The suffix of a name as the reader takes it for a format: in lower case.
QByteArray imageSuffix(const QString& name);
/// The format that reads the device's content when its name has this suffix, or nothing when none can. The device
/// is left at its start.
QByteArray imageFormatOf(QIODevice& device, const QByteArray& suffix);
