#pragma once

#include "foundation/CommandLineArguments.h"
#include "foundation/Counter.h"

#include <QCoreApplication>
#include <QMap>

/// Knows the program's flags (switches without a value) and options (with one) in titled groups, and parses
/// arguments against them. Positional arguments, the orphans, count only after the last switch.
class CommandLineParser : private Counter
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineParser)

public:
    /// The names of a switch. Tags with a short name order first.
    class Tag : private Counter
    {
    public:
        explicit Tag(const QString& longName, const QString& shortName = QString());

        const QString& longName() const { return longName_; }
        const QString& shortName() const { return shortName_; }
        /// As the usage shows it: "-r, --replace".
        QString toString() const;

        bool operator<(const Tag& other) const;

    private:
        QString longName_;
        QString shortName_;
    };

    /// @name The titles of the usual groups, in the order of the usage text
    /// @{
    static QString applicationGroup() { return tr("Application Options:"); }
    static QString serverGroup() { return tr("Server Options:"); }
    static QString qtGroup() { return tr("Qt Options:"); }
    /// @}

    CommandLineParser();

    /// Chooses the group that the following registrations go to.
    void setGroup(const QString& title);

    /// A tag that is already registered, in any group, keeps its first registration.
    void registerFlag(const Tag& tag, const QString& helpText);
    void registerFlag(const QString& longName, const QString& helpText) { registerFlag(Tag(longName), helpText); }
    void registerOption(const Tag& tag, const QString& type, const QString& helpText);
    void registerOption(const QString& longName, const QString& type, const QString& helpText);

    /// Replaces the last result. Nothing is fatal: a bad switch is skipped, with a warning on standard output.
    CommandLineParser& parse(const CommandLineArguments& arguments, bool ignoreWarnings = true);
    /// Forgets the last result; the registrations stay.
    void clear();

    /// @name The result, by long or short name
    /// @{
    bool hasFlag(const QString& name) const;
    bool hasOption(const QString& name) const { return !option(name).isEmpty(); }
    QString option(const QString& name) const;
    const QStringList& orphans() const { return orphans_; }
    QStringList& orphans() { return orphans_; }
    /// The result as a command line, with long names.
    CommandLineArguments arguments() const;
    /// @}

    /// Prints every group on standard output.
    void usage() const;

private:
    struct Flag : private Counter
    {
        explicit Flag(const QString& help = QString()) : Counter("CommandLineParser::Flag"), helpText(help) {}

        QString helpText;
        bool set = false;
    };

    struct Option : Flag
    {
        explicit Option(const QString& typeText = QString(), const QString& help = QString())
            : Flag(help), type(typeText)
        {
        }

        QString type;
        QString value;
    };

    struct Group
    {
        QMap<Tag, Flag> flags;
        QMap<Tag, Option> options;
    };

    class Pass;

    Group& _currentGroup();
    QMap<Tag, Flag> _allFlags() const;
    QMap<Tag, Option> _allOptions() const;
    static void _printGroup(const QString& title, const Group& group);

    QMap<QString, Group> groups_;
    QStringList groupTitles_;
    QString currentGroup_;
    QString command_;
    QStringList orphans_;
};
