/*
 * Stores settings in two maps, one value per name for ordinary options and a list per name for
 * special ones. The setters and add() pass through _settle(), which copies value and flags into
 * the default when asked to. A name must be made special by keep() or clearSpecialOptions() before
 * add() accepts values for it. Const lookups of an unknown ordinary name end at one shared empty
 * option, while setRaw() creates the name.
 */
#include "foundation/Options.h"

#include "foundation/Debug.h"
#include "foundation/Settings.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* DefaultPixmapPath[] = {":/icons/32x32", ":/icons/48x48", ":/icons/64x64", ":/icons/128x128"};

// The single space of the two spell-check lists matters: restoreDefaults() skips options whose
// default is empty, so an empty text here would never be restored.
constexpr std::pair<QLatin1StringView, const char*> Defaults[] = {
    {Setting::DEBUG_LEVEL, "0"},
    {Setting::SORT_FILES_BY_DATE, "0"},
    {Setting::USE_SYSTEM_FONT, "1"},
    {Setting::FIXED_FONT_NAME, "Sans"},
    {Setting::FONT_NAME, "Sans"},
    {Setting::TOOLBUTTON_ICON_SIZE, "0"},
    {Setting::TOOLBUTTON_TEXT_POSITION, "-1"},
    {Setting::TAB_EMULATION, "1"},
    {Setting::TAB_SIZE, "2"},
    {Setting::WRAP_TEXT, "0"},
    {Setting::SHOW_LINE_NUMBERS, "0"},
    {Setting::AUTOHIDE_CURSOR, "1"},
    {Setting::AUTOHIDE_CURSOR_DELAY, "5"}, // seconds
    {Setting::HIGHLIGHT_PARAGRAPH, "1"},
    {Setting::HIGHLIGHT_COLOR, "255,253,212,255"},
    {Setting::HELP_DIALOG_WIDTH, "750"},
    {Setting::HELP_DIALOG_HEIGHT, "500"},
    {Setting::USE_ALTERNATE_COLOR, "0"},
    {Setting::USE_SELECTED_COLUMN_COLOR, "1"},
    {Setting::LIST_ICON_SIZE, "24"},
    {Setting::LIST_ITEM_MARGIN, "2"},
    {Setting::MARGIN_FOREGROUND, "19,104,114,255"},
    {Setting::MARGIN_BACKGROUND, "236,255,236,255"},
    {Setting::ANIMATION_FRAMES, "1000"},
    {Setting::SMOOTH_TRANSITION_ENABLED, "1"},
    {Setting::SMOOTH_TRANSITION_DURATION, "300"}, // milliseconds
    {Setting::SMOOTH_SCROLLING_ENABLED, "1"},
    {Setting::SMOOTH_SCROLLING_DURATION, "100"}, // milliseconds
    {Setting::BOX_SELECTION_ALPHA, "20"},
    {Setting::SPELLCHECK_DISABLED_DICTIONARIES, " "},
    {Setting::SPELLCHECK_DISABLED_FILTERS, " "},
    {Setting::USE_ICON_THEME, "0"},
    {Setting::ICON_THEME, "oxygen"},
    {Setting::ICON_THEME_PATH, "/usr/share/icons"},
    {Setting::PREFERENCE_DIALOG_WIDTH, "600"},
    {Setting::PREFERENCE_DIALOG_HEIGHT, "500"},
};

} // namespace

Options::Options() : Counter("Options") {}

void Options::installDefaultOptions()
{
    setAutoDefault(true);

    // add() refuses a name that is not special yet.
    keep(Setting::PIXMAP_PATH);
    for (const char* directory : DefaultPixmapPath)
        add(Setting::PIXMAP_PATH, Option(directory).setCurrent(directory == DefaultPixmapPath[0]));
    for (const auto& [name, value] : Defaults)
        setRaw(name, value);

    // Later changes then leave the defaults alone. The switch ends up off even if it was on before
    // the call.
    setAutoDefault(false);
}

Option& Options::option(const QString& name)
{
    // Where assertions are compiled out, operator[] would insert an unset option. Changes through
    // the returned reference bypass _settle().
    Q_ASSERT(contains(name));
    return options_[name];
}

void Options::set(const QString& name, const Option& option, bool isDefault)
{
    Debug::line(1, "Options::set - name: ", name);
    _settle(*options_.insert(name, option), isDefault);
}

void Options::setRaw(const QString& name, const QByteArray& value, bool isDefault)
{
    // An unknown name is created here, empty and recordable, before it gets the value.
    _settle(options_[name].setRaw(value), isDefault);
}

void Options::setRaw(const QString& name, const QString& value, bool isDefault)
{
    setRaw(name, value.toUtf8(), isDefault);
}

void Options::setRaw(const QString& name, const char* value, bool isDefault)
{
    setRaw(name, QByteArray(value), isDefault);
}

Option::List& Options::specialOptions(const QString& name)
{
    Q_ASSERT(isSpecialOption(name));
    return specialOptions_[name];
}

void Options::keep(const QString& name)
{
    // insert() would replace an existing list.
    if (!isSpecialOption(name))
        specialOptions_.insert(name, {});
}

void Options::clearSpecialOptions(const QString& name)
{
    // The name stays special, or becomes so, and add() can fill the list again.
    specialOptions_.insert(name, {});
}

bool Options::add(const QString& name, const Option& option, bool isDefault)
{
    Debug::line(1, "Options::add - name: ", name);
    if (!isSpecialOption(name)) {
        Debug::output() << "Options::add - invalid option: " << name << Qt::endl;
        return false;
    }

    Option added = option;
    // This comes before the first value is made current below, so being current just for being
    // first does not enter the default flags.
    _settle(added, isDefault);

    Option::List& values = specialOptions_[name];
    if (values.isEmpty())
        added.setCurrent(true);
    if (added.isCurrent()) {
        for (Option& value : values)
            value.setCurrent(false);
    }

    const auto same = std::ranges::find_if(values, Option::SameValueFTor(added));
    if (same == values.end())
        values.append(added);
    else if (*same == added)
        return false;
    else
        same->setFlags(added.flags());

    // Puts the current value first and keeps the order of the rest: with A current in A, B, C,
    // adding C as current gives C, A, B.
    std::stable_partition(values.begin(), values.end(), Option::HasFlagFTor(Option::Current));
    return true;
}

void Options::restoreDefaults()
{
    for (Option& option : options_) {
        if (!option.defaultRaw().isEmpty())
            option.restoreDefault();
    }

    for (const QString& name : specialOptions_.keys()) {
        // The list is emptied and refilled through add(), which settles the current value. Take B,
        // A where B is current now but A is by default: B comes back first and is current as the
        // only value, then A takes over and the result is A, B.
        for (Option value : std::exchange(specialOptions_[name], {})) {
            if (!value.defaultRaw().isEmpty())
                add(name, value.restoreDefault());
        }
    }
}

bool Options::operator==(const Options& other) const
{
    Debug::trace("Options::operator ==.\n");
    // Defaults, comments and the auto-default switch do not count.
    return options_ == other.options_ && specialOptions_ == other.specialOptions_;
}

const Option& Options::_find(const QString& name) const
{
    const auto found = options_.constFind(name);
    if (found != options_.cend())
        return *found;

    Debug::line(0, "Options::_find - invalid option: ", name);
    // Shared by all unknown names and not inserted into the map.
    static const Option missing;
    return missing;
}

void Options::_settle(Option& option, bool isDefault) const
{
    if (isDefault || autoDefault_)
        option.setCurrentAsDefault();
}

QTextStream& operator<<(QTextStream& stream, const Options& options)
{
    const auto print = [&stream](const QString& name, const Option& option) {
        stream << "  " << name << ":" << option << Qt::endl;
    };

    for (const auto& [name, option] : options.options().asKeyValueRange())
        print(name, option);
    for (const auto& [name, values] : options.specialOptions().asKeyValueRange()) {
        for (const Option& value : values) {
            if (value.isRecordable() && value.isSet())
                print(name, value);
        }
    }
    return stream << Qt::endl;
}
