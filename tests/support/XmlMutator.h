#pragma once

#include <QDomDocument>
#include <QList>
#include <QRandomGenerator>
#include <QStringEncoder>

/// Damages XML text in ways that depend on the seed alone: mostly so that it still parses, sometimes byte by byte.
class XmlMutator
{
public:
    explicit XmlMutator(quint32 seed) : random_(seed) {}

    QByteArray mutate(QByteArray text)
    {
        QDomDocument document;
        if (below(5) > 0 && document.setContent(text)) {
            for (int count = 1 + below(1 << below(6)); count > 0; --count)
                _mutateTree(document);
            text = document.toByteArray();
            if (below(10) > 0)
                return text;
        }
        for (int count = 1 + below(3); count > 0; --count)
            _mutateBytes(text);
        return text;
    }

    int below(qsizetype limit) { return random_.bounded(static_cast<int>(limit)); }

private:
    template <typename T>
    T _oneOf(const QList<T>& values)
    {
        return values.at(below(values.size()));
    }

    QString _oddValue()
    {
        static const QStringList values =
            QString("|0|1|2|3|4|7|9|-1|-0|50|250|1e-320|1e-300|1e-13|1e6|-1e9|3e9|1e19|1e154|1e308|-1e308|1e999|nan|inf"
                    "|2147483647|-2147483648|4294967295|9223372036854775807|abc| |%s%n|%99.99f|%1|<b>&|XML_CODE0000"
                    "|XML_CODED800|XML_ENDL|/|.|--replace|--abort|--server-port")
                .split('|');
        return below(100) == 0 ? QString(5000, '9') : _oneOf(values);
    }

    void _mutateTree(QDomDocument& document)
    {
        QList<QDomElement> all{document.documentElement()};
        for (qsizetype index = 0; index < all.size(); ++index) {
            for (auto child = all[index].firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
                all.append(child);
        }

        QDomElement element = _oneOf(all);
        QDomElement other = _oneOf(all);
        const int kind = below(12);
        if (kind > 3 || element == all.front())
            _mutateValue(element);
        else if (kind == 0)
            element.parentNode().removeChild(element);
        else if (kind == 1)
            element.parentNode().insertAfter(element.cloneNode(), element);
        else if (kind == 2)
            other.appendChild(element.cloneNode());
        else
            element.setTagName(other.tagName());
    }

    void _mutateValue(QDomElement& element)
    {
        QStringList names;
        for (int index = 0; index < element.attributes().size(); ++index)
            names.append(element.attributes().item(index).nodeName());
        names.sort();

        if (names.isEmpty())
            element.firstChild().setNodeValue(_oddValue());
        else if (const QString name = _oneOf(names); below(10) == 0)
            element.removeAttribute(name);
        else
            element.setAttribute(name, _oddValue());
    }

    void _mutateBytes(QByteArray& text)
    {
        static const QByteArrayList pieces =
            QByteArray("<|>|\"|&|&#1;|&#xD800;|&#13;|&e;|<!-- - -->|<![CDATA[]]]>|<?a b?>|\xff|\xef\xbf\xbf|<_t>|</_t>"
                       "|<a:b xmlns:a='c'/>")
                .split('|');
        static const QByteArrayList prologues{"<?xml version='1.0' encoding='UTF-16'?>", "\xef\xbb\xbf",
                                              "<?xml version='1.0' encoding='ISO-8859-1'?>",
                                              "<!DOCTYPE a SYSTEM \"b'\" [<!ENTITY e '<c>\"&#37;</c>'>]>"};

        const qsizetype place = below(text.size() + 1);
        switch (below(7)) {
        case 0:
            text.truncate(place);
            break;
        case 1:
            text.remove(place, 1 + below(40));
            break;
        case 2:
            text.replace(place, 1, QByteArray(1, static_cast<char>(below(256))));
            break;
        case 3:
            text.insert(place, text.mid(below(text.size() + 1), below(200)));
            break;
        case 4:
            text.insert(place, _oneOf(pieces));
            break;
        case 5:
            text.insert(text.indexOf('>', place) + 1, _oneOf(pieces));
            break;
        default:
            if (below(2) == 0)
                text.prepend(_oneOf(prologues));
            else
                text = _encoded(text);
        }
    }

    /// The text in another encoding, which it declares, as another program may write it.
    QByteArray _encoded(const QByteArray& text)
    {
        static const QList<const char*> encodings{"UTF-16BE", "UTF-7", "ISO-2022-JP", "IBM037"};
        const char* encoding = _oneOf(encodings);
        const QString declaration = QString("<?xml version='1.0' encoding='%1'?>").arg(encoding);
        const QString content = QString::fromUtf8(text);

        // EBCDIC cannot spell the declaration that a reader must read first, so it comes in ASCII.
        if (qstrcmp(encoding, "IBM037") == 0)
            return declaration.toLatin1() + QStringEncoder(encoding).encode(content);
        return QStringEncoder(encoding).encode(declaration + content);
    }

    QRandomGenerator random_;
};
