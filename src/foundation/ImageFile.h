#pragma once

#include <QImage>

class File;

/// Reads the image in a regular file, as Qt reads one by its name: the suffix tells the format, and where it tells
/// none, or one that the content is not, the content does. Null when the file is no regular file or holds no image
/// that the reader's allocation limit allows.
QImage readImageFile(const File& file);
