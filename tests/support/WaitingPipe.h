#pragma once

#include <QByteArray>
#include <QFile>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

/// A named pipe whose writer hands the content to each reader in turn, and waits for the next. A program that reads
/// the pipe by mistake gets the content instead of waiting for ever, so that its test fails rather than hangs.
class WaitingPipe
{
public:
    /// isMade() tells whether the pipe could be made. The content must fit in the pipe, as a few KiB do.
    WaitingPipe(const QString& path, const QByteArray& content)
        : path_(QFile::encodeName(path)), isMade_(::mkfifo(path_.constData(), S_IRUSR | S_IWUSR) == 0)
    {
        if (!isMade_)
            return;
        writer_ = std::thread([this, content] {
            while (!done_) {
                const int descriptor = ::open(path_.constData(), O_WRONLY);
                if (descriptor < 0)
                    return;
                if (!done_) {
                    ++readers_;
                    const ssize_t written = ::write(descriptor, content.constData(), content.size());
                    static_cast<void>(written);
                }
                ::close(descriptor);
            }
        });
    }

    ~WaitingPipe() { finish(); }

    Q_DISABLE_COPY_MOVE(WaitingPipe)

    bool isMade() const { return isMade_; }

    /// Lets the writer go, and tells how many times the pipe was opened for reading.
    int finish()
    {
        if (!writer_.joinable())
            return readers_;
        done_ = true;
        const int reader = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (reader >= 0)
            ::close(reader);
        return readers_;
    }

private:
    QByteArray path_;
    bool isMade_;
    std::atomic<bool> done_ = false;
    std::atomic<int> readers_ = 0;
    std::thread writer_;
};
