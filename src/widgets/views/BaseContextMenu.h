#pragma once

#include "foundation/Counter.h"

#include <QMenu>
#include <QPointer>

/// A menu that can leave out disabled actions, and the separators that would then stand alone.
class BaseContextMenu : public QMenu, private Counter
{
    Q_OBJECT

public:
    explicit BaseContextMenu(QWidget* parent = nullptr);

    /// Set it before the actions are added.
    void setHideDisabledActions(bool hide) { hideDisabledActions_ = hide; }
    bool hideDisabledActions() const { return hideDisabledActions_; }

    /// When disabled actions are hidden, the separator shows only once an action follows it.
    QAction* addSeparator();

    /// When disabled actions are hidden, one that is disabled now is not added at all.
    void addAction(QAction* action);
    using QMenu::addAction;

private:
    QPointer<QAction> pendingSeparator_;
    bool hideDisabledActions_ = false;
};
