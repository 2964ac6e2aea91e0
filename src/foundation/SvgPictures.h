#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// True for the formats that Qt's SVG renderer reads.
bool isSvgFormat(const QByteArray& format);

class QTemporaryDir;

/// An SVG in which every picture that an `image` element names is given by the name of a copy in the folder, or as
/// data where it cannot be copied, so that its renderer opens no file that the SVG names: each is read as the renderer
/// reads its name, but only from a regular file. An SVG among them is given so in turn, a few levels deep. A name that
/// leads to no picture of a regular file is left out, as the renderer leaves out one that it cannot read, and so is the
/// whole element where nothing of it is left. A style sheet that the renderer would read by name becomes a `style`
/// element, or is left out where it is no regular file.
///
/// Nothing when all the pictures together, those of the SVGs among them included, would cost more than the reader's
/// allocation limit allows one image (each, and each name looked up, counts as one of 32 × 32 at least, and its bytes
/// once more, ten times where it is given as data), when compressed text inflates beyond what a file may hold, or when
/// an element cannot be found in the text. Relative names are taken in the directory, as the renderer takes them in its
/// file's; in the working directory for compressed content. The folder must live until the SVG is drawn.
std::optional<QByteArray> svgWithPicturesInside(const QByteArray& content, const QString& directory,
                                                const QTemporaryDir* copies = nullptr);
