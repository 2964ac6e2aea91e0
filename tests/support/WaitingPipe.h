#pragma once

#include <QByteArray>
#include <QFile>

#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

/// A named pipe whose writer hands the content to the first reader, and waits for one. A program that reads the pipe
/// gets the content instead of waiting for ever, so that a test that reads it by mistake fails rather than hangs.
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
            if (const int descriptor = ::open(path_.constData(), O_WRONLY); descriptor >= 0) {
                const ssize_t written = ::write(descriptor, content.constData(), content.size());
                static_cast<void>(written);
                ::close(descriptor);
            }
        });
    }

    /// Lets the writer go if nobody has read the pipe.
    ~WaitingPipe()
    {
        if (!isMade_)
            return;
        const int reader = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (reader >= 0)
            ::close(reader);
    }

    Q_DISABLE_COPY_MOVE(WaitingPipe)

    bool isMade() const { return isMade_; }

private:
    QByteArray path_;
    bool isMade_;
    std::thread writer_;
};
