/*
 * Asks Qt afresh on each call and keeps no state.
 */
#include "foundation/Util.h"

#include "foundation/Debug.h"

#include <QDir>

QString Util::env(const QString& name, const QString& defaultValue)
{
    return qEnvironmentVariable(name.toLocal8Bit().constData(), defaultValue);
}

QString Util::user()
{
    Debug::entry();
    // USERNAME wins over USER, even when it is set but empty, which gives an empty name.
    return env("USERNAME", env("USER", tr("unknown user")));
}

QString Util::home()
{
    return QDir::homePath();
}

QString Util::workingDirectory()
{
    return QDir::currentPath();
}

QString Util::windowTitle(const QString& title)
{
    Debug::entry();
    return title;
}
