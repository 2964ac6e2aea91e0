#pragma once

#include <QObject>

/// What the lower layers know of the application object, which derives from this.
class ConfigurationSource : public QObject
{
    Q_OBJECT

public:
    explicit ConfigurationSource(QObject* parent = nullptr);

signals:
    /// The settings have changed: every component reads its own again.
    void configurationChanged();
};
