#include "foundation/Debug.h"

#include "foundation/NullIODevice.h"

#include <cstdio>

namespace {

struct Streams
{
    NullIODevice nullDevice;
    QTextStream null{&nullDevice};
    QTextStream output{stdout, QIODevice::WriteOnly};
};

Streams& streams()
{
    // Never destroyed, so that the destructors of static objects can still trace.
    static auto* instance = new Streams;
    return *instance;
}

/// After one failed write a QTextStream no longer empties its buffer, and every write to the null device "fails".
QTextStream& revived(QTextStream& stream)
{
    stream.resetStatus();
    return stream;
}

/// "void Server::List<T>::add(const T&) [with T = int]" gives "List::add".
QString classAndFunction(QLatin1StringView signature)
{
    QString name;
    int templateDepth = 0;
    for (const char character : signature) {
        if (character == '<')
            ++templateDepth;
        else if (character == '>')
            --templateDepth;
        else if (templateDepth > 0)
            continue;
        else if (character == '(')
            break;
        else if (character == ' ' || character == '*' || character == '&')
            name.clear();
        else
            name += QLatin1Char(character);
    }
    return name.section("::", -2);
}

} // namespace

QTextStream& Debug::stream(int level)
{
    return isShown(level) ? output() : revived(streams().null);
}

QTextStream& Debug::output()
{
    return revived(streams().output);
}

void Debug::_writeEntry(const char* signature)
{
    output() << classAndFunction(QLatin1StringView(signature)) << '.' << Qt::endl;
}
