#pragma once

#include "foundation/Counter.h"

#include <QStringList>

/// The program's arguments, its own name first.
class CommandLineArguments : public QStringList, private Counter
{
public:
    /// Decodes in the system's encoding, and leaves out null and empty arguments.
    explicit CommandLineArguments(int argc = 0, const char* const* argv = nullptr);
    explicit CommandLineArguments(const QStringList& arguments);
};
