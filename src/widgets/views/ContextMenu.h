#pragma once

#include "widgets/views/BaseContextMenu.h"

/// The context menu of its parent widget, which opens by itself.
///
/// With setHideDisabledActions(), an action that has become disabled is invisible for as long as the menu is open.
class ContextMenu : public BaseContextMenu
{
    Q_OBJECT

public:
    explicit ContextMenu(QWidget* parent);

private:
    void _raise(const QPoint& position);
    void _hideActions();
    void _showActions();

    QList<QPointer<QAction>> hiddenActions_;
};
