#pragma once

#include "foundation/Counter.h"

#include <QDomDocument>
#include <QString>

namespace Server {

/// What may run only once: an application, for one user on one display.
class ApplicationId : private Counter
{
public:
    static constexpr QLatin1StringView Tag{"i"};

    /// A null user or display is taken from the environment.
    explicit ApplicationId(const QString& name = QString(), const QString& user = QString(),
                           const QString& display = QString());
    /// What the element lacks stays empty.
    explicit ApplicationId(const QDomElement& element);

    QDomElement domElement(QDomDocument& document) const;

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    /// In the form "user@display".
    const QString& user() const { return user_; }
    void setUser(const QString& user) { user_ = user; }

    qint64 pid() const { return pid_; }
    void setPid(qint64 pid) { pid_ = pid; }

    bool isValid() const { return !name_.isEmpty() && !user_.isEmpty(); }

    /// The process id takes no part in comparisons.
    bool operator==(const ApplicationId& other) const { return name_ == other.name_ && user_ == other.user_; }
    bool operator<(const ApplicationId& other) const;

private:
    QString name_;
    QString user_;
    qint64 pid_ = 0;
};

} // namespace Server
