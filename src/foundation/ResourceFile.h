#pragma once

#include "foundation/File.h"
#include "foundation/Result.h"
#include "foundation/XmlDocument.h"

#include <functional>

/// The XML file that the settings and the record database share, also between processes.
///
/// The file is read on every call, but parsed only when its bytes are not those seen last. GUI thread only.
class ResourceFile
{
    Q_DECLARE_TR_FUNCTIONS(ResourceFile)

public:
    /// Gets the document as the file has it now, and gives the element to store in it, or a null element when nothing
    /// needs writing. It may create nodes with the document and move nodes of its tree into the element that it gives,
    /// but must not change the tree when it gives a null element.
    using ElementMaker = std::function<QDomElement(XmlDocument&)>;

    explicit ResourceFile(const File& file) : file_(file) {}

    /// Fails for a file that is missing, unreadable or malformed. The document is shared: do not change it.
    Result read(XmlDocument& document) const;

    /// Replaces one child of the document element and writes the file, all or nothing and under a lock.
    ///
    /// A damaged or foreign file is first kept under the name that File::version() gives.
    Result update(const ElementMaker& makeElement) const;

private:
    /// @param damage what the parser found wrong, if anything
    Result _keepCopy(const QByteArray& bytes, const QString& damage) const;

    File file_;
};
