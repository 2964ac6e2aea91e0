/*
 * Checks main windows, tool bars, status bars and the clock together with the settings behind
 * them. Window assembles one of each under fixed option names, choose() triggers an entry of its
 * popup menu by text, and setting() reads the resulting number from the store. Control also runs
 * the other way: a test changes the store and then builds a window, or calls
 * announceConfiguration() for an open one. restart() writes the store, empties it and reads it
 * back, so the next Window starts from what was saved.
 */
#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"
#include "widgets/window/BaseMainWindow.h"
#include "widgets/window/BaseStatusBar.h"
#include "widgets/window/ClockTimer.h"
#include "widgets/window/CustomToolBar.h"
#include "widgets/window/CustomToolButton.h"
#include "widgets/window/StatusBarLabel.h"
#include "widgets/window/ToolBarMenu.h"

#include <QAbstractEventDispatcher>
#include <QDateTime>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace {

struct Window : BaseMainWindow
{
    Window()
    {
        setOptionName("WINDOW");
        setMenuBar(new QMenuBar(this));
        menuBar()->addMenu("File");
        status = new BaseStatusBar(this);
        setStatusBar(status);
        status->addLabels(2, 0, false);
        status->addClock();
        // The option name itself holds whether the bar is shown, and with "_LOCATION" added it
        // holds the area.
        toolBar = new CustomToolBar("Main", this, "TOOLBAR");
        toolBar->addAction("Open");
        show();
    }

    // Both bars are children of the window, which deletes them.
    BaseStatusBar* status;
    CustomToolBar* toolBar;
};

// Notes how wide a widget was when it was last painted; 0 means no paint yet. It may watch widgets
// only, since the cast is unchecked.
struct PaintWatcher : QObject
{
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            paintedWidth = static_cast<QWidget*>(object)->width();
        // Lets the event go on, so the widget still paints itself.
        return false;
    }

    int paintedWidth = 0;
};

QStringList textsOf(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? "-" : action->text() + (action->isChecked() ? "*" : ""));
    return texts;
}

// Searches depth first and returns the first match, or null. Of two entries with the same text,
// the one in the earlier submenu is found.
QAction* findAction(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (QAction* inner = action->menu() ? findAction(action->menu(), text) : nullptr)
            return inner;
    }
    return nullptr;
}

void choose(BaseMainWindow& window, const QString& text)
{
    // The caller owns the menu. It must live until the action has been triggered, as the action
    // may belong to it.
    const std::unique_ptr<QMenu> menu(window.createPopupMenu());
    QAction* action = findAction(menu.get(), text);
    QVERIFY2(action, qPrintable(text));
    action->trigger();
}

int setting(const QString& name)
{
    return XmlOptions::get().get<int>(name);
}

/// Leaves in the store what a new process would find.
void restart()
{
    QVERIFY(XmlOptions::write());
    // Emptied so that whatever is found afterwards comes from the defaults or from what was
    // written.
    XmlOptions::get() = Options();
    XmlOptions::get().installDefaultOptions();
    QVERIFY(XmlOptions::read());
}

} // namespace

class WindowBasesTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void choicesSurviveARestart()
    {
        {
            Window window;
            for (const char* suffix : {"_LOCK_TOOLBARS", "_LOCK_PANELS", "_SHOW_MENU", "_SHOW_STATUS"})
                QCOMPARE(setting(QString("WINDOW") + suffix), 1);
            QCOMPARE(setting("TOOLBAR_LOCATION"), Qt::TopToolBarArea);
            QVERIFY(!window.toolBar->isMovable());

            choose(window, "Lock Toolbars");
            QVERIFY(window.toolBar->isMovable());
            window.addToolBar(Qt::RightToolBarArea, window.toolBar);
            // The new area is stored only once the event loop has run, hence the waiting
            // comparison.
            QTRY_COMPARE(setting("TOOLBAR_LOCATION"), Qt::RightToolBarArea);

            // The Ctrl+M shortcut that hides the menu bar works only in an active window.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
            choose(window, "Show Status Bar");
            choose(window, "Show Main Toolbar");
        }
        restart();

        Window window;
        QVERIFY(window.menuBar()->isHidden() && window.status->isHidden() && window.toolBar->isHidden());
        QVERIFY(window.toolBar->isMovable());
        QCOMPARE(window.toolBarArea(window.toolBar), Qt::RightToolBarArea);

        // With all bars hidden, the popup menu still has to offer the way back.
        for (const char* text : {"Show Menu Bar", "Show Status Bar", "Show Main Toolbar"})
            choose(window, text);
        QVERIFY(window.menuBar()->isVisible() && window.status->isVisible() && window.toolBar->isVisible());
    }

    void barsFollowChangedSettings()
    {
        Window window;
        window.toolBar->hide();
        QCOMPARE(setting("TOOLBAR"), 0);

        XmlOptions::get().set("TOOLBAR", true);
        XmlOptions::get().set("TOOLBAR_LOCATION", Qt::BottomToolBarArea);
        XmlOptions::get().set("WINDOW_SHOW_MENU", false);
        // The changed store alone does not touch an open window; this call makes it read the
        // values.
        announceConfiguration();
        QVERIFY(window.toolBar->isVisible() && window.toolBar->visibilityAction()->isChecked());
        QCOMPARE(window.toolBarArea(window.toolBar), Qt::BottomToolBarArea);
        QVERIFY(window.menuBar()->isHidden());

        window.hide();
        // The tool bar disappears along with its window, which must not be stored as a choice to
        // hide it.
        QCOMPARE(setting("TOOLBAR"), 1);
    }

    void damagedSettingsAreHarmless()
    {
        // Qt's tool bar areas are 1, 2, 4 and 8, so 99 names none and the top area is used
        // instead.
        XmlOptions::get().set("TOOLBAR_LOCATION", 99);
        XmlOptions::get().set(Setting::TOOLBUTTON_TEXT_POSITION, 99);
        XmlOptions::get().set(Setting::TOOLBUTTON_ICON_SIZE, 2000000000);
        Window window;
        QCOMPARE(window.toolBarArea(window.toolBar), Qt::TopToolBarArea);
        QCOMPARE(window.toolBar->toolButtonStyle(), window.style()->styleHint(QStyle::SH_ToolButtonStyle));
        // The stored two billion is cut down to 256. No menu entry offers that size, so none may
        // be checked.
        QCOMPARE(window.toolBar->iconSize(), QSize(256, 256));
        QVERIFY(!textsOf(static_cast<ToolBarMenu*>(window.createPopupMenu())->iconSizeMenu()).join("").contains('*'));
    }

    void largeWindowComesBackWholeAndCentred()
    {
        const QSize size = QGuiApplication::primaryScreen()->availableSize() - QSize(40, 60);
        XmlOptions::get().set("WINDOW_WIDTH", size.width());
        XmlOptions::get().set("WINDOW_HEIGHT", size.height());
        QCOMPARE(Window().size(), size);

        BaseMainWindow window;
        window.setOptionName("WINDOW");
        window.centerOnDesktop();
        // Half of the 40 and 60 pixels left free gives the corner (20, 30), for a screen whose
        // available area starts at the origin.
        QCOMPARE(window.geometry(), QRect(QPoint(20, 30), size));
    }

    void menuOffersWhatTheWindowHas()
    {
        BaseMainWindow plain;
        plain.setStatusBar(new QStatusBar(&plain));
        // No tool bar and no menu bar were set up, so their entries are left out.
        QCOMPARE(textsOf(plain.createPopupMenu()), QStringList{"Show Status Bar*"});

        Window window;
        QCOMPARE(textsOf(window.createPopupMenu()),
                 QStringList({"Text position", "Icon size", "-", "Lock Toolbars*", "Show Menu Bar*",
                              "Show Main Toolbar*", "Show Status Bar*"}));

        Window several;
        QToolBar* extra = several.addToolBar("Extra");
        QTRY_VERIFY(extra->isVisible());
        // A bar without a title could not be told apart in the menu and gets no entry.
        several.addToolBar(QString());
        // With a second titled bar, the single "Show Main Toolbar" entry gives way to a submenu.
        QCOMPARE(textsOf(findAction(several.createPopupMenu(), "Toolbars")->menu()), QStringList({"&Main*", "Extra*"}));
        choose(several, "Extra");
        QVERIFY(extra->isHidden());
    }

    void buttonLookReachesEveryToolBar()
    {
        Window window;
        QWidget panel;
        CustomToolBar fixed("Fixed", &panel);
        // A size set by code outranks the setting, so this bar has to stay at 16 while the text
        // position still reaches it.
        fixed.setIconSize({16, 16});
        const CustomToolButton button(&panel);
        QCOMPARE(button.iconSize(), QSize(IconSize(IconSize::Default)));

        choose(window, "Text Under icons");
        choose(window, "Huge (48x48)");
        QCOMPARE(fixed.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(window.toolBar->iconSize(), QSize(48, 48));
        QCOMPARE(button.iconSize(), QSize(48, 48));
        QCOMPARE(fixed.iconSize(), QSize(16, 16));
        QCOMPARE(textsOf(static_cast<ToolBarMenu*>(window.createPopupMenu())->iconSizeMenu()),
                 QStringList({"System Default", "Small (16x16)", "Medium (22x22)", "Large (32x32)", "Huge (48x48)*"}));

        // The icon size menu has an entry of this name too, but the text position menu comes first
        // and its entry is the one found.
        choose(window, "System Default");
        QCOMPARE(setting(Setting::TOOLBUTTON_TEXT_POSITION), -1);
    }

    void statusBarOpensTheWindowsMenu()
    {
        Window window;
        QStringList shown;
        // The open menu holds up sendEvent() below, so reading and closing it must be queued
        // beforehand.
        QTimer::singleShot(0, &window, [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            shown = textsOf(menu);
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(), window.status->mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(window.status, &event);
        QCOMPARE(shown, textsOf(window.createPopupMenu()));
    }

    void labelIsPaintedAtOnceAndNothingElseRuns()
    {
        Window window;
        // Wide enough for the label to get its full width for the long text.
        window.resize(700, 200);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        announceConfiguration();
        StatusBarLabel* label = window.status->label(1);
        PaintWatcher watcher;
        label->installEventFilter(&watcher);
        bool reentered = false;
        // Would run if setText() processed pending events, which could call back into code that is
        // only halfway done.
        QMetaObject::invokeMethod(
            &window, [&reentered] { reentered = true; }, Qt::QueuedConnection);

        label->setText("Position: (123.456, 789.012)");
        // A width other than 0 proves the paint took place inside setText(), and the equal size
        // hint that the label had been widened before it.
        QCOMPARE(watcher.paintedWidth, label->sizeHint().width());
        QVERIFY(!reentered);
        QVERIFY(!label->transitionWidget().isVisible());
    }

    void clockTicksAtTheFullMinute()
    {
        // The timer is armed at some second while the window is built. Each second from just
        // before until now is tried, so a change of second in between does no harm.
        const qint64 before = QDateTime::currentSecsSinceEpoch() - 1;
        Window window;
        auto* timer = window.findChild<ClockTimer*>();
        // The fallback has interval 0, which matches no second, so a clock without a running timer
        // fails.
        const auto armed = QAbstractEventDispatcher::instance()->registeredTimers(timer).value(0, {0, 0, {}});
        bool aligned = false;
        for (qint64 start = before; start <= QDateTime::currentSecsSinceEpoch(); ++start)
            aligned |= armed.interval == (60 - start % 60) * 1000;
        QVERIFY(aligned);

        auto* label = qobject_cast<QLabel*>(timer->parent());
        const QRegularExpression form(R"(^\w{3} \d\d \d\d:\d\d$)");
        QVERIFY(label->text().contains(form));
        label->clear();
        // Carries the timer's real id, so it passes for a genuine tick, and the emptied label must
        // be filled again without a minute's wait.
        QTimerEvent tick(armed.timerId);
        QCoreApplication::sendEvent(timer, &tick);
        QVERIFY(label->text().contains(form));
    }
};

DRAVINOTE_TEST_MAIN(WindowBasesTest)
#include "WindowBasesTest.moc"
