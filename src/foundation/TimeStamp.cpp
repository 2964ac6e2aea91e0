/*
 * Holds a time as seconds and as local calendar fields: setTime() derives the fields from the
 * seconds, makeTime() the seconds from the fields. Text is made from the seconds alone.
 */
#include "foundation/TimeStamp.h"

#include <QDateTime>
#include <QLocale>

#include <array>

namespace {

// Indexed by the value of Format, so the order must follow that enumeration.
constexpr std::array Formats{
    "dd/MM/yyyy",       "yyyy/MM/dd",       "hh:mm",    "hh:mm:ss",     "dd MMM yyyy hh::mm::ss (ddd)",
    "dd/MM/yyyy hh:mm", "yyyy/MM/dd hh:mm", "dd_MM_yy", "MMM dd hh:mm",
};

constexpr int MonthsPerYear = 12;

} // namespace

TimeStamp::TimeStamp() : Counter("TimeStamp") {}

TimeStamp::TimeStamp(time_t time) : TimeStamp()
{
    setTime(time);
}

TimeStamp TimeStamp::now()
{
    return TimeStamp(std::time(nullptr));
}

void TimeStamp::setTime(time_t time)
{
    time_ = time;
    valid_ = time >= 0;
    // For a negative time, one before 1970, the fields keep their former values.
    if (valid_)
        localtime_r(&time_, &fields_);
}

QString TimeStamp::toString(Format format) const
{
    const bool known = format >= 0 && format < std::ssize(Formats);
    return known ? toString(QString(Formats[format])) : tr("Unknown");
}

QString TimeStamp::toString(Qt::DateFormat format) const
{
    return valid_ ? QDateTime::fromSecsSinceEpoch(time_).toString(format) : tr("Unknown");
}

QString TimeStamp::toString(const QString& format) const
{
    return valid_ ? QLocale().toString(QDateTime::fromSecsSinceEpoch(time_), format) : tr("Unknown");
}

void TimeStamp::setMonth(const QString& name)
{
    for (int month = 1; month <= MonthsPerYear; ++month) {
        // A name that matches no short month name of the default locale changes nothing.
        if (QLocale().monthName(month, QLocale::ShortFormat).compare(name, Qt::CaseInsensitive) == 0) {
            setMonth(month);
            return;
        }
    }
}

void TimeStamp::makeTime()
{
    // mktime() also normalises the fields: 31 April becomes 1 May.
    time_ = std::mktime(&fields_);
    valid_ = time_ >= 0;
}
