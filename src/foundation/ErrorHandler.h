#pragma once

#include <QStringList>
#include <QtGlobal>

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

private:
    ErrorHandler();

    QStringList disabledMessages_;
};
