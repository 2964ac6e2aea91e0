#pragma once

#include <QStringList>
#include <QtGlobal>

#include <functional>

/// Qt's messages: all are traced, known harmless ones are dropped, and the rest go to standard error.
class ErrorHandler
{
public:
    static ErrorHandler& get();

    /// Makes Throw() Qt's message handler.
    static void initialize();

    /// Aborts the process on a fatal message.
    static void Throw(QtMsgType type, const char* message);

    /// Drops the messages that contain this text.
    void disableMessage(const QString& text) { disabledMessages_.append(text); }

    /// Runs, once and in the GUI thread, when Qt tells that the connection to the display has broken, right before it
    /// ends the process. It may neither use the display nor run the event loop. An empty function removes it.
    void setDisplayLostHandler(std::function<void()> handler) { displayLostHandler_ = std::move(handler); }

private:
    ErrorHandler();

    QStringList disabledMessages_;
    std::function<void()> displayLostHandler_;
};
