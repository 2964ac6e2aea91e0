#pragma once

#include "foundation/Counter.h"
#include "foundation/Option.h"

#include <QMap>

/// Settings by name. An ordinary option has one value; a special one has a list of values, the current one first.
///
/// Every setter makes the value the default too when `isDefault` is true or the auto-default switch is on.
class Options : private Counter
{
public:
    using Map = QMap<QString, Option>;
    using SpecialMap = QMap<QString, Option::List>;

    Options();

    /// Installs the defaults of the settings that the foundation and the toolkit read.
    void installDefaultOptions();

    const Map& options() const { return options_; }
    const SpecialMap& specialOptions() const { return specialOptions_; }

    bool contains(const QString& name) const { return options_.contains(name); }
    /// The name must exist.
    Option& option(const QString& name);
    const Option& option(const QString& name) const { return _find(name); }

    /// These three report an unknown name at trace level 0 and give an empty value for it.
    QByteArray raw(const QString& name) const { return _find(name).raw(); }
    QString text(const QString& name) const { return _find(name).text(); }
    template <typename T>
    T get(const QString& name) const
    {
        return _find(name).get<T>();
    }

    /// Replaces the whole option, its default included.
    void set(const QString& name, const Option& option, bool isDefault = false);

    /// These change the value and keep the flags.
    template <typename T>
    requires(!std::is_base_of_v<Option, T>) void set(const QString& name, const T& value, bool isDefault = false)
    {
        _settle(options_[name].set(value), isDefault);
    }
    void setRaw(const QString& name, const QByteArray& value, bool isDefault = false);
    void setRaw(const QString& name, const QString& value, bool isDefault = false);
    void setRaw(const QString& name, const char* value, bool isDefault = false);

    bool isSpecialOption(const QString& name) const { return specialOptions_.contains(name); }
    /// The name must be special.
    Option::List& specialOptions(const QString& name);
    Option::List specialOptions(const QString& name) const { return specialOptions_.value(name); }

    /// Makes the name special.
    void keep(const QString& name);
    void clearSpecialOptions(const QString& name);

    /// Adds a value to a special option, or gives its flags to the equal value. False when nothing was to do.
    bool add(const QString& name, const Option& option, bool isDefault = false);

    bool autoDefault() const { return autoDefault_; }
    void setAutoDefault(bool on) { autoDefault_ = on; }

    /// An ordinary option without a default keeps its value; a special value without one is dropped.
    void restoreDefaults();

    bool operator==(const Options& other) const;

private:
    const Option& _find(const QString& name) const;
    void _settle(Option& option, bool isDefault) const;

    Map options_;
    SpecialMap specialOptions_;
    bool autoDefault_ = false;
};

QTextStream& operator<<(QTextStream& stream, const Options& options);
