#pragma once

#include <QtGlobal>

#include <csignal>

#include <sys/resource.h>

/// While it lives, no file of this process can grow beyond a size. Unlike permissions, this also holds for root.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes = 16) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit lowered{bytes, limit_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    void (*handler_)(int);
    rlimit limit_{};
};
