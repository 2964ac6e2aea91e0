/*
 * Lays out a list beside a column of buttons, and pairs each button with a menu action that add()
 * connects to the same slot.
 */
#include "widgets/options/ListCommands.h"

#include "widgets/icons/IconEngine.h"

namespace {

constexpr int Spacing = 5;

} // namespace

ListCommands::ListCommands(QWidget* container, QWidget* list) : column_(new QVBoxLayout), menu_(new ContextMenu(list))
{
    auto* layout = new QHBoxLayout(container);
    layout->setContentsMargins({});
    layout->setSpacing(Spacing);
    layout->addWidget(list, 1);
    layout->addLayout(column_);
    column_->setSpacing(Spacing);
    column_->addStretch(1);
}

ListCommands::Command ListCommands::_add(const QString& icon, const QString& text, const QString& toolTip,
                                         QWidget* owner)
{
    auto* button = new QPushButton(IconEngine::get(icon), text, column_->parentWidget());
    button->setToolTip(toolTip);
    // In a dialog, Enter could otherwise press this button instead of the default one.
    button->setAutoDefault(false);
    // Goes before the trailing stretch: with two buttons the count is 3, so the third lands at
    // position 2.
    column_->insertWidget(column_->count() - 1, button);

    QAction* action = owner->addAction(button->icon(), text);
    action->setToolTip(toolTip);
    menu_->addAction(action);
    return {button, action};
}
