// Export and import of single records.

#include "app/Application.h"

#include "app/ApplicationSettings.h"
#include "app/dialogs/ImportImageDialog.h"
#include "app/window/MainWindow.h"
#include "digitizer/data/ImageRecordList.h"
#include "foundation/Debug.h"
#include "foundation/XmlBytes.h"
#include "foundation/XmlDocument.h"
#include "foundation/XmlOptions.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/QuestionDialog.h"

#include <algorithm>

namespace {

/// The record of "/data/plot.png" is proposed as "/data/plot.xml".
File recordFileOf(const ImageRecord& record)
{
    return File(record.path().truncatedName() + ".xml");
}

Result writeRecord(const File& file, const ImageRecord& record)
{
    QDomDocument document;
    document.appendChild(ImageRecord::List({record}).domElement(document));
    return file.write(Xml::toBytes(document, 1));
}

Result readRecord(const File& file, ImageRecord& record)
{
    QByteArray content;
    if (const Result result = file.read(content); !result) {
        Debug::line(1, "Application::_import - cannot open file ", file);
        return result;
    }

    XmlDocument document;
    if (!document.setContent(content)) {
        Debug::line(1, document.error());
        return Result::failure(document.error().toString());
    }

    const ImageRecord::List records(document.documentElement());
    if (records.size() != 1)
        return Result::failure(Application::tr("It holds the data of %1 images, not of one.").arg(records.size()));

    record = records.front();
    return Result::success();
}

} // namespace

void Application::_export()
{
    Debug::entry();
    if (!mainWindow_->hasImageRecord())
        return;

    const ImageRecord record = mainWindow_->imageRecord();
    const File file =
        FileDialog(mainWindow()).setAcceptMode(QFileDialog::AcceptSave).selectFile(recordFileOf(record)).getFile();
    if (file.isNull())
        return;

    if (const Result result = writeRecord(file, record); !result)
        _warn(tr("Unable to export to '%1': %2"), file, result.cause());
}

void Application::_import()
{
    Debug::entry();
    FileDialog dialog(mainWindow());
    if (mainWindow_->hasImageRecord()) {
        if (const File proposed = recordFileOf(mainWindow_->imageRecord()); proposed.exists())
            dialog.selectFile(proposed);
    }

    const File file = dialog.getFile();
    if (file.isNull())
        return;

    ImageRecord imported;
    if (const Result result = readRecord(file, imported); !result) {
        _warn(tr("Unable to import '%1': %2"), file, result.cause());
        return;
    }

    // The versions that are offered and counted include those that other instances have stored since.
    _takeInStored(_shown());
    if (!mainWindow_->hasImageRecord())
        _importIntoEmptyWindow(imported);
    else if (!imported.path().exists())
        _importWithoutImage(imported);
    else
        _importAsChosen(imported);
}

void Application::_importIntoEmptyWindow(ImageRecord imported)
{
    // Or the next save would put it in the place of the stored record.
    if (recordList_->isTaken(imported.path(), imported.version()))
        imported.setVersion(recordList_->newVersion(imported.path()));
    mainWindow_->setImageRecord(imported);
}

void Application::_importWithoutImage(const ImageRecord& imported)
{
    const QString text =
        tr("Imported file '%1' does not match the current file.Do you want to replace the current data anyway ?");
    if (QuestionDialog(mainWindow(), text.arg(imported.path())).exec() == QDialog::Accepted)
        _replaceShownData(imported);
}

void Application::_importAsChosen(const ImageRecord& imported)
{
    using Mode = ImportImageDialog::Mode;

    const File shownFile = mainWindow_->imageRecord().path();
    ImportImageDialog::Modes modes{Mode::ReplaceCurrent, Mode::AddNew};
    if (imported.path() != shownFile && recordList_->contains(imported.path(), ImageRecord::AnyVersion))
        modes |= Mode::ReplaceExisting;

    Options& options = XmlOptions::get();
    ImportImageDialog dialog(mainWindow(), shownFile, modes);
    if (options.contains(Setting::IMPORT_MODE)) {
        if (const auto last = options.get<Mode>(Setting::IMPORT_MODE); modes.testAnyFlag(last))
            dialog.setMode(last);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;

    options.set(Setting::IMPORT_MODE, dialog.mode());
    if (dialog.mode() == Mode::ReplaceCurrent) {
        _replaceShownData(imported);
        return;
    }

    _save();
    // A write leaves the records in memory as they were, without what other instances have stored meanwhile.
    _takeInStored(ImageRecord());
    // Without a version 0 there is no newest version to replace, and the record becomes version 0, unless that
    // version was removed, here or by another instance: another may still hold it, and its next save would take the
    // place of the import, which becomes a new data set instead.
    const File& file = imported.path();
    const bool isNew =
        dialog.mode() == Mode::AddNew || (!recordList_->contains(file, 0) && recordList_->isTaken(file, 0));
    if (isNew) {
        const ImageRecord added = recordList_->addNew(imported);
        _showStored(added.path(), added.version());
        return;
    }
    _storeAndShow(imported, std::max(recordList_->firstFreeVersion(file) - 1, 0));
}

void Application::_replaceShownData(ImageRecord imported)
{
    const ImageRecord shown = mainWindow_->imageRecord();
    imported.setFile(shown.path());
    _storeAndShow(imported, shown.version());
}

void Application::_storeAndShow(ImageRecord record, int version)
{
    record.setVersion(version);
    recordList_->add(record);
    _showStored(record.path(), version);
}
