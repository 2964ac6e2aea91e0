#include "foundation/XmlDocument.h"
#include "foundation/XmlFileRecord.h"
#include "foundation/XmlOption.h"
#include "foundation/XmlString.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"

#include <QRandomGenerator>

namespace {

QDomElement parsed(const QByteArray& bytes)
{
    static XmlDocument document;
    return document.setContent(bytes) ? document.documentElement() : QDomElement();
}

QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
}

} // namespace

class XmlTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void protectsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("markup") << "a<b&\""
                                << "aXML_LTbXML_ANDXML_QUOTE";
        QTest::newRow("letters") << "éÉ\t😀"
                                 << "XML_ECUTEÉXML_TAB😀";
        QTest::newRow("not a token") << "XML_FILE XML_CODE"
                                     << "XML_FILE XML_CODE";
        QTest::newRow("a token") << "XML_TAB.png"
                                 << "XML_CODE0058ML_TAB.png";
        QTest::newRow("control") << "a\x1b"
                                 << "aXML_CODE001B";
    }
    void protectsText()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(XmlString(text).protect(), written);
        QCOMPARE(XmlString(written).restore(), text);
    }

    void anyTextSurvivesAFile()
    {
        const QStringList pieces{"XML_",   "XML_NONE",    "LT",          "TAB",       "CODE", "00",  "58",
                                 "<",      "é",           " ",           "\r",        "\n",   "]]>", "\x01",
                                 QChar(0), QChar(0xfffe), QChar(0xffff), QChar(0xa0), "😀"};
        QRandomGenerator random(1);
        for (int run = 0; run < 3000; ++run) {
            QString text;
            for (int count = random.bounded(1, 7); count > 0; --count)
                text += pieces[random.bounded(pieces.size())];

            QDomDocument option;
            option.appendChild(XmlOption("NAME", text).DomElement(option));
            QCOMPARE(XmlOption(parsed(option.toByteArray())).text(), text);

            text += QChar(0xd800); // a path, unlike a setting, can hold half a surrogate pair
            QDomDocument record;
            record.appendChild(XmlFileRecord(FileRecord(text)).domElement(record));
            QCOMPARE(XmlFileRecord(parsed(record.toByteArray())).file(), File(text));
        }
    }

    void locatesErrors()
    {
        QFile file(makeFile("bad.xml", "<a>\n<b></a>"));
        XmlDocument document;
        QVERIFY(!document.setContent(&file));
        QCOMPARE(document.error().toString(),
                 file.fileName() + ": message: " + document.error().message() + " at line 2, column 7");
    }

    void limitsDepth()
    {
        const auto nested = [](int depth) {
            return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
        };
        XmlDocument document;
        QVERIFY(document.setContent(nested(256)));
        QVERIFY(!document.setContent(nested(257)));
        QVERIFY(!document.setContent(QString(nested(150'000))));

        // What only looks like the end of an element must not hide the depth.
        for (const QByteArray start : {"<a b='/>'>", "<a b='</'>", "<a>/>", "<a><!--</a>-->", "<a><?b </a>?>"})
            QVERIFY2(!document.setContent(start.repeated(257) + QByteArray("</a>").repeated(257)), start);
        const QString wide = QChar(QChar::ByteOrderMark) + QString(nested(257)).replace("<a>", "<a>\u2f3c");
        QVERIFY(!document.setContent(utf16(wide)));
    }

    void limitsAttributesOfElementsOnly_data()
    {
        const auto quoted = [](const QByteArray& mark, int count) {
            QByteArray words;
            for (int i = 0; i < count; ++i)
                words += mark + "w" + QByteArray::number(i) + mark + " ";
            return words;
        };
        const auto attributes = [](int count) {
            QByteArray list;
            for (int i = 0; i < count; ++i)
                list += " a" + QByteArray::number(i) + "='" + QByteArray::number(i) + "'";
            return list;
        };
        const QByteArray many = quoted("\"", 200) + quoted("'", 200);
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        QTest::newRow("comment") << "<a><!-- " + many + "--></a>" << true;
        QTest::newRow("comment with markup")
            << "<a><!-- <b x='y'> -> " + many + "--><c" + attributes(3) + "/></a>" << true;
        QTest::newRow("CDATA section") << "<a><![CDATA[ <b " + many + "]]></a>" << true;
        QTest::newRow("instruction") << "<?say " + many + "?><a/>" << true;
        QTest::newRow("text") << "<a>" + many + "</a>" << true;
        QTest::newRow("entity declarations") << "<!DOCTYPE a [ <!-- ] > --> <?x ]>?> <!ENTITY e \"]>\"> <!ENTITY f '" +
                                                    quoted("\"", 200) + "'> ]><a>&e;&f;</a>"
                                             << true;
        QTest::newRow("most attributes") << "<a" + attributes(128) + "/>" << true;
        QTest::newRow("one attribute too many") << "<a><b" + attributes(129) + "/></a>" << false;
        QTest::newRow("after a comment") << "<a><!-- '" + many + "' --><b" + attributes(129) + "/></a>" << false;
        QTest::newRow("after a cut comment") << "<a><!- -><b" + attributes(129) + "/></a>" << false;
        // In UTF-16, characters such as U+213C U+2D2D are the bytes of "<!--".
        const QString fakeComment = QString(QChar(0x213c)) + QChar(0x2d2d);
        const QString fakeEnd = QString(QChar(0x2d2d)) + QChar(0x3e3e);
        for (const int count : {128, 129})
            QTest::addRow("%d attributes in UTF-16", count)
                << utf16("<a>" + fakeComment + "<b" + attributes(count) + "/>" + fakeEnd + "</a>") << (count == 128);
        QTest::newRow("defaults of an attribute list")
            << "<!DOCTYPE a [<!ATTLIST a " + QByteArray(" x CDATA 'v'").repeated(129) + ">]><a/>" << false;
    }
    void limitsAttributesOfElementsOnly()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        XmlDocument document;
        QCOMPARE(document.setContent(text), parses);
        if (!parses)
            QCOMPARE(document.error().message(), "An element has too many attributes.");
    }

    void replacesOneChild_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("in place") << "<Resources><A>old</A><B/></Resources>"
                                  << "<Resources><A/><B/></Resources>";
        QTest::newRow("namesake deeper down") << "<Resources><B><A/></B></Resources>"
                                              << "<Resources><B><A/></B><A/></Resources>";
        QTest::newRow("foreign") << "<Other><B/></Other>"
                                 << "<Resources><A/></Resources>";
    }
    void replacesOneChild()
    {
        QFETCH(QString, before);
        XmlDocument document;
        QVERIFY(document.setContent(before));
        document.replaceChild(document.createElement("A"));
        QTEST(document.toString(-1), "after");
    }

    void rewritesAnotherEncodingAsUtf8()
    {
        XmlDocument document;
        QVERIFY(document.setContent(QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xc9</a>")));
        QCOMPARE(parsed(document.toByteArray()).text(), "É");
    }

    void readsAndWritesFileRecords()
    {
        OutputCapture output;
        const XmlFileRecord first(parsed("<record file='aXML_LT' time='4102444800' valid='no' flags='5' icon='XML_LT'>"
                                         "<property name='n' value='XML_GT' odd=''/><property name='empty' value=''/>"
                                         "<other/></record>"));
        QCOMPARE(output.finish(), "XmlFileRecord::XmlFileRecord - unrecognized attribute odd\n"
                                  "XmlFileRecord::XmlFileRecord - unrecognized child other\n");

        QDomDocument document;
        for (const XmlFileRecord& record : {first, XmlFileRecord(first.domElement(document))}) {
            QCOMPARE(record.file(), File("a<"));
            QCOMPARE(record.time(), 4102444800);
            QCOMPARE(record.flags(), 5u);
            QVERIFY(!record.isValid());
            QCOMPARE(record.properties().size(), 2);
            QCOMPARE(record.property("icon") + record.property("n"), "XML_LT>");
        }
    }
};

DRAVINOTE_TEST_MAIN(XmlTest)
#include "XmlTest.moc"
