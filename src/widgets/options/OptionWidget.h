#pragma once

#include "foundation/Options.h"

#include <QObject>
#include <QString>

/// The second base of every widget that edits a setting.
///
/// This is no QObject, so changes are reported by the signal `modified()` of the buddy, normally the widget itself.
/// The first read() is silent; from then on every change of the shown value is reported, also one by read().
class OptionWidget
{
public:
    explicit OptionWidget(const QString& optionName, QObject* buddy = nullptr) : optionName_(optionName), buddy_(buddy)
    {
    }
    virtual ~OptionWidget() = default;
    Q_DISABLE_COPY_MOVE(OptionWidget)

    /// Shows the setting's value.
    virtual void read(const Options& options) = 0;
    /// Stores the shown value, never as the default.
    virtual void write(Options& options) = 0;

    const QString& optionName() const { return optionName_; }

    bool hasBuddy() const { return buddy_ != nullptr; }
    QObject* buddy() const { return buddy_; }
    void setBuddy(QObject* buddy) { buddy_ = buddy; }

    /// True once the first read() has run.
    bool isConnected() const { return connected_; }
    void setConnected(bool connected = true) { connected_ = connected; }

protected:
    /// The last step of a read(): the first call makes the sender's signal emit `modified()` of the widget.
    template <typename Sender, typename Signal, typename Widget>
    void _connectOnce(Sender* sender, Signal signal, Widget* widget)
    {
        if (!isConnected())
            QObject::connect(sender, signal, widget, &Widget::modified);
        setConnected(true);
    }

private:
    QString optionName_;
    QObject* buddy_;
    bool connected_ = false;
};
