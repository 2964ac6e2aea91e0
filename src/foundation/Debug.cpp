#include "foundation/Debug.h"

#include "foundation/NullIODevice.h"

#include <cstdio>

namespace {

/// The bytes that the traces may still write, or null for no bound.
qint64* allowance = nullptr;

/// Standard output, within the allowance that is in force.
class AllowedOutput : public QIODevice
{
public:
    AllowedOutput() { open(WriteOnly | Unbuffered); }

protected:
    qint64 readData(char*, qint64) override { return 0; }

    qint64 writeData(const char* data, qint64 size) override
    {
        qint64* const left = allowance;
        if (!left || *left >= size) {
            _write(data, size);
            if (left)
                *left -= size;
        } else if (*left >= 0) {
            static constexpr QByteArrayView Note = "Debug::Allowance - spent: the rest of these traces is left out.\n";
            _write(Note.data(), Note.size());
            *left = -1;
        }
        return size; // what is dropped counts as written, or the stream would keep it
    }

private:
    static void _write(const char* data, qint64 size)
    {
        std::fwrite(data, 1, std::size_t(size), stdout);
        std::fflush(stdout);
    }
};

struct Streams
{
    NullIODevice nullDevice;
    QTextStream null{&nullDevice};
    QTextStream output{stdout, QIODevice::WriteOnly};
    AllowedOutput allowedDevice;
    QTextStream allowed{&allowedDevice};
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
    return revived(allowance ? streams().allowed : streams().output);
}

Debug::Allowance::Allowance(qint64* left) : previous_(allowance)
{
    // What was written before counts against the allowance that was in force then.
    output().flush();
    allowance = left;
}

Debug::Allowance::~Allowance()
{
    output().flush();
    allowance = previous_;
}

void Debug::_writeEntry(const char* signature)
{
    output() << classAndFunction(QLatin1StringView(signature)) << '.' << Qt::endl;
}
