/*
 * Drives the digitizer's real window in this process with made-up mouse and key events, and times
 * work until its result is painted. The constructor starts the application and puts an event
 * filter on the display. The filter notes a paint, and timePainted() clears that note before the
 * work and demands it afterwards. Mouse positions are mapped from the display to the window, which
 * receives the events.
 */
#include "Session.h"

#include "Timing.h"
#include "digitizer/view/DisplayWidget.h"
#include "foundation/Singleton.h"

#include <QApplication>
#include <QDialog>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

CommandLineArguments argumentsFor(const File& image)
{
    CommandLineArguments arguments;
    arguments.append({"dravinote", "--no-server", image});
    return arguments;
}

void waitUntilInFront(const QWidget& window)
{
    waitFor("a window in front", [&] { return window.windowHandle()->isExposed() && window.isActiveWindow(); });
    QGuiApplication::sync();
}

} // namespace

Session::Session(const File& image) : application_(argumentsFor(image))
{
    Singleton::get().setApplication(&application_);
    application_.initApplicationManager();
    window().displayWidget().installEventFilter(this);
    settle();
}

QSize Session::viewSize() const
{
    return window().findChild<QScrollArea*>()->size();
}

void Session::moveTo(const QPoint& pixel) const
{
    QTest::mouseMove(window().windowHandle(), _inWindow(pixel));
}

void Session::press(const QPoint& pixel) const
{
    QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, _inWindow(pixel));
}

void Session::release(const QPoint& pixel) const
{
    QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, _inWindow(pixel));
}

void Session::type(const QKeySequence& keys) const
{
    QTest::keySequence(window().windowHandle(), keys);
}

double Session::timePainted(const Work& work)
{
    settle();
    // Cleared after settle(), so that a paint left over from earlier work does not count.
    painted_ = false;
    const double time = millisecondsFor([&] {
        work();
        QGuiApplication::sync();
    });
    require(painted_, "the display to be painted");
    return time;
}

void Session::acceptDialog(const Work& work, const Work& whenShown) const
{
    settle();
    bool shown = false;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Stopped first: the wait below runs the event loop, where the timer would fire again
            // for the same dialog.
            poll.stop();
            waitUntilInFront(*dialog);
            whenShown();
            shown = true;
            dialog->accept();
        }
    });
    // The dialog blocks work() in an event loop of its own, and the timer fires in there.
    poll.start();
    work();
    require(shown, "a dialog");
}

void Session::settle() const
{
    waitUntilInFront(window());
}

bool Session::eventFilter(QObject*, QEvent* event)
{
    painted_ |= event->type() == QEvent::Paint;
    // False lets the event go on to the display, which still has to paint.
    return false;
}

QPoint Session::_inWindow(const QPoint& pixel) const
{
    return window().displayWidget().mapTo(&window(), pixel);
}
