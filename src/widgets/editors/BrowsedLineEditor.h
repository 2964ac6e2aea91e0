#pragma once

#include "foundation/Counter.h"
#include "widgets/editors/AnimatedLineEditor.h"

#include <QFileDialog>
#include <QWidget>

/// A line editor for a file name, with a button that opens the file dialog.
class BrowsedLineEditor : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit BrowsedLineEditor(QWidget* parent = nullptr);

    AnimatedLineEditor& editor() const { return *editor_; }

    QFileDialog::AcceptMode acceptMode() const { return acceptMode_; }
    void setAcceptMode(QFileDialog::AcceptMode mode) { acceptMode_ = mode; }

    QFileDialog::FileMode fileMode() const { return fileMode_; }
    void setFileMode(QFileDialog::FileMode mode) { fileMode_ = mode; }

public slots:
    void setFile(const QString& file) { editor_->setText(file); }

private:
    void _browse();

    AnimatedLineEditor* editor_;
    QFileDialog::AcceptMode acceptMode_ = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode_ = QFileDialog::ExistingFile;
};
