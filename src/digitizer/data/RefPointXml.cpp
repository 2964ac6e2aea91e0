/*
 * Converts markers to and from XML, each type with a constructor that reads a QDomElement and a
 * domElement() that writes one under the name its caller gives. The calls nest: a list handles its
 * points, a point its two positions and its errors, an error its two bar ends. Above the level of
 * a single position, a reader starts from the default object and overwrites what the element
 * holds, so a missing part keeps its default, and an unknown name is logged and passed over.
 */
#include "digitizer/data/RefPoint.h"

#include "digitizer/data/NumberText.h"
#include "digitizer/data/XmlTags.h"
#include "foundation/Debug.h"
#include "foundation/XmlNodes.h"

#include <QDomDocument>

#include <algorithm>

namespace {

/// In the order of RefPoint::ErrorKinds.
constexpr std::array errorTags{XmlTag::ErrorX, XmlTag::ErrorY, XmlTag::ErrorSystX, XmlTag::ErrorSystY};

void skip(const char* reader, const QDomAttr& attribute)
{
    Debug::line(0, reader, " - unrecognized attribute: \"", attribute.name(), '"');
}

void skip(const char* reader, const QDomElement& child)
{
    Debug::line(0, reader, " - unrecognized child ", child.tagName());
}

// The new element belongs to the document but has no place in its tree yet; the caller has to
// append it.
QDomElement createElement(const char* writer, const QString& name, QDomDocument& document)
{
    Debug::line(1, writer, " - name: ", name);
    return document.createElement(name);
}

} // namespace

// A missing attribute reaches NumberText::read() as a null string, since QDomElement::attribute()
// does not tell it from an empty one.
RefPoint::PointF::PointF(const QDomElement& element)
    : PointF(NumberText::read(element.attribute(XmlTag::X)), NumberText::read(element.attribute(XmlTag::Y)))
{
}

QDomElement RefPoint::PointF::domElement(const QString& name, QDomDocument& document) const
{
    // The tag name decides the precision: only a Global position is rounded, while Local and the
    // bar ends under Plus and Minus are written exactly. A new tag for pixel positions would get
    // exact numbers unless it is added here.
    const auto text = name == XmlTag::Global ? NumberText::rounded : NumberText::exact;
    QDomElement element = createElement("RefPoint::PointF::domElement", name, document);
    element.setAttribute(XmlTag::X, text(x()));
    element.setAttribute(XmlTag::Y, text(y()));
    return element;
}

RefPoint::Error::Error(const QDomElement& element) : Error()
{
    constexpr const char* reader = "RefPoint::Error::Error";
    for (const QDomAttr& attribute : Xml::attributes(element)) {
        const QString name = attribute.name();
        if (name == XmlTag::ErrorMode)
            mode = Mode(attribute.value().toUInt());
        else if (name == XmlTag::Plus)
            plus = NumberText::read(attribute.value());
        else if (name == XmlTag::Minus)
            minus = NumberText::read(attribute.value());
        else if (name == XmlTag::Relative)
            relative = attribute.value().toUInt() != 0;
        else
            skip(reader, attribute);
    }

    // Plus and Minus occur twice in an error: as attributes they hold its values, as child
    // elements the ends of its bar. If a child is repeated, the last one wins.
    for (const QDomElement& child : Xml::children(element)) {
        if (child.tagName() == XmlTag::Plus)
            plusPoint = PointF(child);
        else if (child.tagName() == XmlTag::Minus)
            minusPoint = PointF(child);
        else
            skip(reader, child);
    }
}

QDomElement RefPoint::Error::domElement(const QString& name, QDomDocument& document) const
{
    QDomElement element = createElement("RefPoint::Error::domElement", name, document);
    element.setAttribute(XmlTag::ErrorMode, unsigned(mode));
    element.setAttribute(XmlTag::Plus, NumberText::exact(plus));
    element.setAttribute(XmlTag::Minus, NumberText::exact(minus));
    // Flags are written as 0 or 1, because the reader takes them with toUInt(), which would turn
    // the text "true" into 0 and so into false.
    element.setAttribute(XmlTag::Relative, int(relative));
    element.appendChild(plusPoint.domElement(XmlTag::Plus, document));
    element.appendChild(minusPoint.domElement(XmlTag::Minus, document));
    return element;
}

RefPoint::RefPoint(const QDomElement& element) : RefPoint()
{
    constexpr const char* reader = "RefPoint::RefPoint";
    for (const QDomAttr& attribute : Xml::attributes(element)) {
        if (attribute.name() == XmlTag::Valid)
            valid_ = attribute.value().toUInt() != 0;
        else
            skip(reader, attribute);
    }

    // Children are told apart by tag alone, so their order in the element is free. The position of
    // a tag in errorTags is also the index into errors_: ErrorSystX is found at position 2 and
    // fills errors_[2]. Reordering one array without the other would swap the errors of existing
    // files.
    for (const QDomElement& child : Xml::children(element)) {
        const QString tag = child.tagName();
        if (tag == XmlTag::Global)
            setGlobal(PointF(child));
        else if (tag == XmlTag::Local)
            setLocal(PointF(child));
        else if (const auto known = std::find(errorTags.begin(), errorTags.end(), tag); known != errorTags.end())
            errors_[known - errorTags.begin()] = Error(child);
        else
            skip(reader, child);
    }
}

QDomElement RefPoint::domElement(const QString& name, QDomDocument& document) const
{
    QDomElement element = createElement("RefPoint::domElement", name, document);
    element.setAttribute(XmlTag::Valid, int(valid_));
    element.appendChild(local_.domElement(XmlTag::Local, document));
    element.appendChild(global_.domElement(XmlTag::Global, document));
    // An error without values is left out, and reading the marker back then gives the default
    // error in its place. The numeric value of the kind picks the tag, so the enumerators have to
    // count from 0 in the order of errorTags.
    for (const ErrorKind kind : ErrorKinds) {
        if (hasErrorValues(kind))
            element.appendChild(error(kind).domElement(errorTags[size_t(kind)], document));
    }
    return element;
}

RefPoint::List::List(const QDomElement& element) : List()
{
    constexpr const char* reader = "RefPoint::List::List";
    for (const QDomAttr& attribute : Xml::attributes(element)) {
        if (attribute.name() == XmlTag::DrawFlags)
            setDrawFlags(DrawFlags::fromInt(attribute.value().toUInt()));
        else
            skip(reader, attribute);
    }

    const QList<QDomElement> children = Xml::children(element);
    // Counts unrecognized children too, so this is an upper bound that spares the loop from
    // reallocating.
    reserve(children.size());
    for (const QDomElement& child : children) {
        // Builds the point in place with the constructor that reads an element.
        if (child.tagName() == XmlTag::Point)
            emplaceBack(child);
        else
            skip(reader, child);
    }
    Debug::line(1, reader, " - drawMarkers: ", drawMarkers(), " drawLines: ", drawLines(),
                " drawFlags: ", drawFlags().toInt());
}

QDomElement RefPoint::List::domElement(const QString& name, QDomDocument& document) const
{
    QDomElement element = createElement("RefPoint::List::domElement", name, document);
    element.setAttribute(XmlTag::DrawFlags, drawFlags().toInt());
    for (const RefPoint& point : *this)
        element.appendChild(point.domElement(XmlTag::Point, document));
    return element;
}
