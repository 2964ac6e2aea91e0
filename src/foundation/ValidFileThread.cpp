/*
 * Judges the records on the worker thread and emits the whole list; one mutex guards the list and
 * the duplicate setting.
 */
#include "foundation/ValidFileThread.h"

#include <algorithm>

ValidFileThread::ValidFileThread(QObject* parent) : QThread(parent), Counter("ValidFileThread")
{
    qRegisterMetaType<FileRecord::List>("FileRecord::List");
}

ValidFileThread::~ValidFileThread()
{
    // The members that run() uses are destroyed next.
    wait();
}

void ValidFileThread::setRecords(const FileRecord::List& records)
{
    const QMutexLocker lock(&mutex_);
    records_ = records;
}

void ValidFileThread::setCheckDuplicates(bool on)
{
    const QMutexLocker lock(&mutex_);
    checkDuplicates_ = on;
}

void ValidFileThread::run()
{
    // Held for the whole pass, so a setter called meanwhile blocks until the signal is emitted.
    const QMutexLocker lock(&mutex_);
    for (auto record = records_.begin(); record != records_.end(); ++record) {
        // Looks only ahead: of existing files A, B, A, the first A becomes invalid.
        const auto hasLaterDuplicate = [&] {
            return std::any_of(record + 1, records_.end(), FileRecord::SameCanonicalFileFTor(record->file()));
        };
        record->setValid(record->file().exists() && !(checkDuplicates_ && hasLaterDuplicate()));
    }
    const bool allValid = std::ranges::all_of(records_, &FileRecord::isValid);
    emit recordsAvailable(records_, !allValid);
}
