/*
 * Moves the document element of an old file into the resource file under a new tag, then deletes
 * the old file. Each step runs after the one before has succeeded, and the removal comes last, so
 * a failure up to and including the update leaves the old file in place. The tag's presence in the
 * resource file marks the work as done and stops later runs.
 */
#include "foundation/XmlMigration.h"

#include "foundation/Debug.h"
#include "foundation/ResourceFile.h"
#include "foundation/XmlOptions.h"

namespace {

File resourceFile()
{
    return XmlOptions::get().text(Setting::RC_FILE);
}

/// The old file is removed in the end, so it must not be the resource file itself.
bool canBeMoved(const File& file)
{
    return file.exists() && file.canonical() != resourceFile().canonical();
}

template <typename... Values>
bool giveUp(int level, const Values&... reason)
{
    Debug::line(level, "XmlMigration::run - ", reason...);
    return false;
}

} // namespace

XmlMigration::XmlMigration(const File& oldFile, const QString& optionName, const QString& tag)
    : Counter("XmlMigration"), oldFile_(oldFile), optionName_(optionName), tag_(tag)
{
}

bool XmlMigration::run() const
{
    Debug::entry();
    if (tag_.isEmpty())
        return giveUp(1, "invalid option");
    if (_findXmlName())
        return giveUp(1, "found tag ", tag_, " in resource file. Aborted.");

    const File oldFile = _chooseOldFile();
    // _chooseOldFile() falls back to the constructor's file without checking it, so the choice has
    // to be tested here as well.
    if (!canBeMoved(oldFile))
        return giveUp(0, "could not find old file ", oldFile, ". Aborted.");

    Debug::line(0, "XmlMigration::run - reading ", oldFile);
    QByteArray bytes;
    XmlDocument oldDocument;
    if (!oldFile.read(bytes) || !oldDocument.setContent(bytes))
        return giveUp(0, "could not read old file ", oldFile, ". Aborted.");

    QDomElement element = oldDocument.documentElement();
    Debug::line(0, "XmlMigration::run - found element named: ", element.tagName());
    // The new name is given in memory; the old file on disk keeps its own until it is removed.
    element.setTagName(tag_);

    // A DOM node belongs to the document that created it, so the element is imported into the
    // resource document; true makes the copy include all descendants.
    const auto import = [&element](XmlDocument& document) { return document.importNode(element, true).toElement(); };
    if (!ResourceFile(resourceFile()).update(import))
        return giveUp(0, "unable to write to ", resourceFile(), ". Aborted.");
    // When this fails the content has already been moved, although the result is false. The next
    // run then stops at the tag check.
    if (!oldFile.remove())
        return giveUp(0, "unable to remove old file ", oldFile, ".");

    Debug::line(0, "XmlMigration::run - succesfully performed migration.");
    return true;
}

// A resource file that cannot be read counts as one without the tag, and run() goes on to the
// update. The search covers the whole document, so a nested element with this tag also stops the
// migration.
bool XmlMigration::_findXmlName() const
{
    Debug::entry();
    XmlDocument document;
    return ResourceFile(resourceFile()).read(document) && !XmlDocument::findElement(document, tag_).isNull();
}

File XmlMigration::_chooseOldFile() const
{
    const Options& options = XmlOptions::get();
    const File named = options.contains(optionName_) ? options.text(optionName_) : QString();
    // The file named by the option wins if it exists and is not the resource file; otherwise the
    // constructor's file is used.
    return canBeMoved(named) ? named : oldFile_;
}
