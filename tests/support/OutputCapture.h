#pragma once

#include <QTemporaryFile>

#include <cstdio>

/// Collects what the process writes to standard output or standard error while it lives.
class OutputCapture
{
public:
    explicit OutputCapture(FILE* stream = stdout);
    ~OutputCapture();
    Q_DISABLE_COPY_MOVE(OutputCapture)

    /// Ends the capture and gives all that was written.
    QString finish();

private:
    FILE* stream_;
    int original_;
    QTemporaryFile file_;
};

/// What the function writes to standard output.
template <typename Function>
QString outputOf(Function function)
{
    OutputCapture capture;
    function();
    return capture.finish();
}
