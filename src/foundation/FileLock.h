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

    /// How long acquire() waits for another holder.
    static constexpr int LongestWaitMilliseconds = 10'000;

    /// Waits some seconds for another holder, then fails.
    Result acquire();

private:
    bool _isStillNamed(int descriptor) const;

    QByteArray path_;
    int descriptor_ = -1;
};
