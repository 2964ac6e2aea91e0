#pragma once

#include "foundation/Counter.h"
#include "foundation/File.h"
#include "server/BaseApplication.h"

#include <functional>
#include <memory>

class ImageRecord;
class ImageRecordList;
class MainWindow;

/// The digitizer: owns the record database and the main window, and moves records between them and files.
///
/// Hand it to Singleton before initApplicationManager(). With the arguments "dravinote --no-server <image>" that call
/// builds the window at once and shows the image.
class Application : public BaseApplication, private Counter
{
    Q_OBJECT

public:
    explicit Application(const CommandLineArguments& arguments);
    ~Application() override;

    bool initApplicationManager() override;
    /// Shows the file argument, else the newest record whose image exists, else the dialog that opens a file.
    bool realizeWidget() override;
    bool shutDown() override;

    void usage() const override;
    QString applicationName() const override;
    QString applicationVersion() const override;
    QString applicationVersionNote() const override;
    QString applicationDescription() const override;
    QIcon applicationIcon() const override;

    /// Closing the main window from the window system is the user's quit, as Exit is.
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// @name Null until realizeWidget(), which makes the main window last
    /// @{
    QAction* openAction() const { return openAction_; }
    QAction* saveAction() const { return saveAction_; }
    QAction* reloadAction() const { return reloadAction_; }
    QAction* importAction() const { return importAction_; }
    QAction* exportAction() const { return exportAction_; }
    ImageRecordList* recordList() const { return recordList_; }
    MainWindow* mainWindow() const { return mainWindow_.get(); }
    /// @}

public slots:
    /// Saves what is shown, then shows what the database holds for the file and version of the record.
    void open(const ImageRecord& record);

protected:
    void _reloadSettings() override;

protected slots:
    void _configuration() override;
    void _aboutToQuit() override;
    bool _processCommand(const Server::ServerCommand& command) override;

    void _open();
    int _existingVersion(const File& file) const;
    void _save();
    void _reload();
    void _exit();
    void _import();
    void _export();

private:
    /// How far the write of the records for the end of the program has come.
    enum class LastWrite { Pending, Written, Failed };

    void _installActions();
    void _showFirstImage();
    void _showStored(const File& file, int version);
    /// The version that the database gives the record of the file and version while `step` runs.
    int _followed(const File& file, int version, const std::function<void()>& step);
    ImageRecord _shown();
    void _storeShown();
    /// Takes in what other instances have saved. The record `shown` is kept as this instance holds it.
    void _takeInStored(const ImageRecord& shown);
    void _warn(const QString& message, const File& file, const QString& cause);
    QString _saveFailure(const Result& failure) const;
    void _closeWindow();

    bool _writeBeforeQuit();
    bool _quitsUnsaved(const Result& failure);
    void _writeUnasked();
    void _writeAsDisplayEnds();

    void _importIntoEmptyWindow(ImageRecord imported);
    void _importWithoutImage(const ImageRecord& imported);
    void _importAsChosen(const ImageRecord& imported);
    void _replaceShownData(ImageRecord imported);
    void _storeAndShow(ImageRecord record, int version);

    ImageRecordList* recordList_ = nullptr;
    std::unique_ptr<MainWindow> mainWindow_;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* reloadAction_ = nullptr;
    QAction* importAction_ = nullptr;
    QAction* exportAction_ = nullptr;
    LastWrite lastWrite_ = LastWrite::Pending;
};
