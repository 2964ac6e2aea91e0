/*
 * Drives the search in a tree view through find(), through keys and through the find dialog. A hit
 * becomes the current cell and the next search goes on from there, so a series of calls walks the
 * matches, and placeOf() names each stop. The last search is kept outside the view in
 * TextSelection::last(), which init() resets before each test and each data row.
 */
#include "support/ModalScript.h"
#include "support/SandboxTest.h"
#include "text-editor/BaseFindDialog.h"
#include "widgets/dialogs/InformationDialog.h"
#include "widgets/views/ShownView.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

/// "path:column" of the current cell.
template <typename Model>
QString placeOf(const Shown<Model>& shown)
{
    const QModelIndex current = shown.view.currentIndex();
    // Column 1 of row a/1/x gives "a/1/x:1".
    return shown.model.get(current).path + ':' + QString::number(current.column());
}

} // namespace

class TreeViewFindTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void init() override
    {
        SandboxTest::init();
        TextSelection::last() = TextSelection();
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }

    void walksTheShownCells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("places");

        using enum TextSelection::Flag;
        // In the tree built below, "x" is found in the note "box", in the row a/1/x and its note
        // "X", and in the note "x.". The row b/x is passed over because b is collapsed. The fifth
        // place is the first one again, after the wrap.
        QTest::newRow("forward, wrapping") << "x" << int(NONE) << "a:1 a/1/x:0 a/1/x:1 c/2:1 a:1";
        QTest::newRow("backward, wrapping") << "x" << int(BACKWARD) << "c/2:1 a/1/x:1 a/1/x:0 a:1 c/2:1";
        QTest::newRow("case") << "X" << int(CASE_SENSITIVE) << "a/1/x:1 a/1/x:1";
        QTest::newRow("entire word is ignored") << "bo" << int(ENTIRE_WORD) << "a:1";
        // The search begins with the current cell instead of the one after it, so a repeated
        // search stays on its match.
        QTest::newRow("as typed") << "x" << int(NO_INCREMENT) << "a:1 a:1";
        QTest::newRow("pattern") << "^[bc]$" << int(REGEXP) << "b:0 c:0 b:0";
        // "z*" matches at the start of any text, so every cell with text is a hit; a/1 has no
        // note, and a/1:1 is left out.
        QTest::newRow("pattern skips empty cells") << "z*" << int(REGEXP) << "a:0 a:1 a/1:0 a/1/x:0";
        // Taken literally, the dot occurs only in the note "x.", which the second search finds
        // again after going round.
        QTest::newRow("text is no pattern") << "." << int(NONE) << "c/2:1 c/2:1";
    }

    void walksTheShownCells()
    {
        QFETCH(QString, text);
        QFETCH(int, flags);
        QFETCH(QString, places);
        Shown<NameTree> tree("a=box a/1 a/1/x=X b b/x c c/2=x.");
        tree.view.expandAll();
        tree.view.collapse(tree.row("b"));
        // Clears the current index too, so the first search starts at the top, or at the bottom
        // when it goes backward.
        tree.view.selectionModel()->clear();

        for (const QString& place : places.split(' ')) {
            tree.view.find(TextSelection(text, {}, TextSelection::Flags::fromInt(flags)));
            QCOMPARE(placeOf(tree), place);
            // A hit replaces the selection, so only the row just found is selected.
            QCOMPARE(tree.selected(), names(place.section(':', 0, 0)));
        }
    }

    void reportsWhatItCannotFind()
    {
        Shown<NameList> list("a=hidden b");
        list.view.setColumnHidden(1, true);
        QSignalSpy misses(&list.view, &TreeView::noMatchFound);

        list.view.find(TextSelection("hidden"));
        list.view.find(TextSelection(""));
        // The second search misses too, but does not replace the first as the last search.
        QCOMPARE(TextSelection::last().text(), "hidden");

        ModalScript script;
        // The unclosed bracket is no valid pattern, which find() reports in a dialog. The script
        // that accepts it must be in place before the call.
        script.then<InformationDialog>([](InformationDialog& dialog) { dialog.accept(); });
        list.view.find(TextSelection("(", {}, TextSelection::REGEXP));
        QVERIFY(script.isDone());

        list.model.clear();
        list.view.find(TextSelection("a", {}, TextSelection::BACKWARD));
        list.view.setModel(nullptr);
        list.view.find(TextSelection("a"));
        // One for each find() call above, including those on the cleared model and on a view
        // without a model.
        QCOMPARE(misses.size(), 5);
    }

    void proposesTheCurrentRowElseTheLastSearch()
    {
        Shown<NameList> list("a=note");
        list.view.selectionModel()->clear();
        TextSelection::last() = TextSelection("old", "new", TextSelection::CASE_SENSITIVE | TextSelection::REGEXP);
        // With no current row the last search is proposed, without its replacement text and its
        // REGEXP flag but with its case sensitivity.
        QCOMPARE(list.view.selection(), TextSelection("old", {}, TextSelection::CASE_SENSITIVE));

        list.view.setCurrentIndex(list.model.index(0, 1));
        QCOMPARE(list.view.selection().text(), "note");
        // The row has a note to propose in column 1; from column 2 the proposal is its path.
        list.view.setCurrentIndex(list.model.index(0, 2));
        QCOMPARE(list.view.selection().text(), "a");
    }

    void keysAndDialogDriveTheSearch()
    {
        Shown<NameList> list("ab b cab dab");
        list.view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list.view));
        list.select("ab");

        // Ctrl+H searches for the text of the current row, "ab": the row b lacks it and cab has
        // it. Ctrl+G repeats that search forward, and with Shift backward.
        QTest::keyClick(&list.view, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(placeOf(list), "cab:0");
        QTest::keyClick(&list.view, Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(placeOf(list), "dab:0");
        QTest::keyClick(&list.view, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(placeOf(list), "cab:0");

        list.view.setFindEnabled(false);
        QTest::keyClick(&list.view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!list.view.findChild<BaseFindDialog*>());

        list.view.setFindEnabled(true);
        QTest::keyClick(&list.view, Qt::Key_F, Qt::ControlModifier);
        auto* dialog = list.view.findChild<BaseFindDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), "Find in List");
        QCOMPARE(dialog->text(), "cab");
        // The typed letter replaces the proposed "cab" and searches at once; appended to it,
        // "cabd" would match no row.
        QTest::keyClicks(dialog->editor().lineEdit(), "d");
        QCOMPARE(placeOf(list), "dab:0");
    }
};

DRAVINOTE_TEST_MAIN(TreeViewFindTest)
#include "TreeViewFindTest.moc"
