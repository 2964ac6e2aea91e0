#pragma once

#include <QObject>

namespace Server {

/// While it lives, a message box that is shown gets a line above one "Close" button. It filters the whole
/// application's events, which is the only way to reach the box that Qt builds about itself.
class AppEventFilter : public QObject
{
public:
    AppEventFilter();

    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace Server
