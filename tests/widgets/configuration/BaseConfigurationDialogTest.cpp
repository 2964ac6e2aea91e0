/*
 * Operates the configuration dialog through its visible buttons and editors and checks the pages
 * it builds and where a changed value ends up. A value can live in three places: the editor in the
 * dialog, the store behind XmlOptions::get(), and the file. Apply carries edits to the store, Ok
 * also brings the file up to date, and Cancel takes back what was applied. The tab size, 2 by
 * default, serves as the sample value in most of these tests.
 */
#include "widgets/configuration/BaseConfigurationDialog.h"

#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "support/FullDisk.h"
#include "support/ModalScript.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"
#include "support/SettingControls.h"
#include "widgets/configuration/IconThemeDialog.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/dialogs/WarningDialog.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/options/OptionCheckBox.h"
#include "widgets/options/OptionColorDisplay.h"
#include "widgets/options/OptionFontEditor.h"
#include "widgets/options/OptionLineEditor.h"
#include "widgets/options/OptionListBox.h"
#include "widgets/options/OptionModel.h"
#include "widgets/options/OptionSpinBox.h"
#include "widgets/views/SimpleListView.h"

#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>

using namespace SettingControls;

namespace {

/// Every page of the library.
struct Dialog : BaseConfigurationDialog
{
    // The dialog is shown at once, since tests check visibility and send keys to it.
    Dialog() : BaseConfigurationDialog(nullptr, Base | List | TextEdit | Animations) { show(); }

    void click(const QString& text) const { button(*this, text).click(); }
    bool offersApply() const
    {
        const bool enabled = button(*this, "Apply").isEnabled();
        // Calls qVerify() directly because QVERIFY contains a plain return, which does not compile
        // in a function returning bool. A mismatch is recorded as a failure, and the function
        // still returns the state of Apply.
        QTest::qVerify(button(*this, "Reset").isEnabled() == enabled, "Reset follows Apply", "", __FILE__, __LINE__);
        return enabled;
    }
    OptionSpinBox& tabSize() const { return editorOf<OptionSpinBox>(*this, Setting::TAB_SIZE); }

    // Initialized after the base class is complete and before show(), so it counts every signal
    // from then on.
    QSignalSpy changes{this, &BaseConfigurationDialog::configurationChanged};
};

QStringList pageTitles(const QDialog& dialog)
{
    return columnTexts(*dialog.findChild<SimpleListView*>()->model(), 0);
}

QStringList groupTitles(const QWidget& widget)
{
    // The search is recursive, so passing a whole dialog collects the groups of all its pages,
    // hidden ones included.
    QStringList titles;
    for (const QGroupBox* group : widget.findChildren<QGroupBox*>())
        titles.append(group->title());
    return titles;
}

int tabSizeInStore()
{
    return XmlOptions::get().get<int>(Setting::TAB_SIZE);
}

} // namespace

class BaseConfigurationDialogTest : public SandboxTest
{
    Q_OBJECT

    static int tabSizeAtNextStart()
    {
        // Reads the file as a fresh start would, into an Options object of its own. The store
        // cannot hide what is missing from the file.
        QDomDocument document;
        document.setContent(contentOf(XmlOptions::file()));
        Options options;
        // Defaults go in first and the file's values on top, so a tab size the file does not
        // mention comes out as 2.
        options.installDefaultOptions();
        XmlOptions::read(document, options);
        return options.get<int>(Setting::TAB_SIZE);
    }

private slots:
    void theListChoosesThePage()
    {
        TabbedDialog dialog;
        QWidget* first = dialog.addPage("Same");
        // Both pages have the same title, so the list has to choose by row and not by name.
        QWidget* second = dialog.addPage("Same", "Longer title", true);
        dialog.addPage("Another");
        dialog.show();
        QCOMPARE(pageTitles(dialog), QStringList({"Same", "Same", "Another"}));

        const auto heading = [&] {
            return dialog.findChild<QStackedWidget*>()->currentWidget()->findChild<QLabel*>()->text();
        };
        QVERIFY(first->isVisible() && !second->isVisible());
        // A page without a heading of its own uses its title.
        QCOMPARE(heading(), "Same");

        QTest::keyClick(dialog.findChild<SimpleListView*>(), Qt::Key_Down);
        QVERIFY(!first->isVisible() && second->isVisible());
        QCOMPARE(heading(), "Longer title");
        // The page added with true gets more height than the first. The layout may need the event
        // loop for that, hence the retry.
        QTRY_VERIFY(second->height() > first->height());
    }

    void anIconShowsInTheListAndBesideTheHeading()
    {
        TabbedDialog dialog;
        QWidget* plain = dialog.addPage("Plain");
        QWidget* decorated = dialog.addPage(IconEngine::get(IconNames::SystemRun), "Decorated");
        const QAbstractItemModel& pages = *dialog.findChild<SimpleListView*>()->model();
        // A page without an icon gives no decoration at all, rather than an empty icon.
        QVERIFY(!pages.index(0, 0).data(Qt::DecorationRole).isValid());
        QVERIFY(!pages.index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

        // The heading is above the page's scroll area.
        const auto headingLabels = [](QWidget* content) {
            // Climbs from the content to its scroll area. Nothing else ends the loop, so the
            // widget must come from a page that has one. Looking at direct children then leaves
            // out labels inside the content.
            while (!qobject_cast<QScrollArea*>(content))
                content = content->parentWidget();
            return content->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        };
        QCOMPARE(headingLabels(plain).size(), 1);
        const QList<QLabel*> labels = headingLabels(decorated);
        QCOMPARE(labels.size(), 2);
        // The size is in logical pixels, so the result does not depend on the screen's scale
        // factor.
        QCOMPARE(labels.last()->pixmap().deviceIndependentSize(), QSizeF(22, 22));
    }

    void theLibrarysGroupsGoToAPageOrAParent()
    {
        // Base and List share the "General" page, while Animations gets a page without a group
        // box.
        BaseConfigurationDialog usual(nullptr, Dialog::Base | Dialog::List | Dialog::Animations);
        QCOMPARE(pageTitles(usual), QStringList({"General", "Animations"}));
        QCOMPARE(groupTitles(usual), QStringList({"General", "Fonts", "Lists"}));

        BaseConfigurationDialog custom(nullptr);
        QWidget* own = custom.addPage("Own");
        // With no groups requested, nothing is created and the result is null.
        QCOMPARE(custom.baseConfiguration(own, Dialog::None), nullptr);
        QCOMPARE(custom.animationConfiguration(own)->parentWidget(), own);
        // Without a parent, each of these calls adds a page of its own; with one, as above, the
        // group goes into the given widget.
        custom.listConfiguration();
        custom.textEditConfiguration(nullptr, Dialog::TextEditMargins | Dialog::TabEmulation);
        QCOMPARE(pageTitles(custom), QStringList({"Own", "Lists", "Text Edition"}));
        QCOMPARE(groupTitles(*own), QStringList{"Animations"});
        QCOMPARE(groupTitles(custom).size(), 3);
    }

    void switchesEnableWhatDependsOnThem()
    {
        // Set before the dialog is built, so that the dependent editor starts out disabled.
        XmlOptions::get().set(Setting::SMOOTH_TRANSITION_ENABLED, false);
        Dialog dialog;
        const auto& font = editorOf<OptionFontEditor>(dialog, Setting::FONT_NAME);
        const auto& transition = editorOf<OptionSpinBox>(dialog, Setting::SMOOTH_TRANSITION_DURATION);
        QVERIFY(!font.isEnabled() && !transition.isEnabled());
        QVERIFY(editorOf<OptionSpinBox>(dialog, Setting::SMOOTH_SCROLLING_DURATION).isEnabled());

        // The system font is in use at first, so this click switches it off and frees the font
        // editor. The next click switches transitions on.
        dialog.click("Use system font");
        dialog.click("Smooth transitions");
        QVERIFY(font.isEnabled() && transition.isEnabled());
    }

    void verbosityIsSilentAtZeroAndAtMostFive()
    {
        Dialog dialog;
        auto& verbosity = *editorOf<OptionSpinBox>(dialog, Setting::DEBUG_LEVEL).findChild<QSpinBox*>();
        // At zero the spin box shows a word instead of the number.
        QCOMPARE(verbosity.text(), " Silent");
        verbosity.setValue(9);
        QCOMPARE(verbosity.value(), 5);
    }

    void alternateColorsNeedAPaletteThatHasThem()
    {
        const QPalette original = QApplication::palette();
        for (const bool same : {false, true}) {
            QPalette palette = original;
            // The check box is useful only if the alternate colour differs from the base colour,
            // so it must be disabled in the second round, where both are equal.
            palette.setColor(QPalette::AlternateBase, same ? palette.color(QPalette::Base) : QColor(Qt::yellow));
            // The palette has to be in place before the dialog is created. It belongs to the whole
            // application, so the original is put back after the loop.
            QApplication::setPalette(palette);
            const Dialog dialog;
            QCOMPARE(button(dialog, "Use alternate color for items in list").isEnabled(), !same);
        }
        QApplication::setPalette(original);
    }

    void applyAndResetAreOfferedWhileSomethingDiffers()
    {
        Dialog dialog;
        QVERIFY(!dialog.offersApply());
        dialog.click("Show line numbers");
        QVERIFY(dialog.offersApply());
        // The second click restores the stored value. Apply depends on a real difference, not on
        // whether something was touched.
        dialog.click("Show line numbers");
        QVERIFY(!dialog.offersApply());

        // An emptied colour field does not count as a change.
        editorOf<OptionColorDisplay>(dialog, Setting::MARGIN_FOREGROUND).editor().clear();
        QVERIFY(!dialog.offersApply());
    }

    void applyChangesTheStoreAndOkTheFile()
    {
        Dialog dialog;
        int seenByReceiver = 0;
        // Records the store at the moment of the signal: a receiver of apply() must already find
        // the new value there.
        connect(&dialog, &Dialog::apply, this, [&] { seenByReceiver = tabSizeInStore(); });
        dialog.tabSize().setValue(7);
        QCOMPARE(tabSizeInStore(), 2);

        dialog.click("Apply");
        QCOMPARE(seenByReceiver, 7);
        QVERIFY(!dialog.offersApply());
        // Apply alone does not create the file.
        QVERIFY(!XmlOptions::file().exists());

        dialog.click("Ok");
        QCOMPARE(dialog.result(), QDialog::Accepted);
        // The one signal belongs to Apply. Ok found nothing left to change, but it still wrote the
        // file.
        QCOMPARE(dialog.changes.size(), 1);
        QCOMPARE(tabSizeAtNextStart(), 7);
    }

    void okWithoutChangesWritesOnlyWhatTheFileLacks()
    {
        XmlOptions::get().set(Setting::TAB_SIZE, 3);
        QVERIFY(bool(XmlOptions::write()));
        const QByteArray written = contentOf(XmlOptions::file());
        {
            Dialog dialog;
            dialog.click("Ok");
            QVERIFY(dialog.changes.isEmpty());
            // Store and file agree, so Ok leaves the file as it was, byte for byte.
            QCOMPARE(contentOf(XmlOptions::file()), written);
        }

        // Now the store holds 4 and the file 3. The dialog sees no change and sends no signal, yet
        // Ok has to write.
        XmlOptions::get().set(Setting::TAB_SIZE, 4);
        Dialog dialog;
        dialog.click("Ok");
        QVERIFY(dialog.changes.isEmpty());
        QCOMPARE(tabSizeAtNextStart(), 4);
    }

    void okTellsWhenTheFileCannotBeWritten()
    {
        Dialog dialog;
        dialog.tabSize().setValue(7);
        QString message;
        ModalScript script;
        // Queued before the click, because the warning is modal and click() does not return until
        // it is closed.
        script.then<WarningDialog>([&](WarningDialog& warning) { message = warning.text(); });
        {
            // The disk is full just for the click; the block ends before the results are checked.
            const FullDisk fullDisk;
            dialog.click("Ok");
        }
        QVERIFY2(message.contains(XmlOptions::file()) && !message.endsWith('\n'), qPrintable(message));
        // A failed write does not take the value back out of the store.
        QCOMPARE(tabSizeInStore(), 7);
    }

    void cancelTakesBackWhatWasApplied()
    {
        XmlOptions::get().set(Setting::TAB_SIZE, 4);
        Dialog dialog;
        dialog.tabSize().setValue(7);
        dialog.click("Apply");
        dialog.click("Cancel");
        QVERIFY(!dialog.isVisible());
        // One signal for Apply and one for taking it back.
        QCOMPARE(dialog.changes.size(), 2);
        QCOMPARE(tabSizeInStore(), 4);
        // The default is 2, so reading 4 shows that Cancel also wrote the restored value to the
        // file.
        QCOMPARE(tabSizeAtNextStart(), 4);
    }

    void resetAndAPlainCancelTouchNothing()
    {
        // A copy of all options, so the comparison below would notice a change to any of them.
        const Options before = XmlOptions::get();
        Dialog dialog;
        dialog.tabSize().setValue(7);
        dialog.click("Reset");
        QCOMPARE(dialog.tabSize().value(), 2);
        QVERIFY(!dialog.offersApply());

        dialog.tabSize().setValue(8);
        dialog.click("Cancel");
        QVERIFY(XmlOptions::get() == before);
        QVERIFY(dialog.changes.isEmpty());
        QVERIFY(!XmlOptions::file().exists());
    }

    void escapeCancelsButTheCloseKeyKeepsWhatWasApplied()
    {
        // The order matters: Escape leaves the store at 2, which the second round needs so that 7
        // is a change again. Closing first would leave 7 behind.
        for (const auto& [keys, expected] : {std::pair{QKeySequence(Qt::Key_Escape), 2}, {QKeySequence::Close, 7}}) {
            Dialog dialog;
            dialog.activateWindow();
            // The keys go through the window's key handling, so the dialog has to be active before
            // they are sent.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            dialog.tabSize().setValue(7);
            dialog.click("Apply");
            QTest::keySequence(&dialog, keys);
            QTRY_VERIFY(!dialog.isVisible());
            QCOMPARE(tabSizeInStore(), expected);
        }
    }

    void defaultsAsksAndCanBeCancelled()
    {
        XmlOptions::get().set(Setting::TAB_SIZE, 4);
        // Makes the current RC_FILE its own default, so that restoring the defaults leaves it
        // alone.
        XmlOptions::get().option(Setting::RC_FILE).setCurrentAsDefault();
        Dialog dialog;
        ModalScript script;
        // The handler checks the text and presses no button. The tab size staying at 4 shows that
        // this counts as a refusal.
        script.then<QuestionDialog>([](QuestionDialog& question) {
            QCOMPARE(question.text(), "Restore all options to their default values ?");
        });
        dialog.click("Defaults");
        QCOMPARE(tabSizeInStore(), 4);

        // An option without a default is listed in the question and keeps its value of 9 when the
        // others are restored.
        XmlOptions::get().set("NO_DEFAULT", 9);
        script.then<QDialog>([](QDialog& question) {
            QVERIFY(columnTexts(*question.findChild<OptionModel*>(), OptionModel::NameColumn).contains("NO_DEFAULT"));
            button(question, "Ok").click();
        });
        dialog.click("Defaults");
        QCOMPARE(tabSizeInStore(), 2);
        QCOMPARE(dialog.tabSize().value(), 2);
        QCOMPARE(XmlOptions::get().get<int>("NO_DEFAULT"), 9);
        QCOMPARE(dialog.changes.size(), 1);
        // Defaults changes the store but not the file, and Cancel can still take it back.
        QVERIFY(!XmlOptions::file().exists());

        dialog.click("Cancel");
        QCOMPARE(tabSizeInStore(), 4);
    }

    void theIconThemeWaitsForApply()
    {
        Dialog dialog;
        ModalScript script;
        script.then<IconThemeDialog>([](IconThemeDialog& theme) {
            auto& name = editorOf<OptionLineEditor>(theme, Setting::ICON_THEME);
            // The name can be edited only after the check box has been switched on.
            QVERIFY(!name.isEnabled());
            button(theme, "Use custom icon theme").click();
            QTest::keyClicks(&name, " two");
            button(theme, "Close").click();
        });
        dialog.click("Edit Icon Theme");
        // Closing the theme dialog hands the text to the configuration dialog; the store keeps
        // "oxygen" until Apply.
        QCOMPARE(XmlOptions::get().text(Setting::ICON_THEME), "oxygen");
        dialog.click("Apply");
        QCOMPARE(XmlOptions::get().text(Setting::ICON_THEME), "oxygen two");
    }

    void thePixmapPathKeepsItsEditsUntilReset()
    {
        Dialog dialog;
        ModalScript script;
        // Queues the handler first and then opens the modal editor, which runs it. The row count
        // tells which edits the dialog still remembers from earlier openings.
        const auto open = [&](int expectedRows, bool removeOne) {
            script.then<QDialog>([=](QDialog& editor) {
                auto* list = editor.findChild<TreeView*>();
                QCOMPARE(list->model()->rowCount(), expectedRows);
                // Remove works on the current row, so one has to be chosen first.
                list->setCurrentIndex(list->model()->index(0, OptionModel::ValueColumn));
                if (removeOne)
                    button(editor, "Remove").click();
            });
            dialog.click("Edit Pixmap Path");
        };

        open(4, false);
        QVERIFY(!dialog.offersApply());
        // The row removed here is still gone at the next opening, which finds 3. Reset brings it
        // back, so the opening after that starts with 4 again.
        open(4, true);
        open(3, false);
        dialog.click("Reset");
        QVERIFY(!dialog.offersApply());
        open(4, true);
        dialog.click("Apply");
        QCOMPARE(XmlOptions::get().specialOptions(Setting::PIXMAP_PATH).size(), 3);
    }

    void tracesNameTheWidgetAndTheDifference()
    {
        const QString traces = outputOf([] {
            Debug::setLevel(1);
            // The temporary dialog is destroyed at the end of this statement, while tracing is
            // still on. The level returns to 0 afterwards so that later tests stay quiet.
            Dialog().click("Show line numbers");
            Debug::setLevel(0);
        });
        QVERIFY(traces.contains("BaseConfigurationDialog::debugModification - sender: OptionCheckBox\n"));
        QCOMPARE(traces.count("_findModification - option SHOW_LINE_NUMBERS does not match.\n"), 2);
        QVERIFY(traces.contains("_findModification - first: 1 (0b10) second: 0 (0b10)\n"));
    }
};

DRAVINOTE_TEST_MAIN(BaseConfigurationDialogTest)
#include "BaseConfigurationDialogTest.moc"
