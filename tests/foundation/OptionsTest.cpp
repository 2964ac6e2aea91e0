/*
 * Checks how option values pass through their text form, how a set of options orders several
 * values under one name, and what it reports and prints. The tests build their own Options, except
 * the one on defaults, which changes the shared object behind XmlOptions::get(). Lists are
 * compared through one helper that shows order and current value in a single string.
 */
#include "foundation/XmlOptions.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"

namespace {

/// The values in order, the current one marked with a star.
QString listed(const Options& options, const QString& name)
{
    QStringList texts;
    for (const Option& value : options.specialOptions(name))
        texts << value.text() + (value.isCurrent() ? "*" : "");
    return texts.join(' ');
}

} // namespace

class OptionsTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void convertsValues()
    {
        QCOMPARE(Option().set(0.2).raw(), "0.2");
        QCOMPARE(Option().set(1.0).raw(), "1");
        QCOMPARE(Option().set(true).raw(), "1");
        QCOMPARE(Option().set(Qt::DescendingOrder).raw(), "1");
        QCOMPARE(Option().set(QColor("#fffdd4")).raw(), "255,253,212,255");

        // Numbers are read past leading blanks and with a hexadecimal prefix, and text that is no
        // number gives zero instead of an error. A bool is read as a number too, which is why
        // "true" is false and "2" is true.
        QCOMPARE(Option(" 0x10").get<int>(), 16);
        QCOMPARE(Option("many").get<int>(), 0);
        QCOMPARE(Option("nan").get<double>(), 0.0);
        QCOMPARE(Option("true").get<bool>(), false);
        QCOMPARE(Option("2").get<bool>(), true);
        // Reading a QString takes one word: the leading blank is skipped and reading stops at the
        // next one.
        QCOMPARE(Option(QString(" été 漢")).get<QString>(), "été");
    }

    void readsColours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("opaque") << "10,20,30" << QColor(10, 20, 30);
        QTest::newRow("alpha") << "10,20,30,40,50" << QColor(10, 20, 30, 40);
        QTest::newRow("gap") << "10,,30" << QColor(10, 0, 30);
        // Components are clamped to 0..255 one by one, so -1 becomes 0 and 300 becomes 255, while
        // two components are too few and give an invalid colour.
        QTest::newRow("out of range") << "-1,300,0" << QColor(0, 255, 0);
        QTest::newRow("name") << "#ff0000" << QColor(Qt::red);
        QTest::newRow("too few") << "10,20" << QColor();
    }
    void readsColours()
    {
        QFETCH(QString, text);
        QTEST(Option(text).get<QColor>(), "color");
    }

    void keepsTheCurrentValueFirst()
    {
        Options options;
        // The name must be announced before values are added, or add() reports an invalid option.
        options.keep("LIST");
        QVERIFY(options.add("LIST", "a"));
        QVERIFY(options.add("LIST", "c"));
        QVERIFY(!options.add("LIST", "c"));
        QCOMPARE(listed(options, "LIST"), "a* c");
        QVERIFY(options.add("LIST", Option("b").setCurrent(true)));
        QCOMPARE(listed(options, "LIST"), "b* a c");
        // "c" is already in the list, but being current it moves to the front instead of being
        // refused like the plain duplicate above. The star leaves "b", so one value stays current.
        QVERIFY(options.add("LIST", Option("c").setCurrent(true)));
        QCOMPARE(listed(options, "LIST"), "c* b a");
    }

    void restoresDefaults()
    {
        Options& options = XmlOptions::get();
        options.set(Setting::TAB_SIZE, 8);
        options.set(Setting::LIST_ICON_SIZE, Option("99"));
        options.add(Setting::PIXMAP_PATH, Option("/mine").setCurrent(true));
        options.restoreDefaults();

        QCOMPARE(options.get<int>(Setting::TAB_SIZE), 2);
        QCOMPARE(options.get<int>(Setting::LIST_ICON_SIZE), 99); // replaced whole, so it has no default
        QCOMPARE(listed(options, Setting::PIXMAP_PATH), ":/icons/32x32* :/icons/48x48 :/icons/64x64 :/icons/128x128");
    }

    void reportsUnknownNames()
    {
        Options options;
        QCOMPARE(outputOf([&] {
                     options.get<int>("A");
                     options.add("B", "b");
                 }),
                 "Options::_find - invalid option: A\nOptions::add - invalid option: B\n");
        // A failed lookup or add must leave no entry behind.
        QVERIFY(options == Options());
    }

    void prints()
    {
        Options options;
        options.set("B", 0);
        // An empty value prints as "not set", and the names come out sorted although "B" was set
        // first. The value with Option::None is left out of the printout.
        options.setRaw("A", "");
        options.keep("LIST");
        options.add("LIST", "x");
        options.add("LIST", Option("hidden", Option::None));

        QString text;
        QTextStream stream(&text);
        stream << options;
        QCOMPARE(text, "  A:not set (0b10)\n  B:0 (0b10)\n  LIST:x (0b11)\n\n");
    }
};

DRAVINOTE_TEST_MAIN(OptionsTest)
#include "OptionsTest.moc"
