/*
 * Exercises the help window from outside: a test installs pages in a HelpManager as a flat array
 * of strings, triggers the display action and examines the window through its child widgets.
 * openHelp() gives ownership of that window to the caller, so a test either keeps the unique_ptr
 * or releases it where the window is expected to delete itself. Link clicks come back through
 * noteOpened(), which collects the addresses in the fixture.
 */
#include "support/SandboxTest.h"
#include "widgets/help/HelpDialog.h"
#include "widgets/help/HelpManager.h"
#include "widgets/models/NameModels.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QPointer>
#include <QScopeGuard>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>

using Base::HelpDialog;
using Base::HelpItem;
using Base::HelpManager;

namespace {

// Titles and texts alternate. "Empty" has a text that is empty but not null and still counts as a
// page, while "Unpaired" is followed by a null string and does not: the list shown is "Start Empty
// Axes".
const QString Pages[] = {"Start", "<b>first</b> page", "Empty", "", "Axes", "second page", "Unpaired", QString()};
const QString MorePages[] = {"More", "third page", QString()};

/// Triggers the action, and gives the window that this opened.
std::unique_ptr<HelpDialog> openHelp(const HelpManager& manager)
{
    // Taken before the trigger, so that a help window already open is not mistaken for the new
    // one; one test keeps three open at once.
    const QWidgetList before = QApplication::topLevelWidgets();
    manager.displayAction().trigger();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<HelpDialog*>(window); dialog && !before.contains(window))
            return std::unique_ptr<HelpDialog>(dialog);
    }
    return nullptr;
}

QTreeView& listOf(const HelpDialog& dialog)
{
    return *dialog.findChild<QTreeView*>();
}

QString pageOf(const HelpDialog& dialog)
{
    return dialog.findChild<QTextEdit*>()->toPlainText();
}

} // namespace

class HelpTest : public SandboxTest
{
    Q_OBJECT

    QList<QUrl> opened_;

public slots:
    // QDesktopServices calls this by its name, so it must stay a slot that takes one QUrl. It is
    // not among the private slots because QtTest would run it as a test.
    void noteOpened(const QUrl& address) { opened_.append(address); }

private slots:
    void theWindowCanBeClosedUnderItsContextMenu()
    {
        HelpManager manager;
        manager.install(Pages);
        // Released because the window deletes itself when closed, and a unique_ptr would then
        // delete it a second time. The QPointer turns null at that moment, which is what the test
        // waits for.
        const QPointer<HelpDialog> dialog = openHelp(manager).release();

        // As a window manager does. The window is deleted while the menu's own event loop runs.
        QTimer::singleShot(0, dialog, &QWidget::close);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
        QApplication::sendEvent(dialog->findChild<QTextEdit*>()->viewport(), &event);
        QTRY_VERIFY(!dialog);
    }

    void eachWindowHasThePagesInstalledByThen()
    {
        HelpManager manager;
        manager.install(Pages);
        const auto first = openHelp(manager);
        // With false the pages go after those already installed, with true they take their place.
        // A window that is already open keeps its own list.
        manager.install(MorePages, false);
        manager.setWindowTitle("Guide");
        const auto second = openHelp(manager);
        manager.install(MorePages, true);
        const auto third = openHelp(manager);

        QCOMPARE(outline(*listOf(*first).model()), "Start Empty Axes");
        QCOMPARE(outline(*listOf(*second).model()), "Start Empty Axes More");
        QCOMPARE(outline(*listOf(*third).model()), "More");
        // The first window keeps the title it was opened with; the new one reaches only the action
        // and the windows opened later.
        QCOMPARE(first->windowTitle(), "Reference Manual");
        QCOMPARE(second->windowTitle(), "Guide");
        QCOMPARE(manager.displayAction().text(), "Guide");
    }

    void showsTheChosenPage()
    {
        HelpManager manager;
        manager.install(Pages);
        const auto dialog = openHelp(manager);
        QTreeView& list = listOf(*dialog);
        // The page is read as HTML, so the tags of "<b>first</b> page" are gone from the plain
        // text.
        QCOMPARE(pageOf(*dialog), "first page");
        QCOMPARE(list.selectionModel()->selectedRows(), QModelIndexList{list.model()->index(0, 0)});

        // Row 2 is "Axes", since the page without text takes row 1.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 0)).center());
        QCOMPARE(pageOf(*dialog), "second page");

        // The chosen page stays in view while it is among the new items, even when it moves, here
        // from row 2 to row 1. Once it has gone the first page is shown, and without pages the
        // viewer is emptied.
        dialog->setItems({HelpItem("New", "new page"), HelpItem("Axes", "second page")});
        QCOMPARE(pageOf(*dialog), "second page");
        dialog->setItems({HelpItem("New", "new page")});
        QCOMPARE(pageOf(*dialog), "new page");
        dialog->setItems({});
        QCOMPARE(pageOf(*dialog), "");
    }

    void aClickOnALinkOpensIt()
    {
        QDesktopServices::setUrlHandler("sample", this, "noteOpened");
        // The handler holds for the whole process and points to this fixture. The guard removes it
        // even when a failed comparison leaves the function early.
        const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("sample"); });
        const QString pages[] = {"Contact", R"(Write to <a href="sample:there">this address</a>.)", QString()};
        HelpManager manager;
        manager.install(pages);
        const auto dialog = openHelp(manager);
        QTextEdit& viewer = *dialog->findChild<QTextEdit*>();
        // The cursor that find() returns stands at the end of the match, so the point lies just
        // behind the text. For "this" that is still inside the link, which goes on to "address".
        const auto placeOf = [&](const QString& text) {
            return viewer.cursorRect(viewer.document()->find(text)).center();
        };

        QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, placeOf("Wr"));
        QTest::mouseClick(viewer.viewport(), Qt::LeftButton, {}, placeOf("this"));
        QCOMPARE(opened_, QList{QUrl("sample:there")});

        // A drag that starts in plain text and ends on the link selects text, so the release must
        // not open the address a second time.
        QTest::mousePress(viewer.viewport(), Qt::LeftButton, {}, placeOf("Wr"));
        QTest::mouseMove(viewer.viewport(), placeOf("addr"));
        QTest::mouseRelease(viewer.viewport(), Qt::LeftButton, {}, placeOf("addr"));
        QCOMPARE(opened_.size(), 1);
    }

    void pageFollowsTheApplicationFont()
    {
        HelpManager manager;
        const auto dialog = openHelp(manager);
        const auto restore = qScopeGuard([font = QApplication::font()] { QApplication::setFont(font); });
        QApplication::setFont(QFont("DejaVu Serif", 17));
        announceConfiguration();
        QCOMPARE(dialog->findChild<QTextEdit*>()->font().family(), "DejaVu Serif");
        QCOMPARE(dialog->findChild<QTextEdit*>()->font().pointSize(), 17);
    }

    void quitKeyClosesTheWindow()
    {
        HelpManager manager;
        // The search below takes direct children only, which leaves out shortcuts that belong to
        // widgets inside the window.
        const QPointer<HelpDialog> dialog = openHelp(manager).release();
        // The key differs between platforms, and some have none.
        emit dialog->findChild<QShortcut*>(QString(), Qt::FindDirectChildrenOnly)->activated();
        QTRY_VERIFY(!dialog);
    }
};

DRAVINOTE_TEST_MAIN(HelpTest)
#include "HelpTest.moc"
