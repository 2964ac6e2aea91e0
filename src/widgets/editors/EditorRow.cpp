#include "widgets/editors/EditorRow.h"

#include "widgets/icons/IconEngine.h"

#include <QHBoxLayout>
#include <QToolButton>

void EditorRow::create(QWidget* widget, QWidget* field)
{
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(field, 1);
}

QToolButton* EditorRow::addButton(QToolButton* button, const QString& iconName, const QString& toolTip)
{
    button->setAutoRaise(true);
    button->setIcon(IconEngine::get(iconName));
    button->setToolTip(toolTip);
    button->parentWidget()->layout()->addWidget(button);
    return button;
}
