#pragma once

#include "foundation/Counter.h"

#include <QFileDialog>
#include <QObject>

/// One request for a file or a directory. It starts in the directory where the last request of the process ended.
class FileDialog : public QObject, private Counter
{
public:
    /// A parent that is a widget becomes the parent of the dialog.
    explicit FileDialog(QObject* parent);

    FileDialog& setAcceptMode(QFileDialog::AcceptMode mode);
    /// When opening, QFileDialog::Directory asks for a directory and any other mode for an existing file.
    FileDialog& setFileMode(QFileDialog::FileMode mode);
    FileDialog& setCaption(const QString& caption);
    FileDialog& setFilter(const QString& filter);
    FileDialog& setOptions(QFileDialog::Options options);
    /// Later requests start in this file's directory too.
    FileDialog& selectFile(const QString& file);

    /// Runs the dialog. A null text when the user cancels.
    QString getFile();
    /// Runs the dialog for several existing files, whatever the modes. Empty when the user cancels.
    QStringList getFiles();

    /// Where the next request starts.
    static const QString& workingDirectory() { return _workingDirectory(); }

    QFileDialog::AcceptMode acceptMode() const { return acceptMode_; }
    QFileDialog::FileMode fileMode() const { return fileMode_; }
    const QString& caption() const { return caption_; }
    const QString& selectedFile() const { return selection_; }
    const QString& filter() const { return filter_; }
    QFileDialog::Options options() const { return options_; }

private:
    static QString& _workingDirectory();
    static void _rememberDirectoryOf(const QString& chosen);

    QWidget* _parentWidget() const;
    QString _ask();

    QFileDialog::AcceptMode acceptMode_ = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode_ = QFileDialog::ExistingFile;
    QString caption_;
    QString selection_;
    QString filter_;
    QFileDialog::Options options_;
};
