#pragma once

#include <QCoreApplication>
#include <QString>

/// The process's surroundings.
class Util
{
    Q_DECLARE_TR_FUNCTIONS(Util)

public:
    Util() = delete;

    /// An environment variable. One that is set but empty gives the empty text, not the default.
    static QString env(const QString& name, const QString& defaultValue = QString());
    static QString user();
    static QString home();
    static QString workingDirectory();

    /// Every window title passes through here, so that a convention for titles has one place.
    static QString windowTitle(const QString& title);
};
