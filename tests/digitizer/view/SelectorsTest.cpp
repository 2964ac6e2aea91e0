/*
 * Operates the zoom selector, the reference point panel and the marker-set selector through their
 * child widgets, as a user would, and compares the signals and state that follow. The helpers find
 * the combo box or row inside a widget and turn typing and wheel turns into events. A recurring
 * subject is which changes are reported: choices made by a user emit a signal once, while repeated
 * or rejected input stays silent. Each test runs on fresh settings with the digitizer defaults
 * installed, since the zoom selector reads its start values from them.
 */
#include "PopupMenus.h"
#include "digitizer/view/DataSetWidget.h"
#include "digitizer/view/RefPointPanel.h"
#include "digitizer/view/RefPointWidget.h"
#include "digitizer/view/ZoomWidget.h"
#include "support/DigitizerDefaults.h"
#include "support/SandboxTest.h"
#include "widgets/window/CustomToolBar.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// The widget must contain a combo box, as the result is dereferenced at once.
QComboBox& comboOf(const QWidget& widget)
{
    return *widget.findChild<QComboBox*>();
}

void type(ZoomWidget& zoom, const QString& text)
{
    // Selecting the old text first makes the typed text replace it. The Return key then commits
    // the entry.
    comboOf(zoom).lineEdit()->selectAll();
    QTest::keyClicks(&comboOf(zoom), text);
    QTest::keyClick(&comboOf(zoom), Qt::Key_Return);
}

/// Returns whether the selector swallowed the event.
bool turnWheel(ZoomWidget& zoom, int notches, Qt::KeyboardModifiers modifiers = Qt::ShiftModifier)
{
    // One notch is 120 units. Positive notches zoom out and negative ones zoom in. The filter is
    // called directly, so no watched object is needed.
    QWheelEvent event({}, {}, {}, {0, 120 * notches}, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    return zoom.eventFilter(nullptr, &event);
}

const RefPointWidget& rowOf(const RefPointPanel& panel, int index)
{
    // Relies on the rows being found in the order of their index.
    return *panel.findChildren<RefPointWidget*>().at(index);
}

} // namespace

/// The reference point panel, the zoom selector and the marker-set selector.
class SelectorsTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void init() override
    {
        SandboxTest::init();
        installDigitizerDefaults();
    }

    void zoomSteps_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("realFactor");
        QTest::addColumn<QList<int>>("notches");
        QTest::addColumn<QStringList>("shown");
        using Notches = QList<int>;
        // A typed 40% steps in to 66%, while a fit that happens to give 0.4 steps to 50%, the next
        // preset above it. Likewise 1.8 leads to 250% when typed and to 200% from a fit.
        QTest::newRow("in from a typed factor") << "40" << 0.4 << Notches{-1} << QStringList{"66%"};
        // Five notches at once stop at the smallest preset, and a further one stays there.
        QTest::newRow("out to the end") << "40" << 0.4 << Notches{1, 5, 1} << QStringList{"33%", "12%", "12%"};
        QTest::newRow("in from a fit") << "" << 0.4 << Notches{-1} << QStringList{"50%"};
        QTest::newRow("two from a fit") << "" << 0.4 << Notches{-2} << QStringList{"66%"};
        QTest::newRow("fit on a preset") << "" << 0.5 << Notches{-1} << QStringList{"66%"};
        QTest::newRow("fit below the last preset") << "" << 1.8 << Notches{-1} << QStringList{"200%"};
        QTest::newRow("typed below the last preset") << "180" << 1.8 << Notches{-1} << QStringList{"250%"};
        // Above 200% there are no presets, and each step changes the zoom by 50 points.
        QTest::newRow("beyond the presets")
            << "200%" << 2. << Notches{-1, -1, 1, 1, 1} << QStringList{"250%", "300%", "250%", "200%", "150%"};
        QTest::newRow("many half steps") << "250" << 2.5 << Notches{9} << QStringList{"50%"};
        // The display rounds 832.5 pixels to 833, so the real factor is slightly above 2.5.
        // Stepping out must not stop at 250% because of that excess.
        QTest::newRow("out from a rounded size") << "250" << 833. / 333 << Notches{1} << QStringList{"200%"};
        // The step starts from the factor the display really reached, 3000.2, and not from the
        // huge number typed.
        QTest::newRow("out from the display's limit") << "1e9" << 3000.2 << Notches{1} << QStringList{"300000%"};
    }

    void zoomSteps()
    {
        QFETCH(QString, start);
        QFETCH(double, realFactor);
        QFETCH(QList<int>, notches);

        ZoomWidget zoom;
        if (start.isEmpty())
            comboOf(zoom).setCurrentIndex(ZoomWidget::FitPage);
        else
            type(zoom, start);
        // Stands in for the display, which reports the factor it reached. It is not repeated
        // between the notches, so later steps continue from the selector's own factor.
        zoom.realFactorChanged(realFactor);

        QStringList shown;
        for (const int count : notches) {
            QVERIFY(!turnWheel(zoom, count));
            shown << comboOf(zoom).currentText();
            QCOMPARE(zoom.mode(), ZoomWidget::Factor);
            QCOMPARE(QString("%1%").arg(100 * zoom.factor()), shown.last());
        }
        QTEST(shown, "shown");
    }

    void zoomActionsAndWheelModifiers()
    {
        ZoomWidget zoom;
        // Neither a plain wheel turn nor Shift together with Control may zoom. If one did, the
        // step in would not end at 1.25.
        turnWheel(zoom, 1, Qt::NoModifier);
        turnWheel(zoom, 1, Qt::ShiftModifier | Qt::ControlModifier);
        zoom.zoomInAction()->trigger();
        QCOMPARE(zoom.factor(), 1.25);
        zoom.zoomOutAction()->trigger();
        QCOMPARE(zoom.factor(), 1.);
        // 0.12 is the smallest preset, so there is nothing left to zoom out to.
        zoom.realFactorChanged(0.12);
        QVERIFY(!zoom.zoomOutAction()->isEnabled());
    }

    void aTypedZoomIsAppliedOnceAndStored()
    {
        ZoomWidget zoom;
        QSignalSpy modified(&zoom, &ZoomWidget::modified);
        const auto once = [](ZoomWidget::Mode mode) { return QList<QVariantList>({{QVariant::fromValue(mode), 0.2}}); };
        // Creating the selector alone must not write any settings.
        QVERIFY(!XmlOptions::file().exists());

        type(zoom, "20");
        QCOMPARE(modified, once(ZoomWidget::Factor));
        // The typed value is filed among the presets instead of being appended, which would give
        // index 13 of the 14 entries.
        QCOMPARE(comboOf(zoom).currentIndex(), 4);
        QVERIFY(contentOf(XmlOptions::file()).contains("ZOOM_FACTOR"));

        // Qt parses "inf" and "nan" as numbers, so it takes more than a failed conversion to
        // reject them. Each bad text gives way to the last good one and adds no entry.
        for (const char* text : {"abc", "-5", "0", "inf", "nan"}) {
            type(zoom, text);
            QCOMPARE(comboOf(zoom).currentText(), "20%");
            QCOMPARE(comboOf(zoom).count(), 14);
        }
        QCOMPARE(modified.size(), 1);

        // A fit still reports the remembered factor 0.2. The announcement after it must not emit
        // the signal a second time.
        comboOf(zoom).setCurrentIndex(ZoomWidget::FitHeight);
        announceConfiguration();
        QCOMPARE(modified.mid(1), once(ZoomWidget::FitHeight));
        QCOMPARE(XmlOptions::get().get<int>(Setting::ZOOM_MODE), 1);

        // Return without new text goes from the fit back to the remembered factor.
        QTest::keyClick(&comboOf(zoom), Qt::Key_Return);
        QCOMPARE(modified.mid(2), once(ZoomWidget::Factor));
    }

    void zoomStartsFromTheSettings()
    {
        // Raw stored text, including values out of range. A fit ignores the stored factor, 0.37 is
        // dropped for 1 because it is no preset, and an unknown mode falls back to Factor.
        const std::tuple<const char*, const char*, ZoomWidget::Mode, double> cases[] = {
            {"1", "0.5", ZoomWidget::FitHeight, 1},
            {"3", "0.5", ZoomWidget::Factor, 0.5},
            {"3", "0.37", ZoomWidget::Factor, 1},
            {"-1", "-2", ZoomWidget::Factor, 0.12},
            {"99", "1e308", ZoomWidget::Factor, 1}};
        for (const auto& [storedMode, storedFactor, mode, factor] : cases) {
            XmlOptions::get().setRaw(Setting::ZOOM_MODE, storedMode);
            XmlOptions::get().setRaw(Setting::ZOOM_FACTOR, storedFactor);
            const ZoomWidget zoom;
            QCOMPARE(zoom.mode(), mode);
            QCOMPARE(zoom.factor(), factor);
        }
    }

    void theFrameFollowsRowsAndScales()
    {
        RefPointPanel panel;
        QStringList events;
        connect(&panel, &RefPointPanel::modified, this,
                [&] { events << QString::number(int(panel.validityStatus())); });
        connect(&panel, &RefPointPanel::selectionChanged, this, [&] { events << "s"; });

        panel.setPoint(1, RefPoint({200, 0}, {100, 0}));
        panel.setPoint(2, RefPoint({0, 100}, {0, 1e-15}));
        // Rows may be set in any order. The unset row 0 must not count as holding a default point.
        QCOMPARE(panel.firstUnsetIndex(), 0);
        QVERIFY(!panel.contains(RefPoint()));
        panel.setPoint(0, RefPoint({0, 0}, {0, 0}));
        // A shift of 1e-13 pixels counts as no change and emits nothing. The next call doubles a
        // tiny local value, which does count, so the five calls make four pairs of events.
        panel.setPoint(0, RefPoint({1e-13, 0}, {0, 0}));
        panel.setPoint(2, RefPoint({0, 100}, {0, 2e-15}));
        // Halfway up to the point at y = 100, whose local value is 2e-15.
        QCOMPARE(panel.globalToLocal(QPointF(100, 50)).y(), 1e-15);
        QCOMPARE(rowOf(panel, 2).localLabel()->text(), "(0,2e-15) ");
        // A logarithmic x axis cannot take the local value 0, so the status becomes 2. The
        // selection is not affected, hence no "s" after it.
        panel.setLogX(true);
        QCOMPARE(events.join(' '), "1 s 1 s 0 s 0 s 2");

        panel.clear(1);
        QCOMPARE(panel.firstUnsetIndex(), 1);
        QCOMPARE(panel.refPoints(), QList({panel.point(0), panel.point(2)}));
        QVERIFY(!panel.editActionGroup()->actions()[1]->isEnabled() &&
                panel.clearActionGroup()->actions()[2]->isEnabled());

        events.clear();
        panel.clear();
        // Each of the three rows reports, including row 1, which was already cleared.
        QCOMPARE(events.join(' '), "1 s 1 s 1 s");
    }

    void rowsAreSelectedByPressOrByCall()
    {
        RefPointPanel panel;
        panel.setPoint(0, RefPoint({1, 2}, {3, 4}));
        panel.setPoint(2, RefPoint({0, 0}, {5, 6}));
        QSignalSpy changed(&panel, &RefPointPanel::selectionChanged);

        // Row 1 is unset, yet a default point must not select it.
        panel.select(RefPoint());
        QCOMPARE(panel.selectedIndex(), 2);
        // Selecting the selected row or an index out of range is refused. The successful call has
        // to come last, as it moves the selection.
        QVERIFY(!panel.select(2) && !panel.select(3) && !panel.select(-1) && panel.select(0));
        QCOMPARE(panel.selectedPoint().local(), QPointF(3, 4));
        QCOMPARE(changed.size(), 0);

        QTest::mouseClick(rowOf(panel, 2).localLabel(), Qt::LeftButton);
        // The double click hits the row that is already selected, so the count of signals stays at
        // one.
        QTest::mouseDClick(rowOf(panel, 2).label(), Qt::LeftButton);
        QCOMPARE(panel.selectedIndex(), 2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(contextMenuAt(&panel, {5, 5},
                               [&](QMenu& menu) { QCOMPARE(menu.actions().first(), rowOf(panel, 2).editAction()); }),
                 QStringList({"Edit", "Remove"}));

        // Pressing an unset row clears the selection, and with nothing selected the panel opens no
        // menu. A press beside the rows clears it too.
        QTest::mouseClick(rowOf(panel, 1).label(), Qt::LeftButton);
        QVERIFY(!panel.hasSelection());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(contextMenuAt(&panel, {5, 5}), QStringList());

        panel.select(0);
        QTest::mouseClick(&panel, Qt::LeftButton);
        QVERIFY(!panel.hasSelection());
        QCOMPARE(changed.size(), 3);
    }

    void onlySetRowsAreHighlighted()
    {
        RefPointPanel panel;
        panel.setPoint(0, RefPoint({1, 2}, {3, 4}));
        const auto hover = [&](QEvent::Type type, int row) {
            QHoverEvent event(type, {}, {}, {});
            QApplication::sendEvent(rowOf(panel, row).label(), &event);
            return panel.hasHover();
        };
        QVERIFY(hover(QEvent::HoverEnter, 0) && !hover(QEvent::HoverLeave, 0));
        // Entering an unset row ends the highlight of the row before it, even though that row got
        // no leave event.
        QVERIFY(hover(QEvent::HoverEnter, 0) && !hover(QEvent::HoverEnter, 1));

        announceConfiguration();
        const RefPointWidget& row = rowOf(panel, 0);
        QCOMPARE(row.toolBar()->toolButtonStyle(), Qt::ToolButtonIconOnly);

        const QImage plain = panel.grab().toImage();
        panel.select(0);
        const QImage selected = panel.grab().toImage();
        const auto differsIn = [&](const QWidget* cell) {
            // The geometry of a cell is relative to its parent, so it can serve as a rectangle in
            // the panel's image only while the cells are direct children of the panel.
            return plain.copy(cell->geometry()) != selected.copy(cell->geometry());
        };
        QCOMPARE(selected.pixelColor(row.localLabel()->pos()).rgb(), panel.palette().color(QPalette::Highlight).rgb());
        QVERIFY(differsIn(row.label()) && !differsIn(row.toolBar()) && !differsIn(rowOf(panel, 1).label()));
    }

    void theSetSelectorReportsOnlyChoices()
    {
        DataSetWidget selector;
        QSignalSpy selected(&selector, &DataSetWidget::dataSetSelected);
        QSignalSpy added(&selector, &DataSetWidget::dataSetAdded);
        QSignalSpy removed(&selector, &DataSetWidget::dataSetRemoved);
        const QList<QToolButton*> buttons = selector.findChildren<QToolButton*>();

        selector.setCollection(QList<RefPoint::List>(3));
        selector.setCurrentIndex(2);
        QCOMPARE(comboOf(selector).currentText(), "Set 3");
        buttons[1]->click();

        // The chosen third set no longer exists, so the selector falls back to the first without
        // reporting a choice.
        selector.setCollection(QList<RefPoint::List>(1));
        QCOMPARE(comboOf(selector).currentText(), "Set 1");
        buttons[0]->click();
        // The last remaining set cannot be removed, so this click emits nothing and the removal
        // counted below is the earlier one.
        buttons[1]->click();

        QCOMPARE(selected, QList<QVariantList>({{2}}));
        QCOMPARE(added.size(), 1);
        QCOMPARE(removed.size(), 1);
    }
};

DRAVINOTE_TEST_MAIN(SelectorsTest)
#include "SelectorsTest.moc"
