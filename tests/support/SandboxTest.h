#pragma once

#include "foundation/ConfigurationSource.h"
#include "foundation/File.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

/// The base of every test class.
///
/// Each test function, and each row of one, starts in an empty home directory of its own, which is also the working
/// directory, with the library's default settings, a resource file that does not exist yet and a stand-in for the
/// application object. A Qt warning fails it, unless QTest::ignoreMessage() announced it.
class SandboxTest : public QObject
{
    Q_OBJECT

public:
    /// Keeps the process away from the user's display, home and locale. Call it before the application is made.
    /// DRAVINOTE_TEST_PLATFORM=xcb shows the windows instead.
    static void isolateProcess();

protected slots:
    /// An override calls this first.
    virtual void init();
    /// An override calls this last.
    virtual void cleanup();

protected:
    /// A path in this test's home directory.
    File homeFile(const QString& name) const;
    /// Makes a file in the home directory, with the directories that lead to it.
    File makeFile(const QString& name, const QByteArray& content = QByteArray()) const;
    static QByteArray contentOf(const File& file);

    /// Emits configurationChanged() of the present application object.
    static void announceConfiguration();

private:
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<ConfigurationSource> application_;
};

#define DRAVINOTE_TEST_MAIN(TestClass)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        SandboxTest::isolateProcess();                                                                                 \
        QApplication application(argc, argv);                                                                          \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
