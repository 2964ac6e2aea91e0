#pragma once

#include "foundation/Counter.h"

#include <QCoreApplication>
#include <QString>

#include <ctime>

/// A point in time, to the second. An invalid one prints as "Unknown" and has all fields 0.
class TimeStamp : private Counter
{
    Q_DECLARE_TR_FUNCTIONS(TimeStamp)

public:
    enum Format : int {
        Date = 0,       ///< dd/MM/yyyy
        DateUS = 1,     ///< yyyy/MM/dd
        Time = 2,       ///< hh:mm
        TimeLong = 3,   ///< hh:mm:ss
        Long = 4,       ///< dd MMM yyyy hh::mm::ss (ddd)
        DateTime = 5,   ///< dd/MM/yyyy hh:mm
        DateTimeUS = 6, ///< yyyy/MM/dd hh:mm
        DateTag = 7,    ///< dd_MM_yy
        Short = 8       ///< MMM dd hh:mm
    };

    TimeStamp();
    /// Valid unless the time is negative.
    explicit TimeStamp(time_t time);
    static TimeStamp now();

    void setTime(time_t time);
    time_t unixTime() const { return time_; }
    time_t time() const { return time_; }

    bool isValid() const { return valid_; }
    void setValid(bool valid) { valid_ = valid; }

    /// Only the times are compared, not the validity.
    bool operator==(const TimeStamp& other) const { return time_ == other.time_; }
    auto operator<=>(const TimeStamp& other) const { return time_ <=> other.time_; }

    QString toString(Format format) const;
    QString toString(Qt::DateFormat format) const;
    /// In the format syntax of QDateTime.
    QString toString(const QString& format) const;

    /// @name The fields of the local time. After setting some, call makeTime().
    /// @{
    int seconds() const { return valid_ ? fields_.tm_sec : 0; }
    int minutes() const { return valid_ ? fields_.tm_min : 0; }
    int hours() const { return valid_ ? fields_.tm_hour : 0; }
    int day() const { return valid_ ? fields_.tm_mday : 0; }
    int month() const { return valid_ ? fields_.tm_mon + 1 : 0; }
    int year() const { return valid_ ? fields_.tm_year + FirstYear : 0; }

    void setSeconds(int seconds) { fields_.tm_sec = seconds; }
    void setMinutes(int minutes) { fields_.tm_min = minutes; }
    void setHours(int hours) { fields_.tm_hour = hours; }
    void setDay(int day) { fields_.tm_mday = day; }
    void setMonth(int month) { fields_.tm_mon = month - 1; }
    /// By its short name, in any case. Another text changes nothing.
    void setMonth(const QString& name);
    void setYear(int year) { fields_.tm_year = year - FirstYear; }

    /// Computes the time from the fields, and brings fields that are out of range into it.
    void makeTime();
    /// @}

private:
    static constexpr int FirstYear = 1900;

    bool valid_ = false;
    time_t time_ = -1;
    std::tm fields_{};
};
