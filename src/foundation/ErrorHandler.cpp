#include "foundation/ErrorHandler.h"

#include "foundation/Debug.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

/// How the X11 platform begins both of its messages on a broken connection, after which it calls exit().
constexpr QLatin1StringView DisplayLost{"The X11 connection broke"};

/// The longest message that is written whole. Qt's can hold what a file gave, such as a picture as data that an SVG
/// named and that no reader could decode.
constexpr qsizetype LongestMessage = 4096;

QString shortened(const QString& text)
{
    if (text.size() <= LongestMessage)
        return text;
    return text.first(LongestMessage) + QStringLiteral("… (%1 characters more)").arg(text.size() - LongestMessage);
}

} // namespace

ErrorHandler::ErrorHandler()
{
    for (const char* text : {
             "QSocketNotifier: invalid socket",
             "QServerSocket: failed to bind or listen to the socket",
             "QPixmap::resize: TODO: resize alpha data",
             "QPainterPath::arcTo: Adding arc where a parameter is NaN, results are undefined",
             "warning: Couldn't resolve property",
             "QProcess: Destroyed while process is still running",
             "QPainter::begin: Paint device returned engine == 0, type: 3",
             "QPainter::setCompositionMode: Painter not active",
             "QPainter::end: Painter not active, aborted",
             "QBackingStore::flush() called with non-exposed window",
             "QXcbClipboard: SelectionRequest too old",
         })
        disableMessage(text);
}

ErrorHandler& ErrorHandler::get()
{
    // Never destroyed: Qt can send messages while static objects are torn down.
    static auto* handler = new ErrorHandler;
    return *handler;
}

void ErrorHandler::initialize()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        Throw(type, message.toUtf8().constData());
    });
}

void ErrorHandler::Throw(QtMsgType type, const char* message)
{
    const QString text = shortened(QString::fromUtf8(message));
    Debug::line(1, "ErrorHandler::Throw - ", text);

    const auto report = [&text](const char* kind) {
        QTextStream(stderr, QIODevice::WriteOnly) << "ErrorHandler::Throw - " << kind << ": " << text << Qt::endl;
    };
    if (type == QtFatalMsg) {
        report("fatal");
        std::abort();
    }

    const auto matches = [&text](const QString& disabled) { return text.contains(disabled); };
    if (type != QtDebugMsg && std::ranges::none_of(std::as_const(get().disabledMessages_), matches))
        report(type == QtWarningMsg ? "warning" : "unknown");

    // Only the GUI thread may write, and the handler waits for it. Taken out first: what it runs may have messages of
    // its own.
    const QCoreApplication* application = QCoreApplication::instance();
    const bool isGuiThread = application && QThread::currentThread() == application->thread();
    if (type == QtWarningMsg && isGuiThread && text.startsWith(DisplayLost)) {
        if (const std::function<void()> handler = std::exchange(get().displayLostHandler_, {}))
            handler();
    }
}
