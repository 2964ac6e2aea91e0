/*
 * Drives the debug menu as a user does: an entry is triggered by its text, and the dialog that
 * appears is read through the item model of its tree view. The helpers look rows up by name, so
 * the tests do not depend on where a row stands. Options, environment variables, counted objects
 * and cached icons belong to the whole process, so a test puts them in place before it opens the
 * dialog that lists them. The sorting test needs no window and works on the model directly.
 */
#include "widgets/debug/DebugMenu.h"

#include "foundation/CounterMap.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "support/SandboxTest.h"
#include "support/SettingControls.h"
#include "widgets/debug/CounterDialog.h"
#include "widgets/debug/CounterModel.h"
#include "widgets/debug/IconCacheDialog.h"
#include "widgets/debug/IconCacheModel.h"
#include "widgets/debug/OptionDialog.h"
#include "widgets/debug/SystemEnvironmentDialog.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/options/OptionModel.h"
#include "widgets/views/TreeView.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <algorithm>
#include <optional>

using namespace SettingControls;

namespace {

/// An active window with the menu.
struct Window : QWidget
{
    Window()
    {
        show();
        activateWindow();
        // Activation is up to the window system and arrives through the event loop, so it has to
        // be waited for.
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    // Triggers the entry with exactly this text, "&" included, and returns the dialog found among
    // the window's children. The entry must exist and the dialog must be there when trigger()
    // returns, as neither result is tested before it is dereferenced. The window keeps the
    // ownership.
    template <typename Dialog>
    Dialog& open(const QString& entry)
    {
        // Kept in a variable because the iterator from find() points into the list, and a
        // temporary list would be gone before the dereference.
        const QList<QAction*> actions = menu.actions();
        (*std::ranges::find(actions, entry, &QAction::text))->trigger();
        return *findChild<Dialog*>();
    }

    // A child of the window and a member as well. Members are destroyed before the QWidget base
    // deletes its children, and the menu then removes itself from the window, so it is not deleted
    // twice.
    DebugMenu menu{this};
};

QAbstractItemModel& modelOf(const QDialog& dialog)
{
    return *dialog.findChild<TreeView*>()->model();
}

/// In the top-level row of that name.
QModelIndex cell(const QDialog& dialog, const QString& name, int column)
{
    // The index is bound to a row number, so look the cell up again after anything that may move
    // rows. A name that is not listed gives row -1.
    return modelOf(dialog).index(int(columnTexts(modelOf(dialog), 0).indexOf(name)), column);
}

// The values in the order of storage, which need not be the order of the rows in the dialog.
QStringList storedValues(const QString& name)
{
    QStringList texts;
    for (const Option& value : XmlOptions::get().specialOptions(name))
        texts.append(value.text());
    return texts;
}

} // namespace

class DebugMenuTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void theEntryShowsWhileShiftIsHeld()
    {
        QMenu help;
        help.addAction("About");
        DebugMenu menu(&help, DebugMenu::IconCache | DebugMenu::RunTimeOptions);
        help.addMenu(&menu);
        QCOMPARE(menu.actions().size(), 2);

        help.show();
        QVERIFY(!menu.menuAction()->isVisible());
        // Shift stays down until the keyRelease below. The Down key is sent without a Shift
        // modifier, so the entry has to depend on the press and release of Shift itself and not on
        // the modifiers of the latest key event.
        QTest::keyPress(&help, Qt::Key_Shift);
        QTest::keyClick(&help, Qt::Key_Down);
        QVERIFY(menu.menuAction()->isVisible());
        QTest::keyRelease(&help, Qt::Key_Shift);
        QVERIFY(!menu.menuAction()->isVisible());
    }

    void theCountersAreASnapshotInOneWindow()
    {
        // An optional lets the test destroy the counted object at a chosen moment, while the
        // dialog is open.
        std::optional<Counter> probe(std::in_place, "Probe");
        Window window;
        auto& dialog = window.open<CounterDialog>("Object Counters");
        const auto count = [&] { return cell(dialog, "Probe", CounterModel::CountColumn).data(); };
        probe.reset();
        // The object is gone, but the list still shows the old count until Reload. After that the
        // name stays listed with 0.
        QCOMPARE(count(), 1);
        button(dialog, "Reload").click();
        QCOMPARE(count(), 0);

        // Whatever the list does with the snapshot may make counted objects.
        std::optional<bool> registryWasFree;
        // Three outcomes are kept apart: empty if the signal never came, false if the mutex was
        // held during it, true if it was free. tryLock() is used because lock() would hang the
        // test instead of failing it.
        connect(&modelOf(dialog), &QAbstractItemModel::layoutChanged, this, [&] {
            registryWasFree = CounterMap::get().mutex().tryLock();
            if (*registryWasFree) {
                CounterMap::get().mutex().unlock();
                const Counter madeMeanwhile("Meanwhile");
            }
        });
        button(dialog, "Reload").click();
        QCOMPARE(registryWasFree, true);

        // Enough objects to outnumber those of the other names, so that the descending sort must
        // put "Many" first. There is no click on Reload after this, so opening the entry again has
        // to refresh the counts of the same dialog.
        const QList<Counter> many(100'000, Counter("Many"));
        dialog.close();
        window.open<CounterDialog>("Object Counters");
        QVERIFY(dialog.isVisible());
        QCOMPARE(window.findChildren<CounterDialog*>().size(), 1);
        modelOf(dialog).sort(CounterModel::CountColumn, Qt::DescendingOrder);
        QCOMPARE(columnTexts(modelOf(dialog), CounterModel::NameColumn).first(), "Many");
    }

    void aWindowOpensRoomyUntilItIsGivenASize()
    {
        IconCacheDialog first(nullptr);
        QCOMPARE_GE(first.sizeHint().width(), 700);
        QCOMPARE_GE(first.sizeHint().height(), 400);

        XmlOptions::get().set("ICON_CACHE_DIALOG_WIDTH", 320);
        XmlOptions::get().set("ICON_CACHE_DIALOG_HEIGHT", 240);
        // Smaller than the default in both directions, so a stored size has to win over the roomy
        // minimum.
        IconCacheDialog later(nullptr);
        later.show();
        QCOMPARE(later.size(), QSize(320, 240));
    }

    void theIconCacheListsFilesAndSizes()
    {
        // Asking for the icon brings it into the cache, so this must come before the dialog is
        // opened.
        IconEngine::get(IconNames::DialogWarning);
        Window window;
        auto& dialog = window.open<IconCacheDialog>("Icon Cache");
        QCOMPARE(cell(dialog, IconNames::DialogWarning, IconCacheModel::FilesColumn).data(),
                 ":/icons/32x32/dialog-warning.png\n:/icons/128x128/dialog-warning.png");
        QCOMPARE(cell(dialog, IconNames::DialogWarning, IconCacheModel::SizesColumn).data(), "32x32, 128x128");
    }

    void theEnvironmentIsListedWholeAndReadOnly()
    {
        qputenv("PROBE_EMPTY", "");
        // The entry reads "PROBE_EQUALS==a=b" in the environment. It has to be split at the first
        // "=", with the others left in the value.
        qputenv("PROBE_EQUALS", "=a=b");
        Window window;
        const QPointer<QDialog> dialog = &window.open<SystemEnvironmentDialog>("System environment");
        QCOMPARE(cell(*dialog, "PROBE_EQUALS", OptionModel::ValueColumn).data(), "=a=b");

        const QModelIndex empty = cell(*dialog, "PROBE_EMPTY", OptionModel::ValueColumn);
        QCOMPARE(empty.data().toString(), "");
        QCOMPARE(empty.flags(), Qt::ItemIsEnabled | Qt::ItemIsSelectable);

        button(*dialog, "Close").click();
        // The dialog deletes itself after closing, possibly not until the event loop runs, hence
        // the QPointer and the waiting check.
        QTRY_VERIFY(dialog.isNull());
    }

    void optionsChangeAtOnceAndReloadTakesThemBack()
    {
        XmlOptions::get().setRaw(Setting::ICON_THEME, "thème");
        const QSignalSpy changes(Singleton::get().application(), &ConfigurationSource::configurationChanged);
        Window window;
        auto& dialog = window.open<OptionDialog>("Run-time options");
        button(dialog, "&Reload").click();
        QCOMPARE(cell(dialog, Setting::RC_FILE, OptionModel::ValueColumn).flags(), Qt::ItemIsSelectable);

        const QModelIndex theme = cell(dialog, Setting::ICON_THEME, OptionModel::ValueColumn);
        QVERIFY(modelOf(dialog).setData(theme, "thème"));
        // Neither a reload without changes nor writing the value that is already there may
        // announce a new configuration.
        QVERIFY(changes.isEmpty());

        auto* list = dialog.findChild<TreeView*>();
        list->edit(theme);
        auto* editor = list->findChild<QLineEdit*>();
        editor->setText("autre thème");
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegate commits on Return through a queued call, so the new value is not
        // there right after the key click.
        QTRY_COMPARE(XmlOptions::get().text(Setting::ICON_THEME), "autre thème");
        QCOMPARE(changes.size(), 1);

        button(dialog, "&Reload").click();
        QCOMPARE(XmlOptions::get().text(Setting::ICON_THEME), "thème");
        QCOMPARE(changes.size(), 2);
    }

    void specialOptionsAreEditedValueByValue()
    {
        XmlOptions::get().keep("LIST");
        XmlOptions::get().keep("NO_VALUES");
        for (const char* value : {"b", "c", "a"})
            XmlOptions::get().add("LIST", value);
        Window window;
        auto& dialog = window.open<OptionDialog>("Run-time options");
        for (const char* name : {"LIST", "NO_VALUES"})
            QCOMPARE(cell(dialog, name, OptionModel::ValueColumn).flags(), Qt::ItemIsEnabled | Qt::ItemIsSelectable);

        // The rows are sorted as a, b, c while the storage holds b, c, a. Row 2 is therefore "c",
        // and emptying it leaves b, a.
        const QModelIndex value = modelOf(dialog).index(2, OptionModel::ValueColumn, cell(dialog, "LIST", 0));
        modelOf(dialog).setData(value, QString(""));
        QCOMPARE(storedValues("LIST"), QStringList({"b", "a"}));
        // The emptied row stays and can be filled again. Its value then goes to the end of the
        // storage and not back to its former place.
        QVERIFY(value.flags().testFlag(Qt::ItemIsEditable));
        modelOf(dialog).setData(value, "d");
        QCOMPARE(storedValues("LIST"), QStringList({"b", "a", "d"}));
    }

    void optionsSortByEveryColumn_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        // The one-letter names joined in the expected row order. Options that are equal in the
        // sorted column follow by name, as A and C do under "default", and an unknown column gives
        // the order of the names.
        QTest::addColumn<QString>("names");
        QTest::newRow("name") << 0 << Qt::DescendingOrder << "CBA";
        QTest::newRow("mark") << 1 << Qt::AscendingOrder << "BCA";
        QTest::newRow("value") << 2 << Qt::AscendingOrder << "BAC";
        QTest::newRow("default") << 3 << Qt::AscendingOrder << "ACB";
        QTest::newRow("flags") << 4 << Qt::AscendingOrder << "CBA";
        QTest::newRow("unknown") << 17 << Qt::AscendingOrder << "ABC";
    }

    void optionsSortByEveryColumn()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        OptionModel model;
        model.update({{"A", Option("y").setCurrent(true)},
                      {"B", Option("x").setCurrentAsDefault()},
                      {"C", Option("z", Option::None)}});
        model.sort(column, order);
        QTEST(columnTexts(model, OptionModel::NameColumn).join(""), "names");
    }
};

DRAVINOTE_TEST_MAIN(DebugMenuTest)
#include "DebugMenuTest.moc"
