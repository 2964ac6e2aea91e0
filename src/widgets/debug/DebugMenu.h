#pragma once

#include "foundation/Counter.h"

#include <QMenu>
#include <QPointer>

class CounterDialog;
class IconCacheDialog;

/// The developer's inspection windows. In a parent menu, its entry shows only while Shift is held.
class DebugMenu : public QMenu, private Counter
{
    Q_OBJECT

public:
    /// The entries of the menu.
    enum Flag {
        ObjectCounters = 1,
        IconCache = 4,
        SystemEnvironment = 8,
        RunTimeOptions = 16,
        All = ObjectCounters | IconCache | SystemEnvironment | RunTimeOptions
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    explicit DebugMenu(QWidget* parent, Flags flags = All);
    ~DebugMenu() override;

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void _showCounterDialog();
    void _showIconCacheDialog();
    void _showSystemEnvironment();
    void _showOptions();

    /// Children of the window that was active when they were first shown, which may go before the menu.
    QPointer<CounterDialog> counterDialog_;
    QPointer<IconCacheDialog> iconCacheDialog_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DebugMenu::Flags)
