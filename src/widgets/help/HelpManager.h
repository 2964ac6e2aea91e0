#pragma once

#include "foundation/Counter.h"
#include "widgets/help/HelpItem.h"

#include <QObject>

class QAction;

namespace Base {

/// Holds the pages of the handbook, and the action that shows them in a window of their own.
class HelpManager : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit HelpManager(QObject* parent = nullptr);

    /// Appends the pages of a table: a title, then its HTML text, and so on up to the first null string.
    void install(const QString* table, bool clear = true);

    /// The title of the windows, and the text of the action.
    void setWindowTitle(const QString& title);

    QAction& displayAction() const { return *displayAction_; }

private:
    void _display();

    QAction* displayAction_;
    QString windowTitle_;
    HelpItem::List items_;
};

} // namespace Base
