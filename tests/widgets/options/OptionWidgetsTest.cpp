/*
 * Checks that option widgets carry settings between an Options store and the screen: read() fills
 * a widget from the store and write() puts what it shows back. SamplePage holds one widget of each
 * kind, and firstOptions() and secondOptions() give two stores that differ under every key, so a
 * test can read one, write over the other and compare whole stores. Change signals are counted on
 * the page, to which the widget list forwards them.
 */
#include "support/ModalScript.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"

#include "foundation/Debug.h"
#include "widgets/options/OptionBrowsedLineEditor.h"
#include "widgets/options/OptionCheckBox.h"
#include "widgets/options/OptionColorDisplay.h"
#include "widgets/options/OptionFontEditor.h"
#include "widgets/options/OptionLineEditor.h"
#include "widgets/options/OptionSpinBox.h"
#include "widgets/options/OptionWidgetList.h"

#include <QFontDialog>
#include <QSignalSpy>
#include <QToolButton>

/// One option widget of each kind.
class SamplePage : public QWidget, public OptionWidgetList
{
    Q_OBJECT

public:
    SamplePage() : OptionWidgetList(this)
    {
        // Registration waits for the constructor body, since the members are constructed after
        // both base classes.
        for (OptionWidget* widget : QList<OptionWidget*>{&flag, &number, &text, &path, &color, &font})
            addOptionWidget(widget);
    }

    // These members are destroyed before the QWidget base, so each has left the page's child list
    // by the time that base deletes its remaining children.
    OptionCheckBox flag{"Flag", this, "FLAG"};
    OptionSpinBox number{this, "NUMBER"};
    OptionLineEditor text{this, "TEXT"};
    OptionBrowsedLineEditor path{this, "PATH"};
    OptionColorDisplay color{this, "COLOR"};
    OptionFontEditor font{this, "FONT"};
    int debugged = 0;

public slots:
    // Expected to rise with a user's click and to stay at 0 when read() alone changes the widgets.
    void debugModification() { ++debugged; }

signals:
    void modified();
};

namespace {

Options sampleOptions(const char* flag, const char* number, const char* text, const char* color, const char* font)
{
    Options options;
    options.setRaw("FLAG", flag);
    options.setRaw("NUMBER", number);
    options.setRaw("TEXT", text);
    // Takes the same string as TEXT, so the space and the non-ASCII letter go through both
    // editors.
    options.setRaw("PATH", text);
    options.setRaw("COLOR", color);
    options.setRaw("FONT", font);
    return options;
}

Options firstOptions()
{
    return sampleOptions("1", "5", "/home/zoé/two words", "#aaaaaa", "Sans");
}

Options secondOptions()
{
    // Colour and font are also spelled in another form than in the first set: four numbers against
    // hex digits, and a family with a size against a bare family.
    return sampleOptions("0", "7", "other", "1,2,3,255", "Serif,14");
}

} // namespace

class OptionWidgetsTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void untouchedWidgetsChangeNoSetting()
    {
        SamplePage page;
        Options options = firstOptions();
        page.read(options);
        page.write(options);
        QVERIFY(options == firstOptions());
        // The comparison of stores would also pass if read() and write() did nothing, so the shown
        // text is checked as well.
        QCOMPARE(page.text.text(), "/home/zoé/two words");
    }

    void writeStoresWhatIsShownButNoDefault()
    {
        SamplePage page;
        page.read(secondOptions());
        Options options = firstOptions();
        page.write(options);
        QVERIFY(options == secondOptions());
        // Only the value may be set; a default written along with it would show up here.
        for (const Option& option : options.options())
            QVERIFY(option.defaultRaw().isEmpty());
    }

    void onlyLaterReadsReportChanges()
    {
        SamplePage page;
        QSignalSpy modified(&page, &SamplePage::modified);
        // The first read fills fresh widgets and the second brings the same values, so neither
        // counts as a change.
        page.read(firstOptions());
        page.read(firstOptions());
        QCOMPARE(modified.count(), 0);

        // All but the font editor, which reports only the user's choice.
        page.read(secondOptions());
        QCOMPARE(modified.count(), 5);
        QCOMPARE(page.debugged, 0);
    }

    void widgetAddedLaterIsForwardedOnce()
    {
        SamplePage page;
        page.read(firstOptions());
        page.clearOptionWidgets();
        OptionCheckBox late("Late", nullptr, "FLAG");
        // Tracing is on only while the widget is added, so the captured text holds the lines of
        // this one call.
        const QString trace = outputOf([&] {
            Debug::setLevel(1);
            page.addOptionWidget(&late);
            Debug::setLevel(0);
        });
        QCOMPARE(trace, "OptionWidgetList::addOptionWidget - buddy: OptionCheckBox\n");

        QSignalSpy modified(&page, &SamplePage::modified);
        // The cleared list holds only the late checkbox, and this is its first read, which reports
        // nothing. The single signal therefore comes from the click; a second connection would
        // make it 2.
        page.read(secondOptions());
        late.click();
        QCOMPARE(modified.count(), 1);
        QCOMPARE(page.debugged, 1);
    }

    void spinBoxRoundsAndClamps_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("written");
        QTest::newRow("up") << "2.6"
                            << "3";
        QTest::newRow("down") << "2.4"
                              << "2";
        QTest::newRow("not a number") << "many"
                                      << "1";
        // Qt turns a double into text with six significant digits by default, which would store
        // 1.23457e+06 here.
        QTest::newRow("seven digits") << "1234567"
                                      << "1234567";
        QTest::newRow("beyond int") << "1e300"
                                    << "2000000";
    }

    void spinBoxRoundsAndClamps()
    {
        QFETCH(QString, stored);
        QFETCH(QString, written);
        Options options;
        options.setRaw("NUMBER", stored);
        OptionSpinBox box(nullptr, "NUMBER");
        // The limits are set before read(), so that the stored value meets them: "many" ends at
        // the minimum 1 and 1e300 at the maximum 2000000.
        box.setMinimum(1);
        box.setMaximum(2'000'000);
        box.read(options);
        box.write(options);
        QCOMPARE(options.text("NUMBER"), written);
    }

    void colorEditorWithoutAColorLeavesTheSetting()
    {
        SamplePage page;
        Options options = firstOptions();
        page.read(options);
        // Neither text makes a colour, "#12" having too few digits, so write() has to keep the
        // stored one.
        for (const char* text : {"", "#12"}) {
            page.color.editor().setText(text);
            page.write(options);
            QCOMPARE(options.text("COLOR"), "#aaaaaa");
        }
    }

    void chosenFontIsReportedAndStored()
    {
        SamplePage page;
        Options options = firstOptions();
        page.read(options);
        QSignalSpy modified(&page, &SamplePage::modified);
        for (const auto answer : {QDialog::Rejected, QDialog::Accepted}) {
            ModalScript script;
            script.then<QFontDialog>([=](QFontDialog& dialog) {
                dialog.setCurrentFont(QFont("DejaVu Serif", 20));
                // done() is protected in QFontDialog but public in QDialog. The call is virtual,
                // so the font dialog's own version still runs and takes over the chosen font.
                static_cast<QDialog&>(dialog).done(answer);
            });
            page.font.findChild<QToolButton*>()->click();
        }
        // The rejected round adds nothing; the one signal belongs to the accepted round.
        QCOMPARE(modified.count(), 1);

        page.write(options);
        QVERIFY2(options.text("FONT").startsWith("DejaVu Serif,20,"), options.raw("FONT").constData());
    }
};

DRAVINOTE_TEST_MAIN(OptionWidgetsTest)
#include "OptionWidgetsTest.moc"
