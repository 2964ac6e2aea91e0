#include "foundation/FileLock.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int RetryMilliseconds = 2;

std::atomic<int> longestWaitMilliseconds{FileLock::DefaultLongestWaitMilliseconds};

} // namespace

FileLock::FileLock(const File& file) : path_(QFile::encodeName((file.exists() ? file.canonical() : file) + ".lock")) {}

FileLock::~FileLock()
{
    if (descriptor_ >= 0) {
        ::unlink(path_.constData());
        ::close(descriptor_);
    }
}

int FileLock::longestWait()
{
    return longestWaitMilliseconds;
}

void FileLock::setLongestWait(int milliseconds)
{
    longestWaitMilliseconds = milliseconds;
}

Result FileLock::acquire()
{
    for (const QDeadlineTimer deadline(longestWait()); !deadline.hasExpired();) {
        int descriptor = ::open(path_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor < 0) {
            // One that another account left behind can still be locked through reading.
            const int cause = errno;
            descriptor = ::open(path_.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            if (descriptor < 0)
                return Result::failure(qt_error_string(cause));
        }

        // Any other error means a file system without locks, where writing unguarded is better than never writing.
        const bool busy = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!busy && _isStillNamed(descriptor)) {
            descriptor_ = descriptor;
            return Result::success();
        }
        ::close(descriptor);
        QThread::msleep(RetryMilliseconds);
    }
    return Result::failure(tr("The file is locked by another process"));
}

/// False when the last holder removed the lock file after it was opened here.
bool FileLock::_isStillNamed(int descriptor) const
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(descriptor, &opened) == 0 && ::stat(path_.constData(), &named) == 0 && opened.st_ino == named.st_ino;
}
