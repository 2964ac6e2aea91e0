/*
 * Builds the list either from a C array, entry by entry, or from a ready list, which keeps its
 * empty strings.
 */
#include "foundation/CommandLineArguments.h"

#include "foundation/Debug.h"

CommandLineArguments::CommandLineArguments(int argc, const char* const* argv) : Counter("CommandLineArguments")
{
    Debug::entry();
    for (int index = 0; index < argc; ++index) {
        if (argv[index] && *argv[index])
            append(QString::fromLocal8Bit(argv[index]));
    }
}

CommandLineArguments::CommandLineArguments(const QStringList& arguments)
    : QStringList(arguments), Counter("CommandLineArguments")
{
}
