/*
 * Changes an Option's value, flags, comment and saved defaults, and orders and prints options. The
 * setters return the option itself, so calls can be chained. Value and flags are saved and
 * restored as a pair; the comment stays out of that.
 */
#include "foundation/Option.h"

#include <tuple>

Option::Option() : Counter("Option") {}

Option::Option(const char* value, Flags flags) : Counter("Option"), value_(value), flags_(flags) {}

Option::Option(const QString& value, Flags flags) : Counter("Option"), value_(value.toUtf8()), flags_(flags) {}

Option& Option::setRaw(const QByteArray& value)
{
    value_ = value;
    return *this;
}

Option& Option::setComments(const QString& comments)
{
    comments_ = comments;
    return *this;
}

Option& Option::setFlags(Flags flags)
{
    flags_ = flags;
    return *this;
}

Option& Option::setFlag(Flag flag, bool on)
{
    flags_.setFlag(flag, on);
    return *this;
}

Option& Option::setCurrentAsDefault()
{
    defaultValue_ = value_;
    defaultFlags_ = flags_;
    return *this;
}

Option& Option::restoreDefault()
{
    value_ = defaultValue_;
    flags_ = defaultFlags_;
    return *this;
}

bool Option::operator<(const Option& other) const
{
    // Also compares what operator== leaves out, so two options that it calls equal can still be
    // ordered.
    const auto key = [](const Option& option) {
        return std::tuple(option.value_, option.flags_.toInt(), option.defaultValue_, option.defaultFlags_.toInt(),
                          option.comments_);
    };
    return key(*this) < key(other);
}

QTextStream& operator<<(QTextStream& stream, const Option& option)
{
    // The flags come in binary: a recordable "24" prints as "24 (0b10)", and as "24 (0b11)" when
    // it is current too.
    return stream << (option.isSet() ? option.text() : "not set")
                  << QString(" (0b%1)").arg(option.flags().toInt(), 0, 2);
}

QTextStream& operator<<(QTextStream& stream, const Option::List& options)
{
    for (const Option& option : options)
        stream << option << " ";
    return stream;
}
