/*
 * Checks that label and page transitions and scroll bar glides run, end early when they should,
 * and are skipped when the options say so. Most tests look at the state directly after an action,
 * before the event loop has run, and then wait with QTRY macros for the final value. Options are
 * set before a widget is created or are followed by announceConfiguration(), so that existing
 * widgets take them up.
 */
#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"
#include "widgets/animation/AnimatedLabel.h"
#include "widgets/animation/AnimatedStackedWidget.h"
#include "widgets/animation/ScrollObject.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

/// Long enough for an animation to outlast any test.
constexpr int ForEver = 100'000'000;

// Gives the widget one flat colour that can be recognized in a grabbed image. Without the
// auto-fill, a plain child widget would not paint its own background.
void fill(QWidget& widget, const QColor& color)
{
    widget.setPalette(QPalette(color, color));
    widget.setAutoFillBackground(true);
}

/// Both bars run from 0 to 1000 and stand at 500, with steps of 20 and pages of 200.
class GlidingArea : public QAbstractScrollArea
{
public:
    GlidingArea()
    {
        // This setting is application-wide. With steps of 20 it makes one wheel notch worth 3 * 20
        // = 60.
        QApplication::setWheelScrollLines(3);
        for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
            bar->setRange(0, 1000);
            bar->setSingleStep(20);
            bar->setPageStep(200);
            bar->setValue(500);
        }
        new ScrollObject(this);
    }

    int top() const { return verticalScrollBar()->value(); }
};

// Delivers the event synchronously, so a caller can see the bar before any animation step has run.
// In Qt a delta of 120 is one notch, and positive means up.
void turnWheel(QWidget* widget, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event({}, {}, {}, {0, delta}, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class AnimationTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void labelFadesOnlyWhileVisible()
    {
        // Set before the label is made, and short enough for the wait below to end quickly.
        XmlOptions::get().set(Setting::SMOOTH_TRANSITION_DURATION, 20);
        AnimatedLabel label;
        label.setText("hidden");
        QVERIFY(!label.transitionWidget().isFading());

        label.show();
        label.setText("shown");
        // The label reports its new text at once, while the transition widget still covers it.
        QCOMPARE(label.text(), "shown");
        QVERIFY(label.transitionWidget().isVisible());
        QTRY_VERIFY(!label.transitionWidget().isVisible());

        label.clear();
        QCOMPARE(label.text(), "");
        // A click ends the running fade immediately, so no waiting is needed here.
        QTest::mouseClick(&label.transitionWidget(), Qt::LeftButton);
        QVERIFY(!label.transitionWidget().isVisible());
    }

    void settingsCanMakeChangesImmediate_data()
    {
        QTest::addColumn<QString>("transitionSetting");
        QTest::addColumn<QString>("scrollSetting");
        QTest::addColumn<int>("value");
        const auto row = [](const char* name, const QString& transition, const QString& scroll, int value) {
            QTest::newRow(name) << transition << scroll << value;
        };
        row("off", Setting::SMOOTH_TRANSITION_ENABLED, Setting::SMOOTH_SCROLLING_ENABLED, 0);
        // The number of frames applies to both kinds of animation, so the same setting fills both
        // columns.
        row("no frames", Setting::ANIMATION_FRAMES, Setting::ANIMATION_FRAMES, 0);
        row("no time", Setting::SMOOTH_TRANSITION_DURATION, Setting::SMOOTH_SCROLLING_DURATION, 0);
        row("negative time", Setting::SMOOTH_TRANSITION_DURATION, Setting::SMOOTH_SCROLLING_DURATION, -5);
    }

    void settingsCanMakeChangesImmediate()
    {
        QFETCH(QString, transitionSetting);
        QFETCH(QString, scrollSetting);
        QFETCH(int, value);
        AnimatedLabel label;
        label.show();
        GlidingArea area;
        // The label and the area already exist, so they learn of the new values through
        // announceConfiguration().
        XmlOptions::get().set(transitionSetting, value);
        XmlOptions::get().set(scrollSetting, value);
        announceConfiguration();

        label.setText("at once");
        QVERIFY(!label.transitionWidget().isVisible());
        QTest::keyClick(&area, Qt::Key_PageDown);
        // One page from 500 is 700, compared without waiting because there must be no glide.
        QCOMPARE(area.top(), 700);
    }

    void labelCanIgnoreTheSetting()
    {
        AnimatedLabel label;
        // Once detached from the options, the transition must stay off when the configuration is
        // announced, although transitions are on by default.
        label.transitionWidget().setEnableOnOptions(false);
        label.transitionWidget().setAnimationEnabled(false);
        announceConfiguration();
        QVERIFY(!label.transitionWidget().enabled());
    }

    void pagesBlendAndMayBeDeletedMeanwhile()
    {
        // The time line practically stands still by itself, so the test picks the moments with
        // setCurrentTime().
        XmlOptions::get().set(Setting::SMOOTH_TRANSITION_DURATION, ForEver);
        QWidget window;
        window.resize(200, 200);
        AnimatedStackedWidget stack(&window);
        stack.setGeometry(100, 100, 50, 50);
        for (const QColor& color : {QColor(Qt::red), QColor(Qt::blue)})
            fill(*stack.widget(stack.addWidget(new QWidget)), color);
        window.show();
        const auto shownColor = [&] { return stack.grab().toImage().pixelColor(25, 25); };

        stack.setCurrentIndex(0);
        // There is no page 7, and page 0 is already current, so neither call may start a fade.
        stack.setCurrentIndex(7);
        QVERIFY(!stack.transitionWidget().isFading());

        stack.setCurrentIndex(1);
        QCOMPARE(stack.currentIndex(), 1);
        // The index changes at once, but the picture still starts from the old red page.
        QCOMPARE(shownColor(), QColor(Qt::red));
        stack.transitionWidget().timeLine().setCurrentTime(ForEver / 2);
        // Halfway, red and blue are each about 255 / 2; the tolerance allows for rounding.
        QVERIFY(qAbs(shownColor().red() - 128) < 4 && qAbs(shownColor().blue() - 128) < 4);

        // The page being faded in disappears in the middle of the transition, which must still run
        // to its end and hide itself.
        delete stack.widget(1);
        stack.transitionWidget().timeLine().setCurrentTime(ForEver);
        QVERIFY(!stack.transitionWidget().isVisible());
    }

    void pageChangeDeliversNoInput()
    {
        AnimatedStackedWidget stack;
        stack.addWidget(new QWidget);
        stack.addWidget(new QWidget);
        stack.show();
        QLineEdit editor;
        // The event waits in the queue, which owns it. If changing the page handled pending input,
        // the "a" would arrive before setCurrentIndex() returned.
        QApplication::postEvent(&editor, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));

        stack.setCurrentIndex(1);
        QCOMPARE(editor.text(), "");
        QTRY_COMPARE(editor.text(), "a");
    }

    void wheelGlides()
    {
        GlidingArea area;
        turnWheel(area.viewport(), 120);
        QCOMPARE(area.top(), 500);
        QTRY_COMPARE(area.top(), 440);

        // A vertical turn over the horizontal bar moves that bar: one notch down adds 60.
        turnWheel(area.horizontalScrollBar(), -120);
        QTRY_COMPARE(area.horizontalScrollBar()->value(), 560);

        // The scroll area's own answer to Ctrl is a whole page, at once.
        turnWheel(area.viewport(), 120, Qt::ControlModifier);
        // 440 - 200 = 240.
        QCOMPARE(area.top(), 240);
    }

    void requestDuringAGlideRepeatsIt()
    {
        GlidingArea area;
        QTest::keyPress(&area, Qt::Key_PageUp);
        QTest::keyPress(&area, Qt::Key_PageUp);
        // The second key arrives while the first glide has not finished, and both count: 500 - 2 *
        // 200 = 100.
        QTRY_COMPARE(area.top(), 100);
    }

    void glideStopsAtTheEndOfTheBar()
    {
        GlidingArea area;
        area.verticalScrollBar()->setValue(950);
        QTest::keyClick(&area, Qt::Key_PageDown);
        // A full page would lead to 1150, so the glide has to end at the maximum.
        QTRY_COMPARE(area.top(), 1000);
    }

    void mousePressStopsAGlide()
    {
        GlidingArea stopped;
        // This second area serves as a clock: once it has reached 700, the stopped one would have
        // moved as well if its glide were still alive.
        GlidingArea gliding;
        QTest::keyClick(&stopped, Qt::Key_PageDown);
        QTest::keyClick(&gliding, Qt::Key_PageDown);
        QMouseEvent press(QEvent::MouseButtonPress, {}, {}, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // The press goes out before the event loop runs, so the glide is stopped at its starting
        // value.
        QApplication::sendEvent(stopped.viewport(), &press);
        QTRY_COMPARE(gliding.top(), 700);
        QCOMPARE(stopped.top(), 500);
    }
};

DRAVINOTE_TEST_MAIN(AnimationTest)
#include "AnimationTest.moc"
