#pragma once

#include <QIODevice>

/// A device that keeps nothing and delivers nothing.
class NullIODevice : public QIODevice
{
public:
    NullIODevice() { open(WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char*, qint64) override { return 0; }
};
