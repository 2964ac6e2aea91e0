#include "desktop/Desktop.h"

#include "desktop/Pixels.h"
#include "foundation/File.h"

#include <QCoreApplication>
#include <QTest>

namespace {

/// Main windows fill the screen, a click gives the focus, and Alt+F4 closes.
constexpr char WindowManagerSettings[] = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
  <applications><application type="normal"><maximized>yes</maximized></application></applications>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <mouse>
    <context name="Client"><mousebind button="Left" action="Press"><action name="Focus"/></mousebind></context>
  </mouse>
</openbox_config>)";

/// What the program prints; empty when it fails.
QString answerOf(const QString& program, const QStringList& arguments)
{
    ChildProcess process(program, arguments);
    return process.exitCode() == 0 ? QString::fromUtf8(process.output()) : QString();
}

} // namespace

Desktop::Desktop()
{
    // Nothing of the user's own session is to be reached, and no bus is to be started for this one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_IM_MODULE", "XMODIFIERS"})
        qunsetenv(name);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    _startServer();
    if (!QTest::currentTestFailed())
        _startWindowManager();
}

Desktop::~Desktop()
{
    windowManager_.reset();
    // Asked to end, the server removes its socket.
    server_->stop();
    qunsetenv("DISPLAY");
}

void Desktop::endServer()
{
    server_->stop();
    windowManager_.reset();
}

QImage Desktop::screenshot() const
{
    return Pixels::readWindowDump(directory_.filePath("Xvfb_screen0"));
}

QString Desktop::clipboard() const
{
    return answerOf("xclip", {"-out", "-selection", "clipboard"});
}

void Desktop::waitFor(const QString& what, const std::function<bool()>& condition)
{
    // The condition is not asked again once it has held: a screen that is being painted can change its answer.
    bool hasHeld = QTest::currentTestFailed();
    if (!QTest::qWaitFor([&] { return hasHeld = hasHeld || condition(); }, Patience))
        _fail("waited in vain for " + what);
}

void Desktop::waitForWindow(const QString& title)
{
    waitFor("the window " + title, [&] {
        return answerOf("xdotool", {"getwindowfocus", "getwindowname"}).startsWith(title);
    });
}

QPoint Desktop::waitForText(const QString& text)
{
    QRect place;
    waitFor("the text " + text, [&] { return (place = Pixels::findText(screenshot(), text)).isValid(); });
    return place.center();
}

void Desktop::click(const QPoint& position)
{
    _input({"mousemove", QString::number(position.x()), QString::number(position.y()), "click", "1"});
}

void Desktop::choose(const QString& menu, const QString& entry)
{
    click(menu);
    click(entry);
}

void Desktop::press(const QStringList& keys)
{
    _input(QStringList("key") + keys);
}

void Desktop::type(const QString& text)
{
    _input({"type", "--", text});
}

void Desktop::_startServer()
{
    // The server takes a free display and prints its number when it is ready. It keeps its screen in a file, without
    // the pointer. Keys do not repeat (-r), however long a busy machine holds them down.
    server_.emplace("Xvfb", QStringList{"-displayfd", "1", "-screen", "0", "1600x1000x24", "-dpi", "96", "-fbdir",
                                        directory_.path(), "-nocursor", "-r", "-noreset", "-nolisten", "tcp"});
    if (server_->waitFor("\n"))
        qputenv("DISPLAY", ':' + server_->output().trimmed());
    else
        _fail("no X server: " + server_->errors());
}

void Desktop::_startWindowManager()
{
    const File settings = directory_.filePath("openbox.xml");
    QVERIFY(settings.write(WindowManagerSettings));
    windowManager_.emplace("openbox", QStringList{"--config-file", settings, "--startup", "echo ready"});
    if (!windowManager_->waitFor("ready"))
        _fail("no window manager: " + windowManager_->errors());
}

void Desktop::_input(const QStringList& command)
{
    if (QTest::currentTestFailed())
        return;
    ChildProcess xdotool("xdotool", command);
    if (xdotool.exitCode() != 0)
        _fail("xdotool " + command.join(' ') + ": " + xdotool.errors());
}

void Desktop::_fail(const QString& message)
{
    const QString picture = QCoreApplication::applicationFilePath() + '-' + QTest::currentTestFunction() + ".png";
    QTest::qFail(qPrintable(screenshot().save(picture) ? message + "; see " + picture : message), __FILE__, __LINE__);
}
