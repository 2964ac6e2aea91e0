#pragma once

#include "foundation/ColorText.h"
#include "foundation/Counter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <type_traits>

/// One setting: its value and its default as UTF-8 text, a comment and flags.
class Option : private Counter
{
public:
    enum Flag {
        None = 0,
        Current = 1,   ///< the current one among the values of a special option
        Recordable = 2 ///< written to the resource file
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    using List = QList<Option>;

    Option();
    Option(const char* value, Flags flags = Recordable);
    Option(const QString& value, Flags flags = Recordable);

    const QByteArray& raw() const { return value_; }
    /// The whole value as text, where get<QString>() gives its first word.
    QString text() const { return QString::fromUtf8(value_); }
    const QByteArray& defaultRaw() const { return defaultValue_; }
    const QString& comments() const { return comments_; }
    Flags flags() const { return flags_; }

    bool hasFlag(Flag flag) const { return flags_.testAnyFlag(flag); }
    bool isCurrent() const { return hasFlag(Current); }
    bool isRecordable() const { return hasFlag(Recordable); }
    bool isSet() const { return !value_.isEmpty(); }
    bool isDefault() const { return value_ == defaultValue_ && flags_ == defaultFlags_; }

    Option& setRaw(const QByteArray& value);
    Option& setRaw(const QString& value) { return setRaw(value.toUtf8()); }
    Option& setRaw(const char* value) { return setRaw(QByteArray(value)); }
    Option& setComments(const QString& comments);
    Option& setFlags(Flags flags);
    Option& setFlag(Flag flag, bool on = true);
    Option& setCurrent(bool on) { return setFlag(Current, on); }
    Option& setCurrentAsDefault();
    Option& restoreDefault();

    /// The value as a number, an enumerator, a flag, a colour or a word. What is not a finite number reads as 0.
    template <typename T>
    T get() const;

    template <typename T>
    Option& set(const T& value);

    /// Compares value and flags only.
    bool operator==(const Option& other) const { return value_ == other.value_ && flags_ == other.flags_; }
    bool operator<(const Option& other) const;

    /// True for an option with the same value.
    class SameValueFTor
    {
    public:
        explicit SameValueFTor(const Option& option) : value_(option.raw()) {}
        bool operator()(const Option& option) const { return option.raw() == value_; }

    private:
        QByteArray value_;
    };

    /// True for an option with one of the flags. As a sort order, it puts those options first.
    class HasFlagFTor
    {
    public:
        explicit HasFlagFTor(Flags mask) : mask_(mask) {}
        bool operator()(const Option& option) const { return option.flags().testAnyFlags(mask_); }
        bool operator()(const Option& first, const Option& second) const { return (*this)(first) && !(*this)(second); }

    private:
        Flags mask_;
    };

private:
    QByteArray value_;
    QByteArray defaultValue_;
    QString comments_;
    Flags flags_ = Recordable;
    Flags defaultFlags_ = Recordable;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Option::Flags)

QTextStream& operator<<(QTextStream& stream, const Option& option);
QTextStream& operator<<(QTextStream& stream, const Option::List& options);

template <typename T>
T Option::get() const
{
    if constexpr (std::is_same_v<T, bool>) {
        return get<unsigned short>() != 0;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(get<int>());
    } else {
        T value{};
        QTextStream stream(value_);
        stream >> value;
        if constexpr (std::is_floating_point_v<T>)
            return std::isfinite(value) ? value : T{};
        else
            return value;
    }
}

template <typename T>
Option& Option::set(const T& value)
{
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
        return set(static_cast<int>(value));
    } else {
        QString written;
        QTextStream stream(&written);
        stream << value;
        return setRaw(written);
    }
}
