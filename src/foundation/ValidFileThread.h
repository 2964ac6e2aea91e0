#pragma once

#include "foundation/Counter.h"
#include "foundation/FileRecord.h"

#include <QMutex>
#include <QThread>

/// Checks in the background which recorded files still exist. Each start() is one pass.
class ValidFileThread : public QThread, private Counter
{
    Q_OBJECT

public:
    explicit ValidFileThread(QObject* parent = nullptr);
    /// Waits for a pass that is under way.
    ~ValidFileThread() override;

    void setRecords(const FileRecord::List& records);
    /// When on, as it is at first, only the last of several records of one file stays valid.
    void setCheckDuplicates(bool on);

signals:
    /// Emitted from the worker thread.
    void recordsAvailable(const FileRecord::List& records, bool hasInvalidRecords);

protected:
    void run() override;

private:
    QMutex mutex_;
    bool checkDuplicates_ = true;
    FileRecord::List records_;
};
