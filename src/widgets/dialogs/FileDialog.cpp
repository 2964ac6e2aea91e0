/*
 * Collects the settings of a file request and passes them to the static functions of QFileDialog.
 * All requests share one working directory: it supplies the starting point of a new object, and
 * selectFile() or a successful request moves it. Set the modes and texts first, then call
 * getFile() or getFiles(), which block until the user answers.
 */
#include "widgets/dialogs/FileDialog.h"

#include "foundation/Debug.h"
#include "foundation/File.h"
#include "foundation/Util.h"

#include <QFileInfo>

// Copies the shared directory now, so requests made later through other objects do not move the
// start of this one.
FileDialog::FileDialog(QObject* parent) : QObject(parent), Counter("FileDialog"), selection_(workingDirectory())
{
    Debug::entry();
}

FileDialog& FileDialog::setAcceptMode(QFileDialog::AcceptMode mode)
{
    acceptMode_ = mode;
    return *this;
}

FileDialog& FileDialog::setFileMode(QFileDialog::FileMode mode)
{
    fileMode_ = mode;
    return *this;
}

FileDialog& FileDialog::setCaption(const QString& caption)
{
    caption_ = caption;
    return *this;
}

FileDialog& FileDialog::setFilter(const QString& filter)
{
    filter_ = filter;
    return *this;
}

FileDialog& FileDialog::setOptions(QFileDialog::Options options)
{
    options_ = options;
    return *this;
}

FileDialog& FileDialog::selectFile(const QString& file)
{
    selection_ = file;
    // A directory is taken as it is, while of a file the directory part is kept.
    _workingDirectory() = QFileInfo(file).isDir() ? File(file) : File(file).path();
    return *this;
}

// Leaves selection_ alone, so a second call on the same object starts at the same place as the
// first.
QString FileDialog::getFile()
{
    Debug::entry();
    const QString file = _ask();
    Debug::trace("FileDialog::getFile. Done.\n");
    _rememberDirectoryOf(file);
    return file;
}

QStringList FileDialog::getFiles()
{
    Debug::entry();
    const QStringList files =
        QFileDialog::getOpenFileNames(_parentWidget(), caption_, selection_, filter_, nullptr, options_);
    // The list is empty after a cancel; value(0) then gives an empty text, which leaves the
    // working directory unchanged.
    _rememberDirectoryOf(files.value(0));
    return files;
}

QString& FileDialog::_workingDirectory()
{
    // Set up on the first call, then shared by all requests in the process.
    static QString directory = Util::workingDirectory();
    return directory;
}

// Keeps the part before the last slash: "/data/in/a.txt" gives "/data/in". A chosen directory
// "/data/in" likewise gives its parent, "/data".
void FileDialog::_rememberDirectoryOf(const QString& chosen)
{
    if (!chosen.isEmpty())
        _workingDirectory() = QFileInfo(chosen).path();
}

QWidget* FileDialog::_parentWidget() const
{
    // Null when the parent is missing or no widget; the dialog then opens without a parent.
    return qobject_cast<QWidget*>(parent());
}

QString FileDialog::_ask()
{
    // Tested first, so when saving the file mode plays no part.
    if (acceptMode_ == QFileDialog::AcceptSave) {
        Debug::trace("FileDialog::getFile - getSaveFileName.\n");
        return QFileDialog::getSaveFileName(_parentWidget(), caption_, selection_, filter_, nullptr, options_);
    }

    if (fileMode_ == QFileDialog::Directory) {
        // setOptions() may have replaced the flags without this one, so it is added here.
        options_ |= QFileDialog::ShowDirsOnly;
        return QFileDialog::getExistingDirectory(_parentWidget(), caption_, selection_, options_);
    }

    Debug::line(1, "FileDialog::getFile - parent: ", _parentWidget());
    Debug::line(1, "FileDialog::getFile - caption: ", caption_);
    Debug::line(1, "FileDialog::getFile - selection: ", selection_);
    Debug::line(1, "FileDialog::getFile - filter: ", filter_);
    Debug::line(1, "FileDialog::getFile - options: ", options_.toInt());
    return QFileDialog::getOpenFileName(_parentWidget(), caption_, selection_, filter_, nullptr, options_);
}
