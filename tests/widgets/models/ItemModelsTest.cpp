/*
 * Tests ListModel and TreeModel through NameList and NameTree, comparing the rows, written out as
 * one string, with the string expected. Most tests fix the outcome of a few operations, including
 * what becomes of the selection, the expanded rows and indexes held meanwhile. checkMixedChanges()
 * instead applies random changes while QAbstractItemModelTester watches the model, and NumberModel
 * counts the comparisons made for long lists.
 */
#include "support/SandboxTest.h"
#include "widgets/models/NameModels.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

/// Counts the comparisons, which tell a linear operation from a quadratic one without a clock.
struct CountingEqual
{
    // Static because the model receives this type and not an object, so a test has no instance to
    // ask. It must be set to zero before a measurement.
    static inline qint64 calls = 0;
    bool operator()(int first, int second) const { return ++calls, first == second; }
};

class NumberModel : public ListModel<int, CountingEqual>
{
public:
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

protected:
    // Leaves the order alone, so that the reversed numbers stay reversed and the model can be
    // compared with the end of the list.
    void _sort(int, Qt::SortOrder) override {}
    // Values that compare equal must have equal hashes, or a lookup by hash would miss them.
    size_t _hash(const int& value) const override { return qHash(value); }
};

/// Makes random changes. Each index that is held must stay with its value, or be invalid once that has gone.
template <typename Model, typename OtherChange>
void checkMixedChanges(OtherChange otherChange)
{
    Model model;
    QAbstractItemModelTester tester(&model);
    // The fixed seed repeats the same changes in each run, so a failure can be reproduced.
    QRandomGenerator random(7);
    const Names pool = names("a b c d a/1 a/2 a/1/x b/1 b/2 c/1 e f");

    for (int step = 0; step < 400; ++step) {
        // Column 1 is held rather than 0, so that an index which is kept but loses its column is
        // noticed as well.
        QList<std::pair<QPersistentModelIndex, Name>> held;
        for (const QModelIndex& index : model.indexes(1))
            held.append({index, model.get(index)});

        Names some = pool;
        std::shuffle(some.begin(), some.end(), random);
        // Between 0 and 6 names, so empty lists occur too. Cutting a shuffled pool gives a random
        // choice without duplicates.
        some.resize(random.bounded(7));
        // Two of the six cases add, which lets the model fill up between the changes that take
        // values away.
        switch (random.bounded(6)) {
        case 0:
        case 1:
            model.add(some);
            break;
        case 2:
            model.remove(some);
            break;
        case 3:
            model.update(some);
            break;
        case 4:
            model.sort(0, random.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder);
            break;
        default:
            otherChange(model, some);
        }

        for (const auto& [index, value] : held) {
            // Presence is judged by path alone, so a value that was overwritten counts as still
            // there and its index must have survived. An invalid index has column -1 and gives a
            // default Name.
            const bool isPresent = model.index(value).isValid();
            QCOMPARE(index.column(), isPresent ? 1 : -1);
            QCOMPARE(model.get(index), isPresent ? value : Name());
        }
    }
}

} // namespace

class ItemModelsTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void listAddOverwritesAndSorts()
    {
        NameList model;
        model.add(names("c a=old"));
        // "a" overwrites the note "old", and of the two "b" in one call the later wins.
        model.add(names("b a=new b=twice"));
        QCOMPARE(outline(model), "a=new b=twice c");

        // The order chosen stays in force: "d", added afterwards, goes to the top.
        model.sort(0, Qt::DescendingOrder);
        model.add(Name{"d", {}});
        QCOMPARE(outline(model), "d c b=twice a=new");
    }

    void listInsertKeepsTheOrderGiven()
    {
        NameList model;
        model.set(names("x y"));
        model.insert(model.index(1, 0), names("c a b"));
        QCOMPARE(outline(model), "x c a b y");

        // Row 4 is "y". Removing three values leaves two rows, so this plain index points past the
        // end, and the values inserted there are appended.
        const QModelIndex last = model.index(4, 0);
        model.remove(names("c a b"));
        model.insert(last, names("q p"));
        QCOMPARE(outline(model), "x y q p");

        // Without a valid position insert() acts like add(): "x" is overwritten instead of
        // doubled, and the whole list is sorted.
        model.insert(QModelIndex(), names("x=again").first());
        QCOMPARE(outline(model), "p q x=again y");
    }

    void listReplaceKeepsTheSelectionButNotTheCurrentValue()
    {
        NameList model;
        model.set(names("a b c"));
        const QPersistentModelIndex first = model.index(0, 0);
        model.setIndexSelected(first, true);
        model.setCurrentIndex(first);

        // The new value takes the same row without sorting. The selection stays with the row, but
        // the current value "a" has gone, so no index is current.
        model.replace(first, {"z", {}});
        QCOMPARE(outline(model), "z b c");
        QCOMPARE(model.selectedIndexes(), QModelIndexList{first});
        QVERIFY(!model.currentIndex().isValid());

        // An invalid index means add and sort. "a" is back and becomes current again at row 0.
        model.replace(QModelIndex(), {"a", {}});
        QCOMPARE(outline(model), "a b c z");
        QCOMPARE(model.currentIndex().row(), 0);
    }

    void listUpdateForgetsWhatSetRemembers()
    {
        NameList model;
        model.set(names("a b"));
        model.setSelectedIndexes(model.indexes());
        model.set(names("b"));
        QCOMPARE(model.get(model.selectedIndexes()), names("b"));
        // "a" was selected before the previous set() dropped it, and is selected again on its
        // return.
        model.set(names("a b"));
        QCOMPARE(model.get(model.selectedIndexes()), names("a b"));

        // update() drops "a" for good: added again below, it is not selected. "b" stays selected
        // with its new note.
        model.update(names("c b=new"));
        QCOMPARE(outline(model), "b=new c");
        model.add(names("a"));
        QCOMPARE(model.get(model.selectedIndexes()), names("b"));

        model.set(names("a a b"));
        model.update(names("a=once"));
        QCOMPARE(outline(model), "a=once");
        model.remove(model.get());
        QCOMPARE(model.rowCount(), 0);
    }

    void onlyAddAndRemoveIgnoreAnEmptyList()
    {
        NameList list;
        NameTree tree;
        QSignalSpy listChanges(&list, &ItemModel::layoutChanged);
        QSignalSpy treeChanges(&tree, &ItemModel::layoutChanged);
        list.add(Names());
        list.remove(Names());
        tree.add(Names());
        tree.remove(Names());
        QCOMPARE(listChanges.size() + treeChanges.size(), 0);

        // set(), update() and insert() report a change even for an empty list, which makes three
        // signals for the list and one for the tree.
        list.set(Names());
        list.update(Names());
        list.insert(QModelIndex(), Names());
        tree.update(Names());
        QCOMPARE(listChanges.size(), 3);
        QCOMPARE(treeChanges.size(), 1);
    }

    void longListsNeedFewComparisons()
    {
        constexpr int Count = 5000;
        QList<int> numbers(Count);
        std::iota(numbers.begin(), numbers.end(), 0);
        NumberModel model;
        CountingEqual::calls = 0;

        model.add(numbers);
        model.setSelectedIndexes(model.indexes());
        std::reverse(numbers.begin(), numbers.end());
        model.update(numbers);
        model.set(numbers);
        model.remove(numbers.first(Count / 2));

        QCOMPARE(model.get(), numbers.last(Count / 2));
        QCOMPARE(model.selectedIndexes().size(), Count / 2);
        // The limit is 500,000 comparisons. A single pass comparing each of 5000 values with each
        // other one would need about 25 million.
        QCOMPARE_LT(CountingEqual::calls, 100 * Count);
    }

    void treeNestsUnderParentsThatAreThere()
    {
        NameTree model;
        // "a/1" arrives before "a" and stays at the top level, while "a/2" finds its parent there.
        model.add(names("a/1 a a/2"));
        QCOMPARE(outline(model), "a(a/2) a/1");

        // update() nests regardless of the order given: "b/1" comes before "b" and still ends up
        // under it.
        model.update(names("b/1 a/1 a/1/x b a"));
        QCOMPARE(outline(model), "a(a/1(a/1/x)) b(b/1)");
        // children() goes down the whole subtree, not just one level.
        QCOMPARE(model.children(Name{"a", {}}), names("a/1 a/1/x"));
        QCOMPARE(model.children(Name{"missing", {}}), Names());
        // Only column 0 has child rows, so the index in column 1 counts none.
        QCOMPARE(model.rowCount(model.index(0, 1)), 0);
        QVERIFY(!model.index(Name{"b/1", {}}, model.index(0, 0)).isValid());
    }

    void treeAddOverwritesAndLosesNoChildren()
    {
        NameTree model;
        model.update(names("a a/1 a/2 b"));
        // The index must stay equal after "a" and "a/1" are overwritten, which keeps the place of
        // "a/1" and the untouched "a/2".
        const QModelIndex child = model.index(Name{"a/1", {}});
        model.add(names("a=new a/1=new b=new"));
        QCOMPARE(outline(model), "a=new(a/1=new a/2) b=new");
        QCOMPARE(model.index(Name{"a/1", {}}), child);
    }

    void treeRemoveTakesTheSubtree()
    {
        NameTree model;
        model.update(names("a a/1 b b/1 b/2"));
        // A plain index to "b" at row 1. Once "a" is removed "b" moves to row 0, so this index
        // leads nowhere and get() gives a default Name.
        const QModelIndex stale = model.index(1, 0);
        model.setSelectedIndexes({model.index(0, 0), stale});
        model.setExpandedIndexes({model.index(0, 0), stale});

        model.remove(names("a b/1"));
        QCOMPARE(outline(model), "b(b/2)");
        QCOMPARE(model.get(stale), Name());

        // "a" returns at row 0 without its former selection, which leaves only "b" selected at row
        // 1. It does count as expanded, as the last check shows once "b" is collapsed.
        model.add(names("a"));
        QCOMPARE(model.get(model.selectedIndexes()), names("b"));
        model.setIndexExpanded(model.index(1, 0), false);
        QCOMPARE(model.get(model.expandedIndexes()), names("a"));
    }

    void treeReplaceIsSilent()
    {
        NameTree model;
        model.update(names("a b"));
        QSignalSpy changes(&model, &ItemModel::layoutChanged);
        // The result tells whether the old value was found, so the second call fails. "z" keeps
        // the first place although sorting would put it last.
        QVERIFY(model.replace({"a", {}}, {"z", {}}));
        QVERIFY(!model.replace({"a", {}}, {"y", {}}));
        QCOMPARE(outline(model), "z b");
        QVERIFY(changes.isEmpty());
    }

    void listLeavesNoStaleIndex()
    {
        // With fewer than two rows index(1, 0) is invalid, so insert() is used both with and
        // without a position.
        checkMixedChanges<NameList>([](NameList& model, const Names& some) {
            if (some.size() % 2)
                model.set(some);
            else
                model.insert(model.index(1, 0), some);
        });
    }

    void treeLeavesNoStaleIndex()
    {
        checkMixedChanges<NameTree>([](NameTree& model, const Names&) { model.clear(); });
    }
};

DRAVINOTE_TEST_MAIN(ItemModelsTest)
#include "ItemModelsTest.moc"
