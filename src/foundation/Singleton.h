#pragma once

#include "foundation/ConfigurationSource.h"

#include <QPointer>

/// Process-wide access to the application object, which it does not own.
class Singleton
{
public:
    static Singleton& get();

    void setApplication(ConfigurationSource* application) { application_ = application; }
    bool hasApplication() const { return !application_.isNull(); }

    /// Null when there is no application, or it is not a T.
    template <typename T = ConfigurationSource>
    T* application() const
    {
        return qobject_cast<T*>(application_.data());
    }

private:
    Singleton() = default;

    QPointer<ConfigurationSource> application_;
};

/// Calls the slot whenever the settings have changed. Does nothing without an application.
template <typename Receiver, typename Slot>
void onConfigurationChanged(Receiver* receiver, Slot slot)
{
    if (auto* application = Singleton::get().application())
        QObject::connect(application, &ConfigurationSource::configurationChanged, receiver, slot);
}

/// Makes every component read its settings again whenever the signal is emitted.
template <typename Sender, typename Signal>
void relayAsConfigurationChanged(Sender* sender, Signal signal)
{
    if (auto* application = Singleton::get().application())
        QObject::connect(sender, signal, application, &ConfigurationSource::configurationChanged);
}
