/*
 * Checks how the program reads and writes XML: words that stand for special characters, output
 * that matches Qt's byte for byte, and documents that must be refused. Qt's own QDomDocument
 * serves as the reference for writing and for decoding, so those tests follow Qt's behaviour
 * instead of fixed output. The tests of limits put rows on both sides of a bound and mostly
 * compare the error message too, so a document refused for another reason fails them. Options and
 * file records are written to bytes and read back through the same helpers. The only state that
 * tests share is the document inside the parsing helper.
 */
#include "foundation/XmlBytes.h"
#include "foundation/XmlDocument.h"
#include "foundation/XmlFileRecord.h"
#include "foundation/XmlOption.h"
#include "foundation/XmlString.h"
#include "support/OutputCapture.h"
#include "support/SandboxTest.h"

#include <QRandomGenerator>

namespace {

// Returns the root element, or a null element when the document is refused. The document is static
// so that it is still there after the return; the next call loads other content into it, so use a
// result before calling again.
QDomElement parsed(const QByteArray& bytes)
{
    static XmlDocument document;
    return document.setContent(bytes) ? document.documentElement() : QDomElement();
}

// Gives the code units in the byte order of the machine and adds no byte order mark; a caller that
// wants one puts it in the text. The size is two bytes per unit, so an emoji, which is a surrogate
// pair, takes four.
QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
}

// Encodes by name. Names beyond Qt's built-in encodings, such as IBM037 or ISO-2022-JP, work only
// where Qt is built with ICU.
QByteArray encoded(const char* encoding, const QString& text)
{
    return QStringEncoder(encoding).encode(text);
}

// attributes(2) gives " a0='0' a1='1'". The leading space lets the list follow a tag name
// directly, and the numbered names keep the element well formed, as a repeated attribute would be
// an error of its own.
QByteArray attributes(int count, const QByteArray& quote = "'")
{
    QByteArray list;
    for (int i = 0; i < count; ++i)
        list += " a" + QByteArray::number(i) + "=" + quote + QByteArray::number(i) + quote;
    return list;
}

/// Declarations of attributes with defaults, as many at once as `together` says.
QByteArray declaredDefaults(const QByteArray& element, int count, int together)
{
    QByteArray declarations;
    // declaredDefaults("a", 5, 2) gives three declarations, for a0 and a1, for a2 and a3, and for
    // a4 alone, where std::min cuts the last group short. `together` has to be positive, or the
    // loop does not advance.
    for (int i = 0; i < count; i += together) {
        declarations += "<!ATTLIST " + element;
        for (int j = i; j < std::min(count, i + together); ++j)
            declarations += " a" + QByteArray::number(j) + " CDATA 'v'";
        declarations += ">";
    }
    return declarations;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills a table first,
// and the slot of the same name without that ending then runs once per row, so the two names and
// the column names have to stay in step.
class XmlTest : public SandboxTest
{
    Q_OBJECT

private slots:
    // The test reads these pairs in both directions, so a row belongs here only if its written
    // form is exactly what protecting gives. Forms that can only be read go to restoresText_data.
    void protectsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("markup") << "a<b&\""
                                << "aXML_LTbXML_ANDXML_QUOTE";
        // The lower-case letter has a word and the capital has none, so É stays as it is, and so
        // does the emoji.
        QTest::newRow("letters") << "éÉ\t😀"
                                 << "XML_ECUTEÉXML_TAB😀";
        // XML_CODE is a word only with four hexadecimal digits after it, so here it needs no
        // protection.
        QTest::newRow("not a token") << "XML_FILE XML_CODE"
                                     << "XML_FILE XML_CODE";
        // Left alone, this file name would come back with a tab in it. Writing its X as a code,
        // 0058 being the number of that letter, breaks the word up, and restoring the code gives
        // the name back.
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

    void restoresText_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("empty word") << "aXML_NONEb"
                                    << "ab";
        // Taking XML_NONE out of the middle leaves XML_LT, which must still be read as a word. The
        // empty word therefore has to go before the other words are looked for.
        QTest::newRow("a word made by the empty word") << "XML_XML_NONELT"
                                                       << "<";
        // Removing the inner XML_NONE joins the rest into another one, which stays: the empty word
        // is removed in one pass and not until none is left.
        QTest::newRow("the empty word made by itself") << "XML_XML_NONENONE"
                                                       << "XML_NONE";
        QTest::newRow("a code made by the empty word") << "XML_COXML_NONEDE0041"
                                                       << "A";
        QTest::newRow("words side by side") << "XML_LTXML_GTXML_ANDXML_QUOTEXML_TABXML_ENDL"
                                            << "<>&\"\t\n";
        // A word needs no boundary after it, so XML_LTT is "<" and a T. Case matters, so XML_lt is
        // plain text.
        QTest::newRow("no word") << "XML_ XML_LTT XML_lt"
                                 << "XML_ <T XML_lt";
        // The code gives an X, which completes XML_ENDL in the result. That must not be read again
        // as a line end, or protected text would not come back as it was.
        QTest::newRow("a word held as written") << "XML_CODE0058ML_ENDL"
                                                << "XML_ENDL";
        // Far more than the thousand that a text is moved for at a time when it is replaced in place.
        QTest::newRow("many words") << QString("XML_ENDLXML_NONE").repeated(5000) + "XML_LT"
                                    << QString(5000, u'\n') + "<";
    }
    // QTEST compares with the column of the given name, so the expected text needs no fetch of its
    // own.
    void restoresText()
    {
        QFETCH(QString, written);
        QTEST(XmlString(written).restore(), "text");
    }

    // Each of the 12,000 characters grows when protected, to 8, 6, 9 or 9 characters, and shrinks
    // again when restored. The word at the end shows that positions are still right after so many
    // replacements.
    void protectsManyCharacters()
    {
        const QString text = QString("\n<\"é").repeated(3000) + "XML_ENDL";
        const QString written = QString("XML_ENDLXML_LTXML_QUOTEXML_ECUTE").repeated(3000) + "XML_CODE0058ML_ENDL";
        QCOMPARE(XmlString(text).protect(), written);
        QCOMPARE(XmlString(written).restore(), text);
    }

    /// Each value in every place where the document can hold it, written at each indentation.
    void writesAsQtWrites_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << "";
        QTest::newRow("plain") << "plain text";
        QTest::newRow("markup") << "<a href=\"x\">&amp;</a> & < > \" '";
        // "]]>" may not stand as it is in text and would end a CDATA section early; the near
        // misses around it must not be taken for it.
        QTest::newRow("end of a section") << "]]> ]]]>> ]>] ]]";
        QTest::newRow("line ends and tabs") << "\r\n \n\r \t \r";
        // The null character is added as a QChar because a string literal would end at it.
        QTest::newRow("control characters") << QString("\x01\x1b\x7f") + QChar(0) + QChar(0xfffe);
        QTest::newRow("protected words") << "XML_LT XML_ENDLXML_NONE XML_CODE0041 XML_";
        QTest::newRow("letters") << "éÉ ß ぜ 中文 \u00a0";
        QTest::newRow("surrogate pair") << "😀 a 😀";
        // Neither half has a partner, so they have no proper form in UTF-8; what Qt writes for
        // them is what is expected.
        QTest::newRow("half a surrogate pair") << QString("a") + QChar(0xd800) + "b" + QChar(0xdc00);
        QTest::newRow("a placeholder's form") << "@0123456789abcdef0# @@ ## @1#";
        QTest::newRow("many references") << QString("&\"<\r\n\t]]>").repeated(2000);
    }
    void writesAsQtWrites()
    {
        QFETCH(QString, value);
        XmlDocument document;
        // The document starts with the unusual nodes already in place: a comment, an empty
        // element, an empty CDATA section, an instruction without data, and an attribute that only
        // the document type gives, whose value holds an ampersand, a quote and a line end.
        QVERIFY(document.setContent(QByteArray("<!DOCTYPE Resources [<!ATTLIST b d CDATA '&#38;\"&#10;'>]>"
                                               "<Resources><!--c--><a/><b><![CDATA[]]><?p i?></b></Resources>")));
        // The value goes in alone and next to a character that needs escaping, so that both a
        // value with nothing to escape and one with something at its edge are written. Text nodes
        // also end up beside elements, sections and comments, where indentation is decided.
        const auto inAll = [&](QDomElement element) {
            element.setAttribute("v", value);
            element.setAttribute("w", value + "&");
            element.appendChild(document.createTextNode(value));
            element.appendChild(document.createElement("c")).appendChild(document.createTextNode(value));
            element.appendChild(document.createTextNode("<" + value));
            element.appendChild(document.createCDATASection(value));
            element.appendChild(document.createComment(value));
        };
        inAll(document.documentElement());
        inAll(document.documentElement().firstChildElement("b"));
        // For Qt, -1 means no added white space at all, while 0 still breaks lines but does not
        // indent them.
        for (const int indentation : {-1, 0, 1, 4}) {
            // Qt's output is taken before and compared again after the calls, which shows that
            // Xml::toBytes leaves the document as it found it.
            const QByteArray before = document.toByteArray(indentation);
            QCOMPARE(Xml::toBytes(document, indentation), before);
            // Naming an element as the third argument must not change a byte of the result.
            QCOMPARE(Xml::toBytes(document, indentation, document.documentElement().firstChildElement("b")), before);
            QCOMPARE(document.toByteArray(indentation), before);
        }
        // A document without any content has to be written like Qt's too.
        const QDomDocument bare;
        QCOMPARE(Xml::toBytes(bare, 1), bare.toByteArray(1));
    }

    /// Protected or not, any text is written as Qt writes it, and reads back as it was.
    void anyTextSurvivesAFile()
    {
        // Many pieces are parts of words, so that joining them at random makes whole ones: "XML_"
        // and "LT", or "XML_", "CODE", "00" and "58", which together are the code of an X.
        const QStringList pieces{"XML_",        "XML_NONE", "LT",        "TAB", "CODE", "00",     "58",
                                 "<",           "&",        "\"",        "'",   ">",    "]]",     "é",
                                 " ",           "\r",       "\n",        "\t",  "\x01", QChar(0), QChar(0xfffe),
                                 QChar(0xffff), "@1#",      QChar(0xa0), "😀"};
        // The fixed seed gives the same texts in each run, so a failure can be repeated.
        QRandomGenerator random(1);
        for (int run = 0; run < 3000; ++run) {
            QString text;
            // The upper bound is exclusive: a text has one to six pieces.
            for (int count = random.bounded(1, 7); count > 0; --count)
                text += pieces[random.bounded(pieces.size())];

            // First without protection: the text goes straight into an attribute and a text node,
            // and only the bytes are compared with Qt's.
            QDomDocument kept;
            kept.appendChild(kept.createElement("Kept")).toElement().setAttribute("a", text);
            kept.documentElement().appendChild(kept.createTextNode(text));
            QCOMPARE(Xml::toBytes(kept, 1), kept.toByteArray(1));

            // Then through an option, which has to give back the very text after being written and
            // parsed.
            QDomDocument option;
            option.appendChild(XmlOption("NAME", text).DomElement(option));
            QCOMPARE(XmlOption(parsed(Xml::toBytes(option, 1))).text(), text);

            text += QChar(0xd800); // a path, unlike a setting, can hold half a surrogate pair
            QDomDocument record;
            record.appendChild(XmlFileRecord(FileRecord(text)).domElement(record));
            QCOMPARE(XmlFileRecord(parsed(Xml::toBytes(record, 1))).file(), File(text));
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

    // Elements may be nested 256 deep. The byte array and the QString overloads of setContent must
    // both hold to this, and the depth of 150,000 has to end in an ordinary refusal.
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
        // U+2F3C consists of the bytes 3C and 2F, which in little-endian order read as "</".
        // Looking for tags in the raw bytes would find an end after each start and miss the depth
        // of 257.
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
        // These are 400 quoted words, far more than the 128 attributes allowed. Wherever they are
        // not attributes, they must not count as such.
        const QByteArray many = quoted("\"", 200) + quoted("'", 200);
        const auto typed = [](const QByteArray& declarations, const QByteArray& element) {
            return "<!DOCTYPE a [" + declarations + "]>" + element;
        };
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        QTest::newRow("comment") << "<a><!-- " + many + "--></a>" << true;
        // The markup and the lone "->" inside the comment neither start an element nor end the
        // comment; the element c after it, with three attributes, is read as usual.
        QTest::newRow("comment with markup")
            << "<a><!-- <b x='y'> -> " + many + "--><c" + attributes(3) + "/></a>" << true;
        QTest::newRow("CDATA section") << "<a><![CDATA[ <b " + many + "]]></a>" << true;
        QTest::newRow("instruction") << "<?say " + many + "?><a/>" << true;
        QTest::newRow("text") << "<a>" + many + "</a>" << true;
        QByteArray notations;
        for (int i = 0; i < 200; ++i)
            notations += "<!NOTATION n" + QByteArray::number(i) + " SYSTEM 'w" + QByteArray::number(i) + "'>";
        // A bracket or an angle bracket inside a comment, an instruction or a quoted literal does
        // not end the declarations. If it did, the quotes of the 200 notations after it would be
        // read as content.
        QTest::newRow("declarations") << typed("<!-- ] > --> <?x ]>?> <!NOTATION n SYSTEM ']>'>" + notations, "<a/>")
                                      << true;
        QTest::newRow("most attributes") << "<a" + attributes(128) + "/>" << true;
        QTest::newRow("one attribute too many") << "<a><b" + attributes(129) + "/></a>" << false;
        QTest::newRow("after a comment") << "<a><!-- '" + many + "' --><b" + attributes(129) + "/></a>" << false;
        // "<!- -" opens no comment, so the element after it is counted. The markup is broken as
        // well, but the test expects the message about attributes, so the limit has to be noticed
        // first.
        QTest::newRow("after a cut comment") << "<a><!- -><b" + attributes(129) + "/></a>" << false;

        // Each attribute that a declaration gives a default counts, unless the element gives it.
        QTest::newRow("defaults of one declaration") << typed(declaredDefaults("a", 129, 129), "<a/>") << false;
        QTest::newRow("defaults one at a time") << typed(declaredDefaults("a", 129, 1), "<a/>") << false;
        // The declarations give a0 to a99. Cutting the first 100 off a list of 129 leaves a100 to
        // a128 on the element, so 100 defaults and 29 attributes make 129, one too many.
        QTest::newRow("defaults and attributes")
            << typed(declaredDefaults("a", 100, 1), "<a" + attributes(129).sliced(attributes(100).size()) + "/>")
            << false;
        // The element gives all 128 attributes itself, so the defaults add nothing. Counting both
        // would make 256.
        QTest::newRow("defaults given") << typed(declaredDefaults("a", 128, 3), "<a" + attributes(128) + "/>") << true;
        // A default that is declared 200 times counts once, and here the element gives a0 anyway.
        // #IMPLIED adds nothing and #FIXED adds c, so 126 attributes become 127.
        QTest::newRow("a default declared again")
            << typed(declaredDefaults("a", 1, 1).repeated(200) + "<!ATTLIST a b CDATA #IMPLIED c (x|y) #FIXED 'x'>",
                     "<a" + attributes(126) + "/>")
            << true;
        // Defaults count only for the element that they are declared for: a has its own 128
        // attributes, b its 128 defaults, and c does not occur.
        QTest::newRow("defaults of others") << typed(declaredDefaults("b", 128, 5) + declaredDefaults("c", 128, 1),
                                                     "<a" + attributes(128) + "><b/></a>")
                                            << true;

        // The check reads what the parser reads, whatever the encoding. In UTF-16, characters such as U+213C U+2D2D
        // are the bytes of "<!--"; in UTF-7, '+ACI-' is a quote; in ISO-2022-JP, the bytes of "ぜあ" are "$<$\"".
        const QString fakeComment = QString(QChar(0x213c)) + QChar(0x2d2d);
        // Together with the characters above, these read as "<!--" and "-->>" in bytes, so the
        // element between them seems to be commented out to a check that does not decode.
        const QString fakeEnd = QString(QChar(0x2d2d)) + QChar(0x3e3e);
        for (const int count : {128, 129}) {
            QTest::addRow("%d attributes in UTF-16", count)
                << utf16("<a>" + fakeComment + "<b" + attributes(count) + "/>" + fakeEnd + "</a>") << (count == 128);
            QTest::addRow("%d attributes in UTF-7", count)
                << "<?xml version='1.0' encoding='UTF-7'?><a" + attributes(count, "+ACI-") + "/>" << (count == 128);
            // A bad sequence, which the parser reads as a replacement character, does not blind the check.
            QTest::addRow("%d attributes in UTF-7 with a bad sequence", count)
                << "<?xml version='1.0' encoding='UTF-7'?><a" + attributes(count, "+ACI-") + ">\x80</a>"
                << (count == 128);
            // The declaration itself is in ASCII, and only what follows it is in the encoding that
            // it names.
            QTest::addRow("%d attributes in EBCDIC", count)
                << "<?xml version='1.0' encoding='IBM037'?>" + encoded("IBM037", "<a" + attributes(count) + "/>")
                << (count == 128);
        }
        // The element has one attribute, but each "あ" has the byte of a double quote in it, which
        // makes 600 of them in the raw bytes.
        QTest::newRow("no quotes in ISO-2022-JP")
            << "<?xml version='1.0' encoding='ISO-2022-JP'?>" +
                   encoded("ISO-2022-JP",
                           "<a b='ぜ" + QString("あ").repeated(300) + "'>ぜ" + QString("あ").repeated(300) + "</a>")
            << true;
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

    void limitsDeclaredAttributes_data()
    {
        // Without defaults these attributes add nothing to an element, so neither the limit for
        // one element nor the one for the size of defaults comes into play.
        const auto implied = [](int count) {
            QByteArray list = "<!ATTLIST a";
            for (int i = 0; i < count; ++i)
                list += " x" + QByteArray::number(i) + " CDATA #IMPLIED";
            return list + ">";
        };
        // Each declaration holds two attributes, one with a type in parentheses and one with a
        // fixed value, so the count has to get past both forms.
        const auto eachOwnElement = [](int count) {
            QByteArray declarations;
            for (int i = 0; i < count; ++i)
                declarations += "<!ATTLIST e" + QByteArray::number(i) + " x NOTATION (n) #REQUIRED y CDATA #FIXED 'v'>";
            return declarations;
        };
        QTest::addColumn<QByteArray>("declarations");
        QTest::addColumn<bool>("parses");
        const int most = XmlDocument::MaximumDeclaredAttributes;
        QTest::newRow("most without defaults") << implied(most) << true;
        QTest::newRow("one too many without defaults") << implied(most + 1) << false;
        // Two attributes for each of most / 2 elements make exactly `most` only if it is even; the
        // row below, which adds one more, relies on that too.
        QTest::newRow("most for many elements") << eachOwnElement(most / 2) << true;
        QTest::newRow("one too many for many elements") << eachOwnElement(most / 2) + implied(1) << false;
    }
    void limitsDeclaredAttributes()
    {
        QFETCH(QByteArray, declarations);
        QFETCH(bool, parses);
        XmlDocument document;
        QCOMPARE(
            document.setContent("<!DOCTYPE a [" + declarations + "]><a>" + QByteArray("<a/>").repeated(10) + "</a>"),
            parses);
        if (!parses)
            QCOMPARE(document.error().message(), "The document type declaration declares too many attributes.");
    }

    void limitsWhatDefaultsAdd_data()
    {
        const auto typed = [](const QByteArray& declarations, const QByteArray& content) {
            return "<!DOCTYPE a [" + declarations + "]><a>" + content + "</a>";
        };
        const auto longDefault = [](const QByteArray& value) { return "<!ATTLIST b a CDATA '" + value + "'>"; };
        const QByteArray kilobyte = QByteArray("x").repeated(1000);
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");

        // Every element that does not give an attribute gets its default, and a document written back holds them all.
        QTest::newRow("a long default on many elements")
            << typed(longDefault(QByteArray("x").repeated(14'000)), QByteArray("<b/>").repeated(20)) << false;
        // 128 defaults are just within the limit for one element, but 200 elements turn them into
        // 25,600 attributes.
        QTest::newRow("many short defaults on many elements")
            << typed(declaredDefaults("b", 128, 128), QByteArray("<b/>").repeated(200)) << false;
        // As they stand, the quotes add 20,000 characters, which is less than the row of 60
        // kilobytes accepted below. They are refused because each is written as a reference of
        // several characters.
        QTest::newRow("quotes, which are written as references")
            << typed("<!ATTLIST b a CDATA '" + QByteArray("\"").repeated(1000) + "'>", QByteArray("<b/>").repeated(20))
            << false;

        // They may add as much as the document holds, and an allowance.
        QTest::newRow("within the allowance") << typed(longDefault(kilobyte), QByteArray("<b/>").repeated(60)) << true;
        // With ` a=""` around its value, one default adds 1005 bytes, so 60 elements add 60,300
        // and 70 add 70,350. The bound for so small a document lies between the two.
        QTest::newRow("beyond it") << typed(longDefault(kilobyte), QByteArray("<b/>").repeated(70)) << false;
        // 150 elements would be far beyond the allowance alone, but the 100,000 bytes of text in c
        // raise the bound by as much.
        QTest::newRow("within the document's size")
            << typed(longDefault(kilobyte), QByteArray("<b/>").repeated(150) + "<c>" + kilobyte.repeated(100) + "</c>")
            << true;
        QTest::newRow("within the allowance, in UTF-16")
            << utf16(typed(longDefault(kilobyte), QByteArray("<b/>").repeated(60))) << true;
        // Each element gives the attribute itself, so nothing is added, although the default would
        // come to 14 million bytes over 1000 elements.
        QTest::newRow("given by the elements")
            << typed(longDefault(QByteArray("x").repeated(14'000)), QByteArray("<b a='1'/>").repeated(1000)) << true;

        // They count at the size at which the program writes them back.
        const QByteArray accented = QString("é").repeated(1000).toUtf8();
        const auto onEach = [&typed](const QByteArray& element, const QByteArray& attribute, const QByteArray& value,
                                     int elements) {
            return typed("<!ATTLIST " + element + " " + attribute + " CDATA '" + value + "'>",
                         ("<" + element + "/>").repeated(elements));
        };
        QTest::newRow("tabs, which are written as references") << onEach("b", "a", QByteArray(1000, '\t'), 20) << false;
        // A record turns attributes other than its own into children with a name and a value,
        // which take more room than the attributes did. These are 7,500 of them.
        QTest::newRow("on records, which write them as properties")
            << typed(declaredDefaults("record", 125, 125), QByteArray("<record/>").repeated(60)) << false;
        // 25,000 letters are 50,000 bytes in UTF-8, which would pass. Protected, each becomes
        // XML_ECUTE, so they take 225,000.
        QTest::newRow("accented letters of a record, which it protects")
            << onEach("record", "file", accented, 25) << false;
        // The 10,000 words take 60,000 bytes as they stand. Each has to be written as
        // XML_CODE0058ML_LT, 17 characters instead of 6, so 170,000.
        QTest::newRow("words of a record that protecting codes")
            << onEach("record", "file", QByteArray("XML_LT").repeated(400), 25) << false;
        QTest::newRow("accented letters of a property") << onEach("property", "value", accented, 25) << false;
        QTest::newRow("accented letters of an option, which writes them as children")
            << onEach("Option", "Comments", accented, 25) << false;

        // Only what the parser adds counts.
        QByteArray empty;
        for (int i = 0; i < 20; ++i)
            empty += " a" + QByteArray::number(i) + " CDATA ''";
        QTest::newRow("empty defaults") << typed("<!ATTLIST b" + empty + ">", QByteArray("<b/>").repeated(1000))
                                        << true;
        const QByteArray long14k = QByteArray("x").repeated(14'000);
        // By length alone these would add 560,000 bytes, but the parser takes them as namespaces
        // and not as attributes.
        QTest::newRow("namespace declarations")
            << typed("<!ATTLIST b xmlns CDATA '" + long14k + "' xmlns:p CDATA '" + long14k + "'>",
                     QByteArray("<b/>").repeated(20))
            << true;
        const QByteArray blanks(7000, ' ');
        // XML strips the blanks around a value of any type but CDATA, so of 14,001 characters only
        // the x is added.
        QTest::newRow("white space around a token")
            << typed("<!ATTLIST b a NMTOKEN '" + blanks + "x" + blanks + "'>", QByteArray("<b/>").repeated(20)) << true;
        QTest::newRow("white space around a value of a list")
            << typed("<!ATTLIST b a (x|y) '" + blanks + "x\t\n&#32;'>", QByteArray("<b/>").repeated(20)) << true;
        // In XML the first declaration of an attribute holds and later ones are ignored. Here a
        // has no default and c an empty one, so the two long values never reach an element.
        QTest::newRow("declared first without a default")
            << typed("<!ATTLIST b a CDATA #IMPLIED c CDATA ''>" + longDefault(long14k) + "<!ATTLIST b c CDATA '" +
                         long14k + "'>",
                     QByteArray("<b/>").repeated(20))
            << true;
    }
    void limitsWhatDefaultsAdd()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        XmlDocument document;
        QCOMPARE(document.setContent(text), parses);
        if (!parses)
            QCOMPARE(document.error().message(),
                     "The defaults that the document type declares would make it too large.");
    }

    // These documents declare nothing, so the growth comes from records alone and has a message of
    // its own.
    void limitsWhatRecordsAdd_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        const auto records = [](const QByteArray& attributes, int count) {
            return "<a>" + ("<record" + attributes + "/>").repeated(count) + "</a>";
        };
        QTest::newRow("attributes that it writes as properties") << records(attributes(125), 40) << false;
        QTest::newRow("a few of them") << records(attributes(2), 500) << true;
        // The record keeps these four as attributes, so they do not count here, however much the
        // letters in the file name grow when they are protected.
        QTest::newRow("its own attributes")
            << records(" file='" + QString("é").repeated(500).toUtf8() + "' time='1' valid='1' flags='2'", 100) << true;
    }
    void limitsWhatRecordsAdd()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        XmlDocument document;
        QCOMPARE(document.setContent(text), parses);
        if (!parses)
            QCOMPARE(document.error().message(), "The attributes of its records would make it too large.");
    }

    /// A default counts no less than the program writes back, whatever it holds and wherever it is written: padded so
    /// that what the defaults add, written out, is one byte beyond the bound, the document is refused. Where a value is
    /// counted exactly, one byte more of padding lets it in.
    void countsDefaultsAsTheyAreWritten_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QByteArray>("attribute");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("exact");

        // Takes each character up to U+FFFF and then every 97th up to U+30000, without those that
        // XML forbids and those that would end or break the quoted default. Leaving out '>' as
        // well keeps this row among the exact ones.
        QString everyCharacter;
        for (char32_t code = 0x20; code < 0x30000; code += code < 0x10000 ? 1 : 97) {
            if (code != '<' && code != '&' && code != '>' && code != '\'' && (code < 0xd800 || code > 0xdfff) &&
                code != 0xfffe && code != 0xffff)
                everyCharacter += QString::fromUcs4(&code, 1);
        }
        const QList<std::pair<const char*, QByteArray>> values{
            {"plain", "value"},
            {"quotes", "\""},
            {"markup", "&amp;&lt;&#60;&#34;"},
            {"character references of line ends and tabs", "&#9;&#10;&#13;&#xD;"},
            {"letters beyond ASCII", "é É ß 中 😀"},
            {"every character", everyCharacter.toUtf8()},
            {"the program's words", "XML_LT XML_NONE XML_CODE0041 XMXML_"},
            {"ends of a section", "]]> ]]]>>"},
            {"line ends and tabs as they are", "\t\n\r\n\r"},
        };
        const QList<std::pair<const char*, const char*>> places{
            {"b", "a"}, {"record", "file"}, {"record", "x"}, {"property", "value"}, {"Option", "Comments"}};
        for (const auto& [element, attribute] : places) {
            for (const auto& [name, value] : values) {
                // Exact only for the plain element b: the other places change the form in which
                // the value is written. Values with '>', a tab or a line end as such may count for
                // more than is written, so only the refusal is checked for them.
                const bool exact = QByteArray(element) == "b" && !value.contains('>') && !value.contains('\t') &&
                                   !value.contains('\n');
                // Repeats the value until it is longer than 4000 bytes: the five bytes of "value"
                // go in 801 times, which makes 4005. A value that is longer already goes in once.
                QTest::addRow("%s on %s %s", name, element, attribute)
                    << QByteArray(element) << QByteArray(attribute) << value.repeated(4000 / value.size() + 1) << exact;
            }
        }
    }
    void countsDefaultsAsTheyAreWritten()
    {
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, attribute);
        QFETCH(QByteArray, value);
        QFETCH(bool, exact);

        // Where the program writes each of these elements back.
        const QByteArray tag = "<" + element + "/>";
        // Puts the element where its reader looks for it: a record inside an image, a property
        // inside a record, an option inside the options. `written` below relies on this nesting to
        // find it again.
        const QByteArray one = element == "record" ? "<ImageList><Image>" + tag + "</Image></ImageList>"
                               : element == "property"
                                   ? "<ImageList><Image><record>" + tag + "</record></Image></ImageList>"
                               : element == "Option" ? "<Options>" + tag + "</Options>"
                                                     : tag;
        const auto text = [&](bool declared, int count, qsizetype padding) {
            // A property is written only when it has a name too.
            const QByteArray declaration = "<!ATTLIST " + element + (element == "property" ? " name CDATA 'n' " : " ") +
                                           attribute + " CDATA '" + value + "'>";
            // The marks of the comment take 7 bytes, so the padding makes the document longer by
            // exactly its number. It has to be 0 or at least 7, since a smaller one would ask for
            // a negative length.
            return (declared ? "<!DOCTYPE Resources [" + declaration + "]>" : QByteArray()) + "<Resources>" +
                   (padding > 0 ? "<!--" + QByteArray(padding - 7, 'x') + "-->" : QByteArray()) + one.repeated(count) +
                   "</Resources>";
        };
        // What the program writes of the elements, as the reader of each writes it back.
        const auto written = [&](const QByteArray& bytes) {
            // Qt's parser fills in the defaults without a limit here, so the size can be measured
            // even for documents that XmlDocument refuses.
            QDomDocument read;
            if (!read.setContent(bytes))
                return qsizetype(-1);
            QDomDocument document;
            document.appendChild(document.createElement("Resources"));
            // Copies each child into a document without a document type, then replaces the option
            // or record in the copy with what the program makes of it. Anything else is kept as it
            // was read.
            for (QDomElement child = read.documentElement().firstChildElement(); !child.isNull();
                 child = child.nextSiblingElement()) {
                QDomElement copy = document.importNode(child, true).toElement();
                if (element == "Option")
                    copy.replaceChild(XmlOption(child.firstChildElement()).DomElement(document), copy.firstChild());
                if (element == "record" || element == "property") {
                    QDomElement image = copy.firstChildElement();
                    image.replaceChild(XmlFileRecord(image.firstChildElement()).domElement(document),
                                       image.firstChild());
                }
                document.documentElement().appendChild(copy);
            }
            return qsizetype(Xml::toBytes(document, 1).size());
        };
        // The two texts differ only in the declaration, which is not copied, so the difference in
        // size is what the defaults add.
        const auto added = [&](int count) { return written(text(true, count, 0)) - written(text(false, count, 0)); };

        const qsizetype each = added(1);
        // The bound is the size of the document plus the allowance. This is the part that does not
        // depend on the number of elements; each element then adds one.size() to it.
        const qsizetype fixed = text(true, 0, 0).size() + XmlDocument::DefaultsAllowance;
        // An element has to add more than it brings along, or no number of elements would get past
        // the bound and the division below would fail. For "value" on b, it adds 4010 bytes and
        // brings 4.
        QVERIFY(each > one.size());
        int count = int(fixed / (each - one.size())) + 1;
        // The left side is added(count) - count * one.size() - fixed, which is the padding below
        // plus one. Waiting for 8 makes the padding at least 7, the shortest comment that `text`
        // can write.
        while (added(count) - text(true, count, 0).size() - fixed + text(true, 0, 0).size() < 8)
            ++count;
        // Padding that makes the bound one byte less than what the defaults add.
        const qsizetype padding = added(count) - 1 - fixed - count * one.size();
        XmlDocument document;
        QVERIFY(!document.setContent(text(true, count, padding)));
        // One byte more raises the bound to exactly what the defaults add, and that is still
        // accepted.
        if (exact)
            QVERIFY(document.setContent(text(true, count, padding + 1)));
    }

    void refusesDeclaredEntities_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("read");
        // A null string marks a row that must be refused. A row that is accepted gives a string
        // that is not null even where the text it expects is empty.
        const QString refused;
        QTest::newRow("entity") << QByteArray("<!DOCTYPE a [\n <!ENTITY e 'x'>\n]><a>&e;</a>") << refused;
        QTest::newRow("parameter entity")
            << QByteArray("<!DOCTYPE a [<!ENTITY % e '<!ATTLIST a b CDATA \"\">'>]><a/>") << refused;
        QTest::newRow("external entity") << QByteArray("<!DOCTYPE a [<!ENTITY e SYSTEM '/etc/hostname'>]><a>&e;</a>")
                                         << refused;
        // Each level repeats the one below ten times, so e9 alone would be a thousand million
        // times "ha", and the document refers to it 100,000 times. The refusal has to come from
        // the declaration, before anything is expanded.
        QByteArray laughs = "<!ENTITY e0 'ha'>";
        for (int level = 1; level < 10; ++level)
            laughs += "<!ENTITY e" + QByteArray::number(level) + " '" +
                      ("&e" + QByteArray::number(level - 1) + ";").repeated(10) + "'>";
        QTest::newRow("laughs") << "<!DOCTYPE a [" + laughs + "]><a>" + QByteArray("&e9;").repeated(100'000) + "</a>"
                                << refused;
        // The 400 attributes stand inside a literal and belong to no element yet, so the expected
        // message is the one about entities.
        QTest::newRow("attributes in an entity") << "<!DOCTYPE a [<!ENTITY e '<b" + attributes(400) + "/>'>]><a>" +
                                                        QByteArray("&e;").repeated(20'000) + "</a>"
                                                 << refused;
        QTest::newRow("in UTF-16") << utf16("<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>") << refused;
        // "+ADw-" is "<" in UTF-7, so the declaration shows only once the bytes are decoded.
        QTest::newRow("in UTF-7") << QByteArray("<?xml version='1.0' encoding='UTF-7'?><!DOCTYPE a [+ADw-!ENTITY e "
                                                "'x'>]><a>&e;</a>")
                                  << refused;

        QTest::newRow("in comments") << QByteArray(
                                            "<!DOCTYPE a [<!-- <!ENTITY e 'x'> -->]><a><!--<!ENTITY f 'y'>--></a>")
                                     << QString("");
        // The same characters declare nothing inside an instruction, as an escaped reference or in
        // a CDATA section, and are read as ordinary text.
        QTest::newRow("as text") << QByteArray(
                                        "<!DOCTYPE a [<?x <!ENTITY e 'x'>?>]><a>&lt;!ENTITY<![CDATA[<!ENTITY]]></a>")
                                 << QString("<!ENTITY<!ENTITY");
        QTest::newRow("no entity declared")
            << QByteArray("<!DOCTYPE a SYSTEM 'a.dtd' [<!ELEMENT a ANY>]><a>b</a>") << QString("b");
        // The five names that XML itself defines and references by number need no declaration, so
        // they are still read.
        QTest::newRow("references") << QByteArray("<a>&lt;&gt;&amp;&quot;&apos;&#65;&#x263a;</a>")
                                    << QString("<>&\"'A☺");
    }
    void refusesDeclaredEntities()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, read);
        XmlDocument document;
        QCOMPARE(document.setContent(text), !read.isNull());
        if (read.isNull())
            QCOMPARE(document.error().message(), "The document declares an entity; entities are not read.");
        else
            QCOMPARE(document.documentElement().text(), read);
    }

    // The first declaration is the one reported, by the place of its "<": after two spaces on the
    // second line, that is column 3.
    void saysWhereAnEntityIsDeclared()
    {
        XmlDocument document;
        QVERIFY(!document.setContent(QByteArray("<!DOCTYPE a [\n  <!ENTITY e 'é'>\n <!ENTITY f 'x'>]><a/>")));
        QCOMPARE(document.error().line(), 2);
        QCOMPARE(document.error().column(), 3);
    }

    void readsWhatTheParserReads_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QString plain = "<a b='é\"'>c ☺ <d/></a>";
        const auto declared = [](const char* encoding, const QString& text) {
            return QString("<?xml version='1.0' encoding='%1'?>").arg(encoding) + text;
        };
        QTest::newRow("UTF-8") << plain.toUtf8();
        QTest::newRow("UTF-8 with its mark") << "\xef\xbb\xbf" + declared("UTF-8", plain).toUtf8();
        QTest::newRow("Latin-1") << encoded("ISO-8859-1", declared("ISO-8859-1", plain.left(13) + "</a>"));
        QTest::newRow("UTF-16") << encoded("UTF-16LE", QChar(QChar::ByteOrderMark) + declared("UTF-16", plain));
        // With neither a mark nor a declaration, the encoding can only be told from the first
        // bytes.
        QTest::newRow("UTF-16 big end first") << encoded("UTF-16BE", plain);
        QTest::newRow("UTF-32") << encoded("UTF-32LE", plain);
        QTest::newRow("UTF-32 with its mark")
            << encoded("UTF-32BE", QChar(QChar::ByteOrderMark) + declared("UTF-32", plain));
        QTest::newRow("UTF-7") << declared("UTF-7", plain).toUtf8().replace("é", "+AOk-").replace("☺", "+Jjo-");
        QTest::newRow("EBCDIC") << declared("IBM037", "").toUtf8() + encoded("IBM037", QString(plain).remove("☺"));
        QTest::newRow("ISO-2022-JP") << encoded("ISO-2022-JP", declared("ISO-2022-JP", "<a>ぜあ</a>"));
        // The mark and the declaration disagree here, as the declaration and the bytes do in the
        // next row. No result is written down for such rows; whatever Qt's parser makes of them is
        // right.
        QTest::newRow("after a mark, in Latin-1") << "\xef\xbb\xbf" + declared("ISO-8859-1", "<a/>").toUtf8();
        QTest::newRow("UTF-16 in UTF-8") << declared("UTF-16", plain).toUtf8();
        QTest::newRow("unknown") << declared("x-unknown", plain).toUtf8();
        // Two of the three bytes of "☺", so the sequence breaks off before the space.
        QTest::newRow("bad sequence in UTF-8") << declared("UTF-8", plain).toUtf8().replace("☺", "\xe2\x98");
        QTest::newRow("bad sequence in UTF-7") << declared("UTF-7", plain).toUtf8().replace("☺", "\x80");
        QTest::newRow("bad sequence in ISO-2022-JP")
            << encoded("ISO-2022-JP", declared("ISO-2022-JP", "<a>ぜ</a>")).replace("\x1b(B<", "\xff\xff\x1b(B<");
    }
    // Acceptance and content both have to match, so a text that Qt's parser refuses must be
    // refused here too.
    void readsWhatTheParserReads()
    {
        QFETCH(QByteArray, text);
        QDomDocument byParser;
        XmlDocument document;
        QCOMPARE(document.setContent(text), bool(byParser.setContent(text)));
        // Qt keeps the XML declaration as a first node of the tree, and the document under test is
        // expected to have none, so it is taken out before the two are compared.
        if (QDomNode first = byParser.firstChild(); first.isProcessingInstruction())
            byParser.removeChild(first);
        QCOMPARE(document.toString(-1), byParser.toString(-1));
    }

    void replacesOneChild_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("in place") << "<Resources><A>old</A><B/></Resources>"
                                  << "<Resources><A/><B/></Resources>";
        // Only children of the root are looked at, so the deeper A stays and the new one is
        // appended.
        QTest::newRow("namesake deeper down") << "<Resources><B><A/></B></Resources>"
                                              << "<Resources><B><A/></B><A/></Resources>";
        // A root with another name is not kept: the document starts again with a root of its own.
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

    // The byte C9 is É in ISO-8859-1, but UTF-8 needs two bytes for it. If the old encoding were
    // still declared in what is written, reading it again would give two other letters.
    void rewritesAnotherEncodingAsUtf8()
    {
        XmlDocument document;
        QVERIFY(document.setContent(QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xc9</a>")));
        QCOMPARE(parsed(document.toByteArray()).text(), "É");
    }

    void readsAndWritesFileRecords()
    {
        // Has to exist before the record is read, since the messages checked below are printed
        // while it is constructed.
        OutputCapture output;
        // `icon` is not one of the record's own attributes, so it becomes a property. Its value is
        // taken as written, XML_LT, while the value of a property child is restored, which makes
        // XML_GT a ">". The time does not fit into 32 bits with a sign.
        const XmlFileRecord first(parsed("<record file='aXML_LT' time='4102444800' valid='no' flags='5' icon='XML_LT'>"
                                         "<property name='n' value='XML_GT' odd=''/><property name='empty' value=''/>"
                                         "<other/></record>"));
        QCOMPARE(output.finish(), "XmlFileRecord::XmlFileRecord - unrecognized attribute odd\n"
                                  "XmlFileRecord::XmlFileRecord - unrecognized child other\n");

        QDomDocument document;
        // The second record has been through domElement, so the same checks show that nothing is
        // lost or restored twice on the way.
        for (const XmlFileRecord& record : {first, XmlFileRecord(first.domElement(document))}) {
            QCOMPARE(record.file(), File("a<"));
            QCOMPARE(record.time(), 4102444800);
            QCOMPARE(record.flags(), 5u);
            QVERIFY(!record.isValid());
            // `icon` and `n` are the two; the property with an empty value is dropped.
            QCOMPARE(record.properties().size(), 2);
            QCOMPARE(record.property("icon") + record.property("n"), "XML_LT>");
        }
    }
};

// Q_OBJECT is used in a .cpp file, so the output of moc has to be included here, after the class
// it describes.
DRAVINOTE_TEST_MAIN(XmlTest)
#include "XmlTest.moc"
