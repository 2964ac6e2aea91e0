#include "support/OutputCapture.h"

#include <unistd.h>

OutputCapture::OutputCapture(FILE* stream) : stream_(stream), original_(::dup(fileno(stream)))
{
    std::fflush(stream_);
    if (original_ < 0 || !file_.open() || ::dup2(file_.handle(), fileno(stream_)) < 0)
        qFatal("cannot capture the output");
}

OutputCapture::~OutputCapture()
{
    finish();
}

QString OutputCapture::finish()
{
    if (original_ >= 0) {
        std::fflush(stream_);
        ::dup2(original_, fileno(stream_));
        ::close(original_);
        original_ = -1;
    }
    QFile reader(file_.fileName());
    return reader.open(QIODevice::ReadOnly) ? QString::fromUtf8(reader.readAll()) : QString();
}
