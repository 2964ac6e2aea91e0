/*
 * Gives an instance an identity of name and "user@display" and carries it through XML as
 * attributes of one element. What domElement() writes, the constructor from an element reads back
 * by the same names.
 */
#include "server/ApplicationId.h"

#include "foundation/Debug.h"
#include "foundation/Util.h"
#include "foundation/XmlNodes.h"

#include <tuple>

namespace Server {

namespace {

constexpr QLatin1StringView NameAttribute{"n"};
constexpr QLatin1StringView UserAttribute{"u"};
constexpr QLatin1StringView PidAttribute{"p"};

} // namespace

ApplicationId::ApplicationId(const QString& name, const QString& user, const QString& display)
    : Counter("ApplicationId"),
      name_(name),
      user_((user.isNull() ? Util::user() : user) + '@' +
            (display.isNull() ? Util::env("DISPLAY", "0.0").remove(':') : display))
{
}

ApplicationId::ApplicationId(const QDomElement& element) : Counter("ApplicationId")
{
    // A process id that is not a number becomes 0, which domElement() leaves out.
    for (const QDomAttr& attribute : Xml::attributes(element)) {
        if (attribute.name() == NameAttribute)
            name_ = attribute.value();
        else if (attribute.name() == UserAttribute)
            user_ = attribute.value();
        else if (attribute.name() == PidAttribute)
            pid_ = attribute.value().toLongLong();
        else
            Debug::line(1, "ApplicationId::ApplicationId - unrecognized attribute ", attribute.name());
    }
}

QDomElement ApplicationId::domElement(QDomDocument& document) const
{
    QDomElement element = document.createElement(Tag);
    if (!name_.isEmpty())
        element.setAttribute(NameAttribute, name_);
    if (!user_.isEmpty())
        element.setAttribute(UserAttribute, user_);
    if (pid_ > 0)
        element.setAttribute(PidAttribute, QString::number(pid_));
    return element;
}

bool ApplicationId::operator<(const ApplicationId& other) const
{
    // Compares the same two fields as operator==, so that a sorted map takes two ids for one key
    // exactly when they are equal.
    return std::tie(name_, user_) < std::tie(other.name_, other.user_);
}

} // namespace Server
