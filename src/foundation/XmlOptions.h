#pragma once

#include "foundation/File.h"
#include "foundation/Options.h"
#include "foundation/Result.h"
#include "foundation/Settings.h"
#include "foundation/XmlError.h"

class QDomDocument;

/// The settings of the process, and their element "Options" in the resource file. GUI thread only.
class XmlOptions
{
public:
    XmlOptions() = delete;

    /// The store, which starts with the library's defaults.
    static Options& get();

    static const File& file();
    static void setFile(const File& file);
    static void setFile(const QByteArray& path) { setFile(File(QString::fromUtf8(path))); }

    /// Reads the file over the store. False, with the store unchanged, when the file has no readable settings.
    static bool read();
    /// The parse error of the last read().
    static const XmlError& error();

    /// Reads a document's settings over a registry. False when the document has none.
    static bool read(const QDomDocument& document, Options& options);

    /// Writes the store when it differs from the file. The file's other elements stay.
    static Result write();

    /// write() for callers that have nobody to tell: a failure becomes a line at trace level 0. The settings stay in
    /// the store, so the next write tries again. Does nothing without a file.
    static void writeOrTrace();

    /// True when the two differ in something that the file records.
    static bool differs(const Options& first, const Options& second);
};
