#pragma once

#include "foundation/File.h"
#include "foundation/Result.h"

/// Keeps other processes that use this class away from a file, until it is destroyed.
///
/// The lock is the kernel's, on a small file beside the locked one. So unlike a QLockFile it ends with its process,
/// at whatever moment that is killed.
class FileLock
{
    Q_DECLARE_TR_FUNCTIONS(FileLock)

public:
    explicit FileLock(const File& file);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

    /// How long acquire() waits for another holder, unless set otherwise.
    static constexpr int DefaultLongestWaitMilliseconds = 10'000;

    /// How long acquire() waits for another holder, in milliseconds.
    static int longestWait();
    /// Sets that for every lock of the process, from the next acquire() on.
    static void setLongestWait(int milliseconds);

    /// Waits some seconds for another holder, then fails.
    Result acquire();

private:
    bool _isStillNamed(int descriptor) const;

    QByteArray path_;
    int descriptor_ = -1;
};
