/*
 * Keeps the program's single option registry, together with its file and the error of the last
 * read, and stores it as one element of the resource file. Special options can hold several values
 * under one name, so they are declared ahead of the values and collected with add(), while others
 * go through set(). Writing first reads back what the document holds and builds a new element when
 * the two differ.
 */
#include "foundation/XmlOptions.h"

#include "foundation/Debug.h"
#include "foundation/ResourceFile.h"
#include "foundation/XmlNodes.h"
#include "foundation/XmlOption.h"

#include <algorithm>

namespace {

constexpr QLatin1StringView OptionsTag{"Options"};
constexpr QLatin1StringView SpecialOptionTag{"SpecialOption"};
constexpr QLatin1StringView SpecialNameAttribute{"Value"};

struct Store
{
    Store() { options.installDefaultOptions(); }

    Options options;
    XmlError error;
    File file;
};

Store& store()
{
    // Built on the first call, so the default options are installed before anyone can see the
    // registry.
    static Store instance;
    return instance;
}

/// True when the first registry records something that the second does not have.
bool hasMore(const Options& first, const Options& second)
{
    for (const auto& [name, values] : first.specialOptions().asKeyValueRange()) {
        const Option::List others = second.specialOptions(name);
        const auto isMissing = [&others](const Option& value) {
            return value.isRecordable() && !others.contains(value);
        };
        // A name with no values is ignored, just as optionsElement() writes no declaration for it.
        // With values, a name that is not special in the second registry is enough for a
        // difference.
        if (!values.isEmpty() && (!second.isSpecialOption(name) || std::ranges::any_of(values, isMissing)))
            return true;
    }
    for (const auto& [name, option] : first.options().asKeyValueRange()) {
        // An option absent from the second registry counts if it is not at its default, since
        // defaults are not written. One that is present there must be equal: an option set back to
        // its default still differs from an older stored value, and so that value gets replaced.
        if (option.isRecordable() && (second.contains(name) ? option != second.option(name) : !option.isDefault()))
            return true;
    }
    return false;
}

QDomElement optionsElement(QDomDocument& document, const Options& options)
{
    QDomElement element = document.createElement(OptionsTag);
    const auto record = [&](const QString& name, const Option& option) {
        if (option.isRecordable() && option.isSet())
            element.appendChild(XmlOption(name, option).DomElement(document));
    };

    // A reader must know that a name is special before it meets the values.
    for (const auto& [name, values] : options.specialOptions().asKeyValueRange()) {
        if (!values.isEmpty())
            element.appendChild(document.createElement(SpecialOptionTag))
                .toElement()
                .setAttribute(SpecialNameAttribute, name);
    }
    for (const auto& [name, values] : options.specialOptions().asKeyValueRange()) {
        // Each value becomes an element of its own with the same name: two values of one special
        // option give two elements, which read() gathers again.
        for (const Option& value : values)
            record(name, value);
    }
    for (const auto& [name, option] : options.options().asKeyValueRange()) {
        if (!option.isDefault())
            record(name, option);
    }
    return element;
}

} // namespace

Options& XmlOptions::get()
{
    return store().options;
}

const File& XmlOptions::file()
{
    return store().file;
}

void XmlOptions::setFile(const File& file)
{
    if (file == store().file)
        return;
    store().file = file;
    if (file.localName().startsWith('.'))
        file.doNothing();
}

const XmlError& XmlOptions::error()
{
    return store().error;
}

bool XmlOptions::read()
{
    Debug::entry();
    if (file().isEmpty())
        return false;

    XmlDocument document;
    const Result result = ResourceFile(file()).read(document);

    XmlError& error = store().error;
    // This replaces the earlier error, including its file, so the file has to be set after the
    // assignment.
    error = document.error();
    error.setFile(file());
    // A file that could not be read at all leaves no parse message, so the cause of the result is
    // used, with position 0, 0.
    if (error.message().isEmpty())
        error.set(result.cause(), 0, 0);
    return result && read(document, get());
}

// Adds to the registry given without emptying it first. Children are handled in document order, so
// a declaration takes effect for the values that follow it. The result tells whether the element
// was found, even if it is empty.
bool XmlOptions::read(const QDomDocument& document, Options& options)
{
    const QDomElement element = XmlDocument::findElement(document, OptionsTag);
    for (const QDomElement& child : Xml::children(element)) {
        if (child.tagName() == SpecialOptionTag) {
            if (const QString name = child.attribute(SpecialNameAttribute); !name.isEmpty())
                options.keep(name);
        } else if (child.tagName() == XmlOption::Tag) {
            const XmlOption option(child);
            if (options.isSpecialOption(option.name()))
                options.add(option.name(), option);
            else
                options.set(option.name(), option);
        }
    }
    return !element.isNull();
}

Result XmlOptions::write()
{
    Debug::entry();
    return ResourceFile(file()).update([](XmlDocument& document) {
        // This registry does not get the default options installed, so that the comparison is with
        // what the document itself gives.
        Options stored;
        read(document, stored);
        return differs(get(), stored) ? optionsElement(document, get()) : QDomElement();
    });
}

void XmlOptions::writeOrTrace()
{
    // Without a file there is nowhere to write, and that is not traced as a failure.
    if (file().isEmpty())
        return;
    if (const Result result = write(); !result)
        Debug::line(0, "XmlOptions::write - unable to write to ", file(), ": ", result.cause());
}

bool XmlOptions::differs(const Options& first, const Options& second)
{
    // hasMore() looks one way, so both directions are needed: a recordable, non-default option
    // that is stored but gone from the registry shows up in the second call alone.
    return hasMore(first, second) || hasMore(second, first);
}
