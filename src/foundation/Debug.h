#pragma once

#include <QAnyStringView>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <source_location>

/// Diagnostic traces on standard output, for the GUI thread.
///
/// Level 0 is shown by default, level 1 follows the calls, level 2 is for very frequent events.
class Debug
{
public:
    Debug() = delete;

    static const int& level() { return level_; }
    static void setLevel(const int& level) { level_ = level; }
    static bool isShown(int level) { return level <= level_; }

    /// Writes "Class::function.\n" for the calling function.
    static void entry(int level = 1, std::source_location caller = std::source_location::current())
    {
        if (isShown(level))
            _writeEntry(caller.function_name());
    }

    /// Writes the values as one line. Guard with isShown() where a value is costly to make.
    template <typename... Values>
    static void line(int level, const Values&... values)
    {
        if (isShown(level))
            (stream(level) << ... << values) << Qt::endl;
    }

    /// Writes the values as one line on standard error, whatever the level: for what must be said where no window can.
    template <typename... Values>
    static void error(const Values&... values)
    {
        QTextStream stream(stderr, QIODevice::WriteOnly);
        (stream << ... << values) << Qt::endl;
    }

    /// Writes the text as it is, without a line break.
    static void trace(int level, QAnyStringView text)
    {
        if (isShown(level))
            stream(level) << text.toString() << Qt::flush;
    }
    static void trace(QAnyStringView text) { trace(1, text); }

    /// Standard output when the level is shown, else a stream that drops everything.
    static QTextStream& stream(int level);

    /// Standard output, whatever the level.
    static QTextStream& output();

    /// While it lives, the traces add no more to the output than is left of an allowance, wherever they are written
    /// from: the first that would go beyond it says that the rest is left out, and later ones are dropped. For what
    /// input from outside makes the program write, whose lines name what the sender chose. Allowances nest.
    class Allowance
    {
    public:
        /// @param left counts down the bytes that may still be written; null for no bound.
        explicit Allowance(qint64* left);
        ~Allowance();
        Q_DISABLE_COPY_MOVE(Allowance)

    private:
        qint64* previous_;
    };

private:
    static void _writeEntry(const char* signature);

    static inline int level_ = 0;
};
