#include "support/SandboxTest.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"

#include <QDir>
#include <QRegularExpression>

void SandboxTest::isolateProcess()
{
    static const QTemporaryDir processHome;
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(name, QFile::encodeName(processHome.path()));
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
        qunsetenv(name);
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("DRAVINOTE_TEST_PLATFORM", "offscreen").toUtf8());
}

void SandboxTest::init()
{
    // The offscreen platform complains of every window-manager feature that it lacks.
    QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support)"));

    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    qputenv("HOME", QFile::encodeName(home_->path()));
    QVERIFY(QDir::setCurrent(home_->path()));

    Debug::setLevel(0);
    XmlOptions::get() = Options();
    XmlOptions::get().installDefaultOptions();
    XmlOptions::setFile(homeFile(".dravinoterc"));
    XmlOptions::get().set(Setting::RC_FILE, Option(XmlOptions::file(), Option::None));

    application_ = std::make_unique<ConfigurationSource>();
    Singleton::get().setApplication(application_.get());
}

void SandboxTest::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    application_.reset();
    QDir::setCurrent(QDir::tempPath());
    home_.reset();
}

File SandboxTest::homeFile(const QString& name) const
{
    return home_->filePath(name);
}

File SandboxTest::makeFile(const QString& name, const QByteArray& content) const
{
    const File file = homeFile(name);
    if (!file.path().createDirectory() || !file.write(content))
        qFatal("cannot make %s", qPrintable(file));
    return file;
}

QByteArray SandboxTest::contentOf(const File& file)
{
    QByteArray content;
    return file.read(content) ? content : QByteArray();
}

void SandboxTest::announceConfiguration()
{
    emit Singleton::get().application()->configurationChanged();
}
