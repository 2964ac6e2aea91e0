#include "app/Application.h"

#include "app/ApplicationSettings.h"
#include "app/DefaultOptions.h"
#include "app/Version.h"
#include "app/dialogs/ConfigurationDialog.h"
#include "app/dialogs/DuplicateImageDialog.h"
#include "app/window/MainWindow.h"
#include "digitizer/data/ImageRecordList.h"
#include "foundation/Debug.h"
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
}

Application::~Application()
{
    Debug::entry();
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
    const bool recordsWritten = !recordList_ || !recordList_->finalWriteFailed();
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

void Application::open(const ImageRecord& record)
{
    Debug::line(1, "Application::open - file: ", record.file(), " version: ", record.version());

    // The record may be one that storing moves, or a menu entry's that goes while a warning is shown.
    const File file = record.path();
    const int version = record.version();
    _save();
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

    ConfigurationDialog dialog(nullptr, recordList_);
    connect(&dialog, &ConfigurationDialog::configurationChanged, this, &Application::configurationChanged);
    dialog.centerOnWidget(QApplication::activeWindow()).exec();
}

/// The database is connected to the same signal after this, and writes itself next.
void Application::_aboutToQuit()
{
    Debug::entry();
    BaseApplication::_aboutToQuit();
    _storeShown();
}

bool Application::_processCommand(const Server::ServerCommand& command)
{
    Debug::entry();
    return BaseApplication::_processCommand(command);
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
    _takeInStored(mainWindow_->hasImageRecord() ? mainWindow_->imageRecord() : ImageRecord());
    if (!recordList_->contains(file, 0)) {
        open(ImageRecord(file, 0));
        return;
    }

    Options& options = XmlOptions::get();
    DuplicateImageDialog dialog(mainWindow(), file);
    if (options.contains(Setting::DUPLICATION_MODE))
        dialog.setMode(options.get<DuplicateImageDialog::Mode>(Setting::DUPLICATION_MODE));
    if (dialog.exec() != QDialog::Accepted)
        return;

    options.set(Setting::DUPLICATION_MODE, dialog.mode());

    // An imported version that is only shown so far must count as taken.
    _storeShown();
    const int freeVersion = recordList_->firstFreeVersion(file);
    open(ImageRecord(file, dialog.mode() == DuplicateImageDialog::OpenExisting ? freeVersion - 1 : freeVersion));
}

void Application::_save()
{
    if (!mainWindow_->hasImageRecord())
        return;

    const ImageRecord record = mainWindow_->imageRecord();
    Debug::line(1, "Application::_save - file: ", record.path(), " reference points: ", record.refPoints().size());

    recordList_->add(record);
    if (const Result result = recordList_->write(); !result) {
        _warn(tr("Unable to save to '%1': %2\nYour work is still in memory, and the next save will try again."),
              recordList_->dbFile(), result.cause());
    }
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

void Application::_exit()
{
    Debug::entry();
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
    _takeInStored(ImageRecord());
    // A copy: the database can change while the window tells of an image that does not load.
    mainWindow_->setImageRecord(ImageRecord(recordList_->add(file, version)));
}

/// So that what is shown next is what the file holds now.
void Application::_takeInStored(const ImageRecord& shown)
{
    if (const Result result = recordList_->refresh(shown); !result)
        Debug::line(1, "Application::_takeInStored - unable to read ", recordList_->dbFile(), ": ", result.cause());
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

void Application::_closeWindow()
{
    mainWindow_.reset();
    delete std::exchange(recordList_, nullptr);
}
