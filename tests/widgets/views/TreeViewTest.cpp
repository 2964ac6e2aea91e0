/*
 * Checks how tree views behave on the screen: they keep selection, expansion and scroll position
 * while the model changes, store columns and sorting under an option name, follow the configured
 * looks and open menus. Many tests build a Shown view from a line of rows, change its model or the
 * settings, and compare the result as names or as a short text from entriesOf() or outline().
 * Settings go through the store behind XmlOptions::get(), and announceConfiguration() makes views
 * that already exist take them over.
 */
#include "widgets/views/TreeView.h"

#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"
#include "widgets/views/ColumnSortingMenu.h"
#include "widgets/views/ContextMenu.h"
#include "widgets/views/ShownView.h"
#include "widgets/views/SimpleListView.h"
#include "widgets/views/TextEditionDelegate.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>

namespace {

// The added flag lets F2 open an editor on the rows.
struct EditableList : NameList
{
    Qt::ItemFlags flags(const QModelIndex& index) const override { return NameList::flags(index) | Qt::ItemIsEditable; }
};

/// The visible entries: "-" is a separator, "*" marks a checked entry and "!" a disabled one.
QString entriesOf(const QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible()) {
            // The marks follow the text in a fixed order: a checked and disabled Path gives
            // "Path*!".
            entries << (action->isSeparator() ? "-" : action->text()) + (action->isChecked() ? "*" : "") +
                           (action->isEnabled() ? "" : "!");
        }
    }
    return entries.join('|');
}

/// Asks the widget for its context menu, and hands that to the step while it is open.
void withContextMenu(QWidget* widget, const QPoint& position, const std::function<void(QMenu&)>& step)
{
    bool opened = false;
    // Bound to this object, the queued call is dropped if the function returns before it ran, so
    // it cannot touch the local variables afterwards.
    QObject context;
    // An open context menu holds up sendEvent() below, so the step is queued first and runs from
    // the menu's own event loop.
    QTimer::singleShot(0, &context, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            step(*menu);
            // Ends that loop and lets sendEvent() return.
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);
    // Fails when no menu came up, since the checks inside the step would then be skipped
    // unnoticed.
    QVERIFY(opened);
}

} // namespace

class TreeViewTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void selectionFollowsItsValues()
    {
        Shown<NameList> list("a b c d e");
        list.view.setColumnHidden(1, true);
        list.select("a b d");
        list.model.remove(names("a"));
        list.model.add(names("c2"));
        list.view.sortByColumn(0, Qt::DescendingOrder);
        // Removing a, adding c2 and reversing the order all move the rows, yet the selection has
        // to stay with b and d and not with their former positions.
        QCOMPARE(list.selected(), names("d b"));
        QCOMPARE(list.view.currentIndex(), list.row("d"));
        // One bit per column, lowest first: with column 1 hidden, bits 0 and 2 remain.
        QCOMPARE(list.view.mask(), 0b101U);

        // A row that gets another name stays selected under the new one.
        list.model.replace(list.row("b"), {"z", {}});
        QCOMPARE(list.selected(), names("d z"));
    }

    void listenersHearThatTheSelectedRowWent()
    {
        Shown<NameList> list("a b");
        list.select("b");
        QSignalSpy selections(list.view.selectionModel(), &QItemSelectionModel::selectionChanged);
        QSignalSpy currents(list.view.selectionModel(), &QItemSelectionModel::currentChanged);
        list.model.remove(names("b"));
        QCOMPARE(list.selected(), Names());
        QVERIFY(!list.view.currentIndex().isValid());
        // Exactly one signal of each kind may reach the listeners, even though the view has to
        // repair selection and current row after the removal.
        QCOMPARE(selections.size(), 1);
        QCOMPARE(currents.size(), 1);
    }

    void wholeSelectionOfALongListSurvives()
    {
        QString rows;
        for (int number = 1000; number < 1600; ++number)
            rows += QString("%1 ").arg(number);
        Shown<NameList> list(rows);
        list.view.selectAll();
        list.model.remove(names("1000 1599"));
        list.model.add(names("1300b"));
        QCOMPARE(list.selected().size(), 598);
        // Of the 600 rows, the first and the last are gone. The unselected 1300b splits the rest
        // into 1001 to 1300 and 1301 to 1598, that is 300 + 298 rows in two ranges; one range per
        // row would be slow to handle.
        QCOMPARE(list.view.selectionModel()->selection().size(), 2);
    }

    void treeKeepsExpandedRowsAndScrollPosition()
    {
        QString rows = "a a/1 b c c/1";
        for (int number = 100; number < 160; ++number)
            rows += QString(" b/%1").arg(number);
        Shown<NameTree> tree(rows);
        tree.view.expand(tree.row("b"));
        tree.select("b/101 c");
        // Set after the selection, because a row that becomes current can scroll the view to
        // itself.
        tree.view.verticalScrollBar()->setValue(20);

        tree.model.remove(names("a"));
        QVERIFY(tree.view.isExpanded(tree.row("b")));
        // c has a child and was not expanded, so restoring must not open every parent.
        QVERIFY(!tree.view.isExpanded(tree.row("c")));
        QCOMPARE(tree.selected(), names("c b/101"));
        // The removed row lay above the visible part; the scroll bar must neither follow it nor
        // jump back to the top.
        QCOMPARE(tree.view.verticalScrollBar()->value(), 20);
    }

    void formerModelIsLeftAlone()
    {
        Shown<NameList> list("a b");
        NameList other;
        other.set(names("x"));
        list.view.setModel(&other);
        list.view.selectAll();
        QSignalSpy selections(list.view.selectionModel(), &QItemSelectionModel::selectionChanged);
        // The first model is still alive and reports its change. A connection left over from it
        // would disturb the selection made in the other model.
        list.model.clear();
        QVERIFY(selections.isEmpty());
    }

    void stateSurvivesARestart()
    {
        {
            Shown<NameList> first("a=2 b=3 c=1");
            QVERIFY(first.view.setOptionName("LIST"));
            // Naming the view stores its mask at once; 7 is 0b111, all three columns.
            QCOMPARE(XmlOptions::get().text("LIST_MASK"), "7");
            first.view.setMask(0b011);
            first.view.saveMask();
            first.view.sortByColumn(1, Qt::DescendingOrder);
            // The header was visible, so this hides it.
            first.view.showHeaderAction().trigger();
            // Giving the same name a second time changes nothing and is reported as false.
            QVERIFY(!first.view.setOptionName("LIST"));
        }
        QVERIFY(XmlOptions::write());
        // Without emptying the store, the second view could find the values in memory, and the
        // test would pass even if nothing had been written.
        XmlOptions::get() = Options();
        XmlOptions::get().installDefaultOptions();
        QVERIFY(XmlOptions::read());

        Shown<NameList> second("a=2 b=3 c=1");
        second.view.setOptionName("LIST");
        QCOMPARE(second.view.mask(), 0b011U);
        // The rows are ordered by their notes, 3, 2, 1, because column 1 and the descending order
        // were restored.
        QCOMPARE(outline(second.model), "b=3 a=2 c=1");
        QVERIFY(second.view.isHeaderHidden());
    }

    void nameMayComeBeforeTheModel()
    {
        NameList model;
        TreeView fresh;
        fresh.setOptionName("FRESH");
        fresh.setModel(&model);
        // A view without a model has no columns to describe, so naming it must not store a mask
        // that would later hide them.
        QVERIFY(!XmlOptions::get().contains("FRESH_MASK"));

        // 5 is 0b101, columns 0 and 2. The view can apply it only when the model brings the
        // columns, after the name was given.
        XmlOptions::get().set("KNOWN_MASK", 5);
        TreeView known;
        known.setOptionName("KNOWN");
        known.setModel(&model);
        QCOMPARE(known.mask(), 5U);
    }

    void absurdSettingsLeaveAUsableView_data()
    {
        QTest::addColumn<QString>("value");
        // As masks, -8, 64 and 2147483640 all have their lowest three bits clear, so taken
        // literally they would hide each of the three columns.
        for (const char* value : {"", "text", "-8", "64", "2147483640"})
            QTest::newRow(*value ? value : "empty") << value;
    }

    void absurdSettingsLeaveAUsableView()
    {
        QFETCH(QString, value);
        // The values must be in the store before the view is built and named, as it reads them
        // then.
        for (const char* name : {"L_MASK", "L_SORT_COLUMN", "L_SORT_ORDER", "LIST_ITEM_MARGIN", "LIST_ICON_SIZE"})
            XmlOptions::get().setRaw(name, value);
        Shown<NameList> list("b a");
        list.view.setOptionName("L");
        QCOMPARE(list.view.visibleColumnCount(), 3);
        QCOMPARE(list.model.sortColumn(), 0);
        QCOMPARE(list.model.sortOrder(), Qt::AscendingOrder);
        // Row b comes second, so its top lies below 0 only if row a has a positive height.
        QCOMPARE_GT(list.view.visualRect(list.row("b")).top(), 0);
    }

    void looksFollowTheSettingsUntilTheyAreSet()
    {
        Shown<NameList> list("a");
        QTreeView plain;
        plain.setModel(&list.model);
        // Compares with a plain QTreeView over the same model, which cancels out the height that
        // font and style give to a row.
        const auto extraHeight = [&] {
            return list.view.visualRect(list.row("a")).height() - plain.visualRect(list.row("a")).height();
        };
        QCOMPARE(extraHeight(), 4);

        XmlOptions::get().set(Setting::LIST_ITEM_MARGIN, 5);
        XmlOptions::get().set(Setting::LIST_ICON_SIZE, 40);
        XmlOptions::get().set(Setting::USE_ALTERNATE_COLOR, true);
        announceConfiguration();
        // The margin counts above and below the row: 5 gives 10. The 4 extra pixels before the
        // change fit a margin of 2.
        QCOMPARE(extraHeight(), 10);
        QCOMPARE(list.view.iconSize(), QSize(40, 40));
        QVERIFY(list.view.alternatingRowColors());

        list.view.setItemMargin(0);
        list.view.setIconSize({16, 16});
        // The store still holds 5 and 40, but values set by code outrank it from now on.
        announceConfiguration();
        QCOMPARE(extraHeight(), 0);
        QCOMPARE(list.view.iconSize(), QSize(16, 16));
    }

    void sortColumnIsTinted()
    {
        Shown<NameList> list("a");
        list.view.sortByColumn(1, Qt::AscendingOrder);
        const auto isTinted = [&](int column) {
            const QImage image = list.view.viewport()->grab().toImage();
            // Five pixels into the column and far below the only row, so the pixel shows the
            // background and not a cell.
            const QPoint point(list.view.columnViewportPosition(column) + 5, 200);
            return image.pixel(point) == list.view.palette().alternateBase().color().rgb();
        };
        QVERIFY(isTinted(1));
        QVERIFY(!isTinted(0));

        XmlOptions::get().set(Setting::USE_SELECTED_COLUMN_COLOR, false);
        announceConfiguration();
        QVERIFY(!isTinted(1));
    }

    void pointerIsReportedAndRightClickOutsideDeselects()
    {
        Shown<NameList> list("a b");
        QWidget* viewport = list.view.viewport();
        QSignalSpy hovered(&list.view, &TreeView::hovered);
        const auto moveTo = [&](const QPoint& point) {
            QMouseEvent move(QEvent::MouseMove, point, viewport->mapToGlobal(point), {}, {}, {});
            QApplication::sendEvent(viewport, &move);
        };
        // Below both rows, where there is no index.
        const QPoint outside(20, 200);
        moveTo(list.view.visualRect(list.row("b")).center());
        moveTo(outside);
        QCOMPARE(hovered.size(), 2);
        QCOMPARE(hovered[0][0].toModelIndex(), list.row("b"));
        QVERIFY(!hovered[1][0].toModelIndex().isValid());

        moveTo(list.view.visualRect(list.row("b")).center());
        list.model.remove(names("b"));
        // The removal adds a fourth report with an invalid index although the pointer did not
        // move; listeners would otherwise hold on to a row that is gone.
        QCOMPARE(hovered.size(), 4);
        QVERIFY(!hovered[3][0].toModelIndex().isValid());

        // Clicks in this mode toggle single rows and leave the others selected, so a cleared
        // selection shows that the right click did it.
        list.view.setSelectionMode(QAbstractItemView::MultiSelection);
        list.select("a");
        QTest::mouseClick(viewport, Qt::RightButton, {}, outside);
        QCOMPARE(list.selected(), Names());
    }

    void cellIsEditedInPlace()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem("old"));
        TreeView view;
        view.setModel(&model);
        view.setItemDelegate(new TextEditionDelegate(&view));
        view.show();

        view.edit(model.index(0, 0));
        auto* editor = view.findChild<QLineEdit*>();
        QCOMPARE(editor->text(), "old");
        // The editor must cover its cell exactly, without an offset from the header or the margin.
        QCOMPARE(editor->geometry(), view.visualRect(model.index(0, 0)));
        QTest::keyClicks(editor, "new");
        QTest::keyClick(editor, Qt::Key_Return);
        // The text may reach the model only after Return has been handled, from the event loop,
        // hence the waiting comparison.
        QTRY_COMPARE(model.item(0)->text(), "new");
    }

    void editorFollowsItsRowAndEditingOutlivesIt()
    {
        Shown<EditableList> list("b c");
        const auto edit = [&](const QString& path) {
            // F2 edits the current row, so the row has to be made current first.
            list.select(path);
            QTest::keyClick(&list.view, Qt::Key_F2);
            // The guarded pointer turns null when the editor is deleted, which the checks below
            // rely on.
            return QPointer(list.view.indexWidget(list.row(path)));
        };
        const QPointer<QWidget> editor = edit("b");
        QVERIFY(editor);
        // The new row sorts before b and moves it from row 0 to row 1; the open editor has to move
        // along.
        list.model.add(names("a"));
        QCOMPARE(list.view.indexWidget(list.row("b")), editor);

        list.model.remove(names("b"));
        QTRY_VERIFY(!editor);
        // The first editor went with its row instead of being closed. Were the view still in its
        // editing state, F2 would open nothing for c.
        QVERIFY(edit("c"));
    }

    void simpleListIsAsWideAsItsLabels()
    {
        NameList model;
        model.set(names("a=note"));
        SimpleListView view;
        view.setModel(&model);
        QCOMPARE(view.visibleColumnCount(), 1);
        QVERIFY(view.isHeaderHidden());

        const int fontHeight = view.fontMetrics().height();
        // For a short label the width comes from the icon and the font, not from the text: with a
        // font height of 16 it is 32 + 32 + 25 = 89.
        QCOMPARE(view.width(), 32 + 2 * fontHeight + 25);
        model.add(names("Appearance"));
        QCOMPARE_GT(view.width(), view.fontMetrics().horizontalAdvance("Appearance") + 2 * fontHeight);

        const Name longLabel{QString("word ").repeated(20), {}};
        model.add(longLabel);
        // The width has an upper limit, 186 for a font height of 16. The label of 100 characters
        // has to wrap, which the height of more than three lines confirms.
        QCOMPARE_LE(view.width(), 10 * fontHeight + 26);
        QCOMPARE_GT(view.sizeHintForIndex(model.index(longLabel)).height(), 3 * fontHeight);
    }

    void simpleListPutsTheIconAboveTheText()
    {
        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::red);
        QStandardItemModel model;
        // In this order: icon with text, icon alone, text alone.
        for (auto* item : {new QStandardItem(pixmap, "a"), new QStandardItem(pixmap, ""), new QStandardItem("a")})
            model.appendRow(item);
        SimpleListView view;
        view.setModel(&model);
        view.show();

        const auto cell = [&](int row) { return view.visualRect(model.index(row, 0)); };
        // The pixmap is 64 pixels high but shown at 32. With text the icon adds its full height to
        // the cell, so the two are stacked and not side by side.
        QCOMPARE(cell(1).height(), 32);
        QCOMPARE(cell(0).height(), cell(2).height() + 32);
        const QImage image = view.viewport()->grab().toImage();
        // Upper left corner of a 32-pixel icon centred in the cell; the point 31 further right and
        // down is its opposite corner.
        const QPoint corner(cell(0).width() / 2 - 16, 5);
        QCOMPARE(image.pixelColor(corner), Qt::red);
        QCOMPARE(image.pixelColor(corner + QPoint(31, 31)), Qt::red);
    }

    void headerMenuChoosesColumnsAndSorting()
    {
        Shown<NameList> list("a=2 b=3 c=1");
        list.view.setOptionName("LIST");
        list.view.setMask(0b011);
        QWidget* header = list.view.header()->viewport();

        withContextMenu(header, {5, 5}, [](QMenu& menu) {
            QCOMPARE(entriesOf(menu), "Path*|Note*|Column 3|-|Sort By");
            menu.actions().at(1)->trigger();
        });
        // Hiding Note leaves 0b001, stored without a separate call to save it.
        QCOMPARE(XmlOptions::get().text("LIST_MASK"), "1");

        withContextMenu(header, {5, 5}, [](QMenu& menu) {
            // Path is the last visible column, and its entry is disabled so that the view cannot
            // end up without any.
            QCOMPARE(entriesOf(menu), "Path*!|Note|Column 3|-|Sort By");
            auto* sorting = menu.findChild<ColumnSortingMenu*>();
            // popup() returns at once, unlike exec(), so the submenu can be used from within this
            // step.
            sorting->popup({});
            sorting->actions().last()->trigger();
            sorting->actions().at(1)->trigger();
            sorting->close();
            // Opened again, to read the check marks as they stand after the choice.
            sorting->popup({});
            QCOMPARE(entriesOf(*sorting), "Path|Note*|Column 3|-|Reverse Order");
            sorting->close();
        });
        // Note is hidden by now but still serves as the sort column, and the mask at the end shows
        // that sorting did not bring it back.
        QCOMPARE(outline(list.model), "b=3 a=2 c=1");
        QCOMPARE(XmlOptions::get().text("LIST_SORT_COLUMN"), "1");
        // The number of Qt::DescendingOrder.
        QCOMPARE(XmlOptions::get().text("LIST_SORT_ORDER"), "1");
        QCOMPARE(list.view.mask(), 1U);
    }

    void menuLeavesOutDisabledActionsAndTheirSeparators()
    {
        QAction one("one"), off("off"), two("two");
        off.setEnabled(false);
        for (const bool hides : {true, false}) {
            // addAction() does not take over the actions, so the same three serve the menus of
            // both rounds.
            BaseContextMenu menu;
            menu.setHideDisabledActions(hides);
            for (QAction* action : {&one, &off, &two}) {
                menu.addAction(action);
                menu.addSeparator();
            }
            // With off hidden, one of the two separators around it goes too, and so does the one
            // after the last entry.
            QCOMPARE(entriesOf(menu), hides ? "one|-|two" : "one|-|off!|-|two|-");
        }
    }

    void contextMenuHidesDisabledActionsWhileItIsOpen()
    {
        Shown<NameList> list("a");
        auto* menu = new ContextMenu(&list.view);
        menu->setHideDisabledActions(true);
        QAction one("one"), two("two");
        menu->addAction(&one);
        menu->addAction(&two);
        two.setEnabled(false);

        const QPoint click(30, 40);
        withContextMenu(list.view.viewport(), click, [&](QMenu& open) {
            QCOMPARE(entriesOf(open), "one");
            QCOMPARE(open.pos(), list.view.viewport()->mapToGlobal(click));
        });
        // Visibility belongs to the QAction, so the action would be missing wherever else it is
        // used if closing the menu did not restore it.
        QCOMPARE(entriesOf(*menu), "one|two!");
    }
};

DRAVINOTE_TEST_MAIN(TreeViewTest)
#include "TreeViewTest.moc"
