/*
 * Sorts a command line into flags, options with their values, and orphans, against tags registered
 * beforehand in titled groups. parse() clears the last result, keeps the first argument as the
 * command and lets a Pass consume the rest from the front. The Pass recognises a switch in merged
 * copies of all groups, then records it in the groups themselves, where hasFlag(), option() and
 * arguments() find it. Registration has to come before parsing, as a switch that is unknown by
 * then is skipped.
 */
#include "foundation/CommandLineParser.h"

#include "foundation/Debug.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr QLatin1StringView Delimiter{"-"};

/// The switch that a name stands for, or the map's end.
template <typename Map>
auto match(Map& switches, const QString& name)
{
    auto found = switches.find(CommandLineParser::Tag(name));
    // Tag(name) has no short name, so find() only hits tags that have none either; the others need
    // the scan below. An empty name stops here, as it would equal the missing short name of the
    // first such tag.
    if (found != switches.end() || name.isEmpty())
        return found;

    for (found = switches.begin(); found != switches.end(); ++found) {
        if (found.key().longName() == name || found.key().shortName() == name)
            break;
    }
    return found;
}

} // namespace

CommandLineParser::Tag::Tag(const QString& longName, const QString& shortName)
    : Counter("CommandLineParser::Tag"), longName_(longName), shortName_(shortName)
{
}

QString CommandLineParser::Tag::toString() const
{
    return shortName_.isNull() ? longName_ : shortName_ + ", " + longName_;
}

bool CommandLineParser::Tag::operator<(const Tag& other) const
{
    // False orders before true, which puts tags with a short name first. Tags are equal only when
    // both names are, so "--replace" alone and "-r, --replace" are two keys.
    const auto key = [](const Tag& tag) { return std::tuple(tag.shortName_.isNull(), tag.shortName_, tag.longName_); };
    return key(*this) < key(other);
}

/// One walk through the arguments that follow the program's name.
class CommandLineParser::Pass
{
public:
    Pass(CommandLineParser& parser, const QStringList& arguments, bool ignoreWarnings)
        : parser_(parser),
          flags_(parser._allFlags()),
          options_(parser._allOptions()),
          pending_(arguments),
          ignoreWarnings_(ignoreWarnings)
    {
    }

    void run()
    {
        while (!pending_.isEmpty()) {
            const QString argument = pending_.takeFirst();
            if (argument == Delimiter)
                _takeDelimiter();
            else if (!argument.isEmpty())
                _takeArgument(argument);
        }
    }

private:
    void _takeDelimiter()
    {
        if (afterDelimiter_)
            _warn(Debug::output(), "option delimiter \"-\" appears multiple times ");
        afterDelimiter_ = true;
    }

    void _takeArgument(const QString& argument)
    {
        // A file's name may hold a "=".
        const bool isSwitch = argument.startsWith('-');
        const QStringList parts = isSwitch ? argument.split('=') : QStringList(argument);
        const QString& name = parts.first();
        const QString value = parts.value(1);

        // "--a=b=c" has three parts and is dropped whole. "--flag=" has an empty value and still
        // counts as the flag, while "--flag=x" can only be an option. Orphans come last, so a tag
        // registered without a dash is recognised too.
        if (parts.size() > 2)
            _warn(Debug::output(), "tag " + argument + " is ill-formed. It is ignored.");
        else if (value.isEmpty() && match(flags_, name) != flags_.end())
            _takeFlag(name);
        else if (match(options_, name) != options_.end())
            _takeOption(name, value);
        else if (isSwitch)
            _warn(Debug::stream(0), "unrecognized option " + name);
        else
            parser_.orphans_.append(name);
    }

    void _takeFlag(const QString& name)
    {
        if (_rejectAfterDelimiter(name))
            return;

        // Only an accepted switch drops the orphans before it: "a.txt --flag b.txt" keeps b.txt
        // alone, while files after the delimiter survive a rejected flag.
        _discardOrphans();
        for (Group& group : parser_.groups_) {
            if (const auto flag = match(group.flags, name); flag != group.flags.end())
                flag->set = true;
        }
    }

    void _takeOption(const QString& name, QString value)
    {
        const auto isValue = [](const QString& text) { return !text.isEmpty() && !text.startsWith('-'); };
        // The value is taken off the list even if the option is about to be rejected, or it would
        // become an orphan: with an option "--style", "- --style plain a.txt" leaves only a.txt.
        // Before the delimiter, a next argument with a dash stays pending as a switch of its own.
        if (value.isEmpty() && !pending_.isEmpty() && (afterDelimiter_ || isValue(pending_.first())))
            value = pending_.takeFirst();
        if (_rejectAfterDelimiter(name))
            return;

        // Also refuses a value joined by "=" that begins with a dash, as in "--offset=-5". The
        // option stays unset and earlier orphans are kept.
        if (!isValue(value)) {
            const auto option = match(options_, name);
            _warn(Debug::stream(0),
                  "expected argument of type " + option->type + " after option " + option.key().longName());
            return;
        }

        _discardOrphans();
        // Registration compares whole tags, so one name may occur in several groups under
        // different tags; each of those groups gets the value.
        for (Group& group : parser_.groups_) {
            if (const auto option = match(group.options, name); option != group.options.end()) {
                option->set = true;
                option->value = value;
            }
        }
    }

    bool _rejectAfterDelimiter(const QString& name) const
    {
        if (afterDelimiter_)
            _warn(Debug::output(), "tag " + name + " appears after option delimiter \"-\". It is ignored.");
        return afterDelimiter_;
    }

    void _discardOrphans()
    {
        if (!parser_.orphans_.isEmpty() && !ignoreWarnings_) {
            _warn(Debug::stream(0), "following orphans are discarded: ");
            for (const QString& orphan : std::as_const(parser_.orphans_))
                Debug::output() << "  " << orphan << Qt::endl;
        }
        parser_.orphans_.clear();
    }

    void _warn(QTextStream& stream, const QString& text) const
    {
        if (!ignoreWarnings_)
            stream << "CommandLineParser::parse - " << text << Qt::endl;
    }

    CommandLineParser& parser_;
    // Copies for recognition only, merged when the pass begins: setting a switch here would not
    // reach the parser's groups.
    const QMap<Tag, Flag> flags_;
    const QMap<Tag, Option> options_;
    QStringList pending_;
    const bool ignoreWarnings_;
    bool afterDelimiter_ = false;
};

CommandLineParser::CommandLineParser()
    : Counter("CommandLineParser"), groupTitles_{applicationGroup(), serverGroup(), qtGroup()}
{
}

void CommandLineParser::setGroup(const QString& title)
{
    // Only the title is noted. The group itself is made by the first registration, and usage()
    // passes over titles without one.
    currentGroup_ = title;
    if (!groupTitles_.contains(title))
        groupTitles_.append(title);
}

void CommandLineParser::registerFlag(const Tag& tag, const QString& helpText)
{
    if (!_allFlags().contains(tag))
        _currentGroup().flags.insert(tag, Flag(helpText));
}

void CommandLineParser::registerOption(const Tag& tag, const QString& type, const QString& helpText)
{
    if (!_allOptions().contains(tag))
        _currentGroup().options.insert(tag, Option(type, helpText));
}

void CommandLineParser::registerOption(const QString& longName, const QString& type, const QString& helpText)
{
    registerOption(Tag(longName), type, helpText);
}

CommandLineParser& CommandLineParser::parse(const CommandLineArguments& arguments, bool ignoreWarnings)
{
    Debug::entry();
    // The pass unsets no switch, so a flag from an earlier parse would otherwise stay set.
    clear();
    if (!arguments.isEmpty()) {
        command_ = arguments.first();
        Pass(*this, arguments.mid(1), ignoreWarnings).run();
    }
    return *this;
}

void CommandLineParser::clear()
{
    Debug::entry();
    command_.clear();
    orphans_.clear();
    for (Group& group : groups_) {
        for (Flag& flag : group.flags)
            flag.set = false;
        for (Option& option : group.options) {
            option.set = false;
            option.value.clear();
        }
    }
}

bool CommandLineParser::hasFlag(const QString& name) const
{
    const QMap<Tag, Flag> flags = _allFlags();
    const auto flag = match(flags, name);
    return flag != flags.end() && flag->set;
}

QString CommandLineParser::option(const QString& name) const
{
    // An unknown name and an option that was not given both yield an empty string. hasOption() can
    // rely on this, as the pass stores no empty value.
    const QMap<Tag, Option> options = _allOptions();
    const auto option = match(options, name);
    return option != options.end() ? option->value : QString();
}

CommandLineArguments CommandLineParser::arguments() const
{
    Debug::entry();
    // The command keeps the first place even when empty, since parse() takes the first entry for
    // it. The orphans go last because a switch after them would discard them on parsing again.
    QStringList list(command_);
    for (const Group& group : groups_) {
        for (const auto& [tag, flag] : group.flags.asKeyValueRange()) {
            if (flag.set)
                list << tag.longName();
        }
        for (const auto& [tag, option] : group.options.asKeyValueRange()) {
            if (option.set)
                list << tag.longName() << option.value;
        }
    }
    return CommandLineArguments(list + orphans_);
}

void CommandLineParser::usage() const
{
    Debug::entry();
    // groups_ is sorted by title, so the order of printing has to come from groupTitles_.
    for (const QString& title : groupTitles_) {
        if (groups_.contains(title))
            _printGroup(groups_.size() == 1 || title.isEmpty() ? tr("Options:") : title, groups_[title]);
    }
    Debug::output() << Qt::endl
                    << tr("Special tag \"-\" can be added to separate options from the last list of arguments\n"
                          " (e.g. list of files to be opened)")
                    << Qt::endl;
}

CommandLineParser::Group& CommandLineParser::_currentGroup()
{
    // Lists the untitled group too, when switches come before the first setGroup().
    setGroup(currentGroup_);
    return groups_[currentGroup_];
}

QMap<CommandLineParser::Tag, CommandLineParser::Flag> CommandLineParser::_allFlags() const
{
    QMap<Tag, Flag> flags;
    for (const Group& group : groups_)
        flags.insert(group.flags);
    return flags;
}

QMap<CommandLineParser::Tag, CommandLineParser::Option> CommandLineParser::_allOptions() const
{
    QMap<Tag, Option> options;
    for (const Group& group : groups_)
        options.insert(group.options);
    return options;
}

void CommandLineParser::_printGroup(const QString& title, const Group& group)
{
    // Both columns are measured over the whole group, so that the help texts line up: "-h, --help"
    // and "--style" have 10 and 7 characters and give a width of 11.
    qsizetype tagWidth = 0;
    for (const Tag& tag : group.flags.keys() + group.options.keys())
        tagWidth = std::max(tagWidth, tag.toString().size() + 1);
    qsizetype typeWidth = 0;
    for (const Option& option : group.options)
        typeWidth = std::max(typeWidth, option.type.size() + 1);

    const auto print = [&](const Tag& tag, const QString& type, const QString& helpText) {
        Debug::output() << "  " << tag.toString().leftJustified(tagWidth) << type.leftJustified(typeWidth + 1)
                        << helpText << Qt::endl;
    };
    Debug::output() << Qt::endl << title << Qt::endl;
    for (const auto& [tag, flag] : group.flags.asKeyValueRange())
        print(tag, QString(), flag.helpText);
    for (const auto& [tag, option] : group.options.asKeyValueRange())
        print(tag, option.type, option.helpText);
}
