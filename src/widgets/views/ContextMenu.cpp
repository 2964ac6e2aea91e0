/*
 * Opens the menu where its parent asks for it, hides disabled actions just before it shows and
 * brings them back when it closes. The list of hidden actions links the two steps.
 */
#include "widgets/views/ContextMenu.h"

#include "foundation/Debug.h"

#include <QAbstractScrollArea>

ContextMenu::ContextMenu(QWidget* parent) : BaseContextMenu(parent)
{
    Debug::entry();
    // The parent must not be null. With this policy it sends the signal that opens the menu.
    parent->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(parent, &QWidget::customContextMenuRequested, this, &ContextMenu::_raise);
    connect(this, &QMenu::aboutToShow, this, &ContextMenu::_hideActions);
    connect(this, &QMenu::aboutToHide, this, &ContextMenu::_showActions);
}

void ContextMenu::_raise(const QPoint& position)
{
    // A scroll area gives the position relative to its viewport, so mapping it from the outer
    // widget would be off by the frame and any header.
    const auto* scrollArea = qobject_cast<QAbstractScrollArea*>(parentWidget());
    const QWidget* origin = scrollArea ? scrollArea->viewport() : parentWidget();
    exec(origin->mapToGlobal(position));
}

void ContextMenu::_hideActions()
{
    Debug::line(1, "ContextMenu::_hideActions");
    hiddenActions_.clear();
    if (!hideDisabledActions())
        return;

    for (QAction* action : actions()) {
        // An action that is already invisible is not recorded, or _showActions() would reveal it
        // on closing.
        if (action->isEnabled() || !action->isVisible())
            continue;
        Debug::line(1, "ContextMenu::_hideActions - hiding: ", action->text());
        hiddenActions_.append(action);
        action->setVisible(false);
    }
}

void ContextMenu::_showActions()
{
    Debug::line(1, "ContextMenu::_showActions");
    for (const QPointer<QAction>& action : std::as_const(hiddenActions_)) {
        // The pointer is null if the action was deleted while the menu was open.
        if (!action)
            continue;
        Debug::line(1, "ContextMenu::_showActions - showing: ", action->text());
        action->setVisible(true);
    }
    hiddenActions_.clear();
}
