/*
 * Filters entries while the menu is being filled, so separators and actions must be added in their
 * final order.
 */
#include "widgets/views/BaseContextMenu.h"

BaseContextMenu::BaseContextMenu(QWidget* parent) : QMenu(parent), Counter("BaseContextMenu")
{
    ensurePolished();
}

QAction* BaseContextMenu::addSeparator()
{
    QAction* separator = QMenu::addSeparator();
    if (hideDisabledActions_) {
        separator->setVisible(false);
        // Only the latest separator is remembered: of two in a row, the first stays hidden for
        // good.
        pendingSeparator_ = separator;
    }
    return separator;
}

void BaseContextMenu::addAction(QAction* action)
{
    if (hideDisabledActions_) {
        if (!action->isEnabled())
            return;
        if (pendingSeparator_)
            pendingSeparator_->setVisible(true);
        pendingSeparator_.clear();
    }
    QMenu::addAction(action);
}
