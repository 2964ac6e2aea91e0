/*
 * Drives a notification inside a shown black window and checks its fading, hiding and response to
 * changed settings. init() gives each test the same starting settings; a test then changes what it
 * needs, builds a Scene and reads opacity, visibility or grabbed pixels. Tests with a short fade
 * wait through the QTRY macros, while those with a fade of an hour move the animation's clock by
 * hand or expect the result at once.
 */
#include "app/window/NotificationWidget.h"

#include "app/ApplicationSettings.h"
#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"

#include <QPropertyAnimation>

namespace {

/// Long enough for nothing to happen by itself.
constexpr int Hour = 3'600'000;

/// A black window with a notification.
struct Scene
{
    Scene()
    {
        window.setPalette(QPalette(Qt::black, Qt::black));
        window.resize(300, 100);
        window.show();
    }

    QPropertyAnimation& fade() const { return *notification.findChild<QPropertyAnimation*>(); }
    /// A pixel of the notification's background, clear of its text and outline.
    QColor background() { return window.grab().toImage().pixelColor(notification.width() / 2, 3); }

    // The window comes first because members are destroyed in reverse order: the notification is
    // gone before its parent would delete it as a child.
    QWidget window;
    NotificationWidget notification{&window};
};

} // namespace

class NotificationWidgetTest : public SandboxTest
{
    Q_OBJECT

    template <typename T>
    static void configure(const QString& name, T value)
    {
        // The value is stored before the announcement, so that a listener reads the new one.
        XmlOptions::get().set(name, value);
        announceConfiguration();
    }

private slots:
    void init() override
    {
        SandboxTest::init();
        configure(Setting::SHOW_NOTIFICATIONS, true);
        configure(Setting::ANIMATE_NOTIFICATIONS, true);
        configure(Setting::ANIMATION_DURATION, 20);
        configure(Setting::AUTO_HIDE_NOTIFICATIONS, false);
        configure(Setting::AUTO_HIDE_DELAY, 1);
    }

    void fadesInAndOut_data()
    {
        QTest::addColumn<int>("duration");
        QTest::newRow("short") << 20;
        QTest::newRow("none") << 0;
        QTest::newRow("negative") << -5;
    }

    void fadesInAndOut()
    {
        QFETCH(int, duration);
        configure(Setting::ANIMATION_DURATION, duration);
        Scene scene;
        QVERIFY(!scene.notification.isVisible());

        // The second round shows that a notification which has faded out can be shown again.
        for (int round = 0; round < 2; ++round) {
            scene.notification.setText("Press here");
            QVERIFY(scene.notification.isVisible());
            QTRY_COMPARE(scene.notification.opacity(), 255);
            const int red = scene.notification.palette().color(QPalette::ToolTipBase).red();
            // Over black, only the notification's share of red remains: a palette red of 255 must
            // give 200, give or take one for rounding.
            QVERIFY(qAbs(scene.background().red() - red * 200 / 255) <= 1);
            // childAt() passes over widgets that are transparent to the mouse, so null means that
            // the notification leaves clicks to the window.
            QCOMPARE(scene.window.childAt(5, 5), nullptr);

            scene.notification.setText(QString());
            QTRY_VERIFY(!scene.notification.isVisible());
        }
    }

    void aFadeTurnsBackWhereItIs()
    {
        configure(Setting::ANIMATION_DURATION, Hour);
        Scene scene;
        scene.notification.setText("first");
        QCOMPARE(scene.background(), QColor(Qt::black));
        // Half of 255 is 127.5, which is cut to 127. Clearing and setting a new text must go on
        // from there instead of starting again at 0.
        scene.fade().setCurrentTime(Hour / 2);
        scene.notification.clear();
        scene.notification.setText("second, and longer");
        QCOMPARE(scene.notification.opacity(), 127);
        QCOMPARE(scene.notification.size(), scene.notification.sizeHint());

        scene.fade().setCurrentTime(Hour);
        QVERIFY(scene.notification.isVisible());
        // Showing a notification whose fade is complete must not start the fade again.
        scene.notification.show();
        QCOMPARE(scene.notification.opacity(), 255);
    }

    void clearingBeforeTheFirstFrameHides()
    {
        Scene scene;
        scene.notification.setText("brief");
        // No event loop has run yet, so the fade is still at its start and has no way to run back,
        // yet the widget must hide.
        scene.notification.clear();
        QTRY_VERIFY(!scene.notification.isVisible());
    }

    void withoutAnimationItIsOpaqueAndImmediate()
    {
        configure(Setting::ANIMATION_DURATION, Hour);
        Scene scene;
        scene.notification.setText("text");
        configure(Setting::ANIMATE_NOTIFICATIONS, false);
        QCOMPARE(scene.notification.opacity(), 255);
        QCOMPARE(scene.fade().state(), QAbstractAnimation::Stopped);
        scene.notification.clear();
        QVERIFY(!scene.notification.isVisible());
    }

    void hidesItselfAfterTheDelay()
    {
        configure(Setting::AUTO_HIDE_NOTIFICATIONS, true);
        Scene scene;
        scene.notification.setText("passing");
        QTRY_VERIFY(!scene.notification.isVisible());

        scene.notification.setText("passing");
        // A delay of 0 means no hiding. A fade running backward would show that hiding had begun.
        configure(Setting::AUTO_HIDE_DELAY, 0);
        scene.notification.setText("lasting");
        QTRY_COMPARE(scene.notification.opacity(), 255);
        QCOMPARE(scene.fade().direction(), QAbstractAnimation::Forward);
    }

    void switchedOffItVanishesAndDropsTexts()
    {
        Scene scene;
        scene.notification.setText("shown");
        QTRY_COMPARE(scene.notification.opacity(), 255);

        configure(Setting::SHOW_NOTIFICATIONS, false);
        // Compared without waiting: the notification must vanish at once, not fade.
        QCOMPARE(scene.background(), QColor(Qt::black));
        scene.notification.setText("dropped");
        QTRY_VERIFY(!scene.notification.isVisible());
        QCOMPARE(scene.notification.text(), "shown");
    }
};

DRAVINOTE_TEST_MAIN(NotificationWidgetTest)
#include "NotificationWidgetTest.moc"
