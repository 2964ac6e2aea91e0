#include "app/Application.h"

#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "app/Version.h"
#include "app/dialogs/ConfigurationDialog.h"
#include "app/dialogs/DuplicateImageDialog.h"
#include "app/window/MainWindow.h"
#include "digitizer/data/ImageRecordList.h"
#include "foundation/Debug.h"
#include "foundation/ErrorHandler.h"
#include "foundation/XmlOptions.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/dialogs/WarningDialog.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QApplication>

#include <utility>

Application::Application(const CommandLineArguments& arguments)
    : BaseApplication(nullptr, arguments), Counter("Application")
{
    ErrorHandler::get().setDisplayLostHandler([this] { _writeAsDisplayEnds(); });
}

Application::~Application()
{
    Debug::entry();
    ErrorHandler::get().setDisplayLostHandler({});
    _closeWindow();
}

bool Application::initApplicationManager()
{
    Debug::entry();

    // The arguments go to an instance that may have another working directory.
    CommandLineParser parser = commandLineParser(_arguments());
    for (QString& orphan : parser.orphans()) {
        if (!orphan.isEmpty())
            orphan = File(orphan).expand();
    }
    _setArguments(parser.arguments());

    return BaseApplication::initApplicationManager();
}

bool Application::realizeWidget()
{
    Debug::entry();
    if (!BaseApplication::realizeWidget())
        return false;

    disconnect(quitAction(), &QAction::triggered, nullptr, nullptr);
    connect(quitAction(), &QAction::triggered, this, &Application::_exit);
    _installActions();

    recordList_ = new ImageRecordList(this);
    recordList_->setCheck(true);
    recordList_->checkValidFiles();

    mainWindow_ = std::make_unique<MainWindow>();
    mainWindow_->installEventFilter(this);
    connect(recordList_, &ImageRecordList::versionChanged, mainWindow_.get(), &MainWindow::renumberImageRecord);
    emit configurationChanged();
    mainWindow_->centerOnDesktop();
    mainWindow_->show();
    QCoreApplication::processEvents();

    if (!_isQuitting())
        _showFirstImage();
    return true;
}

bool Application::shutDown()
{
    const bool recordsWritten = lastWrite_ != LastWrite::Failed;
    _closeWindow();
    return BaseApplication::shutDown() && recordsWritten;
}

void Application::usage() const
{
    _usage("dravinote", tr("[options] [file]"));
    commandLineParser().usage();
}

QString Application::applicationName() const
{
    return "Dravinote";
}

QString Application::applicationVersion() const
{
    return ProgramVersion;
}

QString Application::applicationVersionNote() const
{
    return {};
}

QString Application::applicationDescription() const
{
    return tr("Turns the picture of a graph back into the numbers that it shows, with their errors.");
}

QIcon Application::applicationIcon() const
{
    return IconEngine::get(IconNames::Application);
}

/// A close that does not come from the window system, such as Qt's own at the end of the desktop session, is let
/// through and asks nothing: the records are then written as the program ends.
bool Application::eventFilter(QObject* watched, QEvent* event)
{
    const bool isUserClose = watched == mainWindow_.get() && event->type() == QEvent::Close && event->spontaneous();
    if (isUserClose && !_isQuitting()) {
        if (!_writeBeforeQuit()) {
            event->ignore();
            return true;
        }
        quit();
    }
    return BaseApplication::eventFilter(watched, event);
}

void Application::open(const ImageRecord& record)
{
    Debug::line(1, "Application::open - file: ", record.file(), " version: ", record.version());

    // The record may be one that storing moves, or a menu entry's that goes while a warning is shown. Storing may also
    // give it another version, when another instance has stored its version first.
    const File file = record.path();
    const int version = _followed(file, record.version(), [this] { _save(); });
    _showStored(file, version);
}

void Application::_reloadSettings()
{
    loadOptions();
}

void Application::_configuration()
{
    Debug::line(1, "Application::_configuration");
    emit saveConfiguration();

    // The list of recent files shows, and its Change File avoids, what other instances have stored since.
    _takeInStored(_shown());
    ConfigurationDialog dialog(nullptr, recordList_);
    connect(&dialog, &ConfigurationDialog::configurationChanged, this, &Application::configurationChanged);
    dialog.centerOnWidget(QApplication::activeWindow()).exec();
}

void Application::_aboutToQuit()
{
    Debug::entry();
    BaseApplication::_aboutToQuit();
    _writeUnasked();
}

bool Application::_processCommand(const Server::ServerCommand& command)
{
    Debug::entry();
    return BaseApplication::_processCommand(command);
}

/// The version that "Open existing data" shows: the last of those from version 0 on, or where version 0 was removed,
/// the newest; -1 where another instance removed them all meanwhile.
int Application::_existingVersion(const File& file) const
{
    if (const int last = recordList_->firstFreeVersion(file) - 1; last >= 0)
        return last;
    return recordList_->newestVersion(file);
}

void Application::_open()
{
    Debug::entry();
    FileDialog fileDialog(mainWindow());
    if (mainWindow_->hasImageRecord())
        fileDialog.selectFile(mainWindow_->imageRecord().path());

    const File file = fileDialog.getFile();
    if (file.isNull())
        return;

    // Another instance may have stored versions of it since; the record on screen is stored only once one is chosen.
    _takeInStored(_shown());
    if (!recordList_->contains(file, 0)) {
        if (!recordList_->isTaken(file, 0)) {
            open(ImageRecord(file, 0));
            return;
        }
        // A version 0 that was removed, here or by another instance, may still be held by another, whose next save
        // would take the place of the one made here: the image gets a new data set of its own, as with a duplicate.
        // Where it has others, the user chooses, as where it has version 0, or each Open would make one more.
        if (!recordList_->contains(file, -1)) {
            _storeShown();
            open(ImageRecord(file, recordList_->addNew(ImageRecord(file)).version()));
            return;
        }
    }

    Options& options = XmlOptions::get();
    DuplicateImageDialog dialog(mainWindow(), file);
    if (options.contains(Setting::DUPLICATION_MODE))
        dialog.setMode(options.get<DuplicateImageDialog::Mode>(Setting::DUPLICATION_MODE));
    if (dialog.exec() != QDialog::Accepted)
        return;

    options.set(Setting::DUPLICATION_MODE, dialog.mode());

    // Versions that another instance has stored while the user chose count too. An imported version that is only
    // shown so far must count as taken.
    _takeInStored(_shown());
    _storeShown();
    // A new data set is made before the record on screen is saved: the save, and the reading again that follows, then
    // keep it apart from the data sets of other instances, and move it where they have taken its number meanwhile.
    const int existing = dialog.mode() == DuplicateImageDialog::OpenExisting ? _existingVersion(file) : -1;
    const int version = existing >= 0 ? existing : recordList_->addNew(ImageRecord(file)).version();
    open(ImageRecord(file, version));
}

void Application::_save()
{
    if (!mainWindow_->hasImageRecord())
        return;

    const ImageRecord record = mainWindow_->imageRecord();
    Debug::line(1, "Application::_save - file: ", record.path(), " reference points: ", record.refPoints().size());

    recordList_->add(record);
    if (const Result result = recordList_->write(); !result)
        WarningDialog(mainWindow(), _saveFailure(result)).exec();
}

void Application::_reload()
{
    Debug::entry();
    if (!mainWindow_->hasImageRecord())
        return;

    const ImageRecord shown = mainWindow_->imageRecord();
    QuestionDialog question(mainWindow(), tr("Discard changes to '%1' ?").arg(shown.path().localName()));
    if (question.exec() == QDialog::Accepted)
        _showStored(shown.path(), shown.version());
}

/// A quit that is already under way has written, or writes, without asking.
void Application::_exit()
{
    Debug::entry();
    if (_isQuitting() || _writeBeforeQuit())
        quit();
}

void Application::_installActions()
{
    Debug::entry();
    const auto make = [this](void (Application::*slot)(), const QString& icon, const QString& text,
                             const QKeySequence& shortcut) {
        return _makeAction(this, slot, IconEngine::get(icon), text, shortcut);
    };

    openAction_ = make(&Application::_open, IconNames::DocumentOpen, tr("Open"), QKeySequence::Open);
    saveAction_ = make(&Application::_save, IconNames::DocumentSave, tr("Save"), QKeySequence::Save);
    reloadAction_ = make(&Application::_reload, IconNames::ViewRefresh, tr("Reload"), QKeySequence::Refresh);
    importAction_ =
        make(&Application::_import, IconNames::DocumentImport, tr("Import"), Qt::CTRL | Qt::SHIFT | Qt::Key_I);
    exportAction_ =
        make(&Application::_export, IconNames::DocumentExport, tr("Export"), Qt::CTRL | Qt::SHIFT | Qt::Key_E);
}

void Application::_showFirstImage()
{
    const QStringList files = commandLineParser(_arguments()).orphans();
    if (!files.isEmpty())
        _showStored(File(files.front()).expand(), 0);
    else if (const ImageRecord newest = recordList_->lastValidFile(); !newest.isEmpty())
        _showStored(newest.path(), newest.version());
    else
        _open();
}

void Application::_showStored(const File& file, int version)
{
    Debug::line(1, "Application::_showStored - file: ", file, " version: ", version);

    // What the window shows is stored by now, or is to be dropped.
    const int followed = _followed(file, version, [this] { _takeInStored(ImageRecord()); });
    // A version that was removed, here or by another instance, may still be held by another, whose next save would
    // take the place of a record made under its number here: the image gets a new data set of its own instead.
    const bool isRemoved = !recordList_->contains(file, followed) && recordList_->isTaken(file, followed);
    // A copy: the database can change while the window tells of an image that does not load.
    mainWindow_->setImageRecord(
        ImageRecord(isRemoved ? recordList_->addNew(ImageRecord(file)) : recordList_->add(file, followed)));
}

int Application::_followed(const File& file, int version, const std::function<void()>& step)
{
    const QObject follower;
    connect(recordList_, &ImageRecordList::versionChanged, &follower, [&](const File& moved, int from, int to) {
        if (moved == file && from == version)
            version = to;
    });
    step();
    return version;
}

/// So that what is shown next is what the file holds now.
void Application::_takeInStored(const ImageRecord& shown)
{
    if (const Result result = recordList_->refresh(shown); !result)
        Debug::line(1, "Application::_takeInStored - unable to read ", recordList_->dbFile(), ": ", result.cause());
}

/// The empty record when the window shows none.
ImageRecord Application::_shown()
{
    return mainWindow_->hasImageRecord() ? mainWindow_->imageRecord() : ImageRecord();
}

/// Into the database's memory; nothing is written.
void Application::_storeShown()
{
    if (mainWindow_ && mainWindow_->hasImageRecord())
        recordList_->add(mainWindow_->imageRecord());
}

/// The message has "%1" for the file and "%2" for the cause.
void Application::_warn(const QString& message, const File& file, const QString& cause)
{
    WarningDialog(mainWindow(), message.arg(QString(file), cause)).exec();
}

QString Application::_saveFailure(const Result& failure) const
{
    return tr("Unable to save to '%1': %2\nYour work is still in memory, and the next save will try again.")
        .arg(QString(recordList_->dbFile()), failure.cause());
}

/// The user's quit, written while the window is there to tell of a failure. True when the program may end.
bool Application::_writeBeforeQuit()
{
    if (!recordList_)
        return true;

    _storeShown();
    const Result result = recordList_->write();
    if (!result && !_quitsUnsaved(result))
        return false;
    lastWrite_ = result ? LastWrite::Written : LastWrite::Failed;
    return true;
}

/// The warning of a failed Save, with the choice between staying, with the work in memory, and quitting without it.
bool Application::_quitsUnsaved(const Result& failure)
{
    const QString text =
        _saveFailure(failure) + '\n' + tr("If you quit now, the changes since the last save are lost.");
    WarningDialog dialog(mainWindow(), text,
                         {WarningDialog::OkButton, WarningDialog::CancelButton, WarningDialog::Separator});
    dialog.okButton()->setText(tr("Quit Anyway"));
    dialog.okButton()->setIcon(IconEngine::get(IconNames::ApplicationExit));
    dialog.cancelButton()->setText(tr("Stay"));

    // Return keeps the work, as Escape and closing the dialog do.
    dialog.okButton()->setDefault(false);
    dialog.cancelButton()->setDefault(true);
    dialog.cancelButton()->setFocus();

    // A signal that ends the dialog quits, and writes again as it does.
    return dialog.exec() == QDialog::Accepted && !_isQuitting();
}

/// Unless the user's quit has written. Nobody can be asked now, so a failure goes to standard error.
void Application::_writeUnasked()
{
    if (!recordList_ || lastWrite_ != LastWrite::Pending)
        return;

    _storeShown();
    const Result result = recordList_->write();
    lastWrite_ = result ? LastWrite::Written : LastWrite::Failed;
    if (!result)
        Debug::error("Application::_writeUnasked - unable to save to ", recordList_->dbFile(), ": ", result.cause());
}

/// Qt ends the process when this returns. The display is gone, and the database's signals would reach widgets.
void Application::_writeAsDisplayEnds()
{
    Debug::entry();
    const QSignalBlocker blocker(recordList_);
    _writeUnasked();
}

void Application::_closeWindow()
{
    mainWindow_.reset();
    delete std::exchange(recordList_, nullptr);
}
