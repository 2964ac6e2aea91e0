/*
 * Lays out a window whose list reaches its edges and whose button row keeps a margin of its own.
 * The constructor strips the outer margin, and derived dialogs then add their list and, if they
 * want one, a refresh button.
 */
#include "widgets/debug/InspectionDialog.h"

#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/views/TreeView.h"

#include <QBoxLayout>

InspectionDialog::InspectionDialog(QWidget* parent, const QString& title, const QString& optionName,
                                   Qt::WindowFlags windowFlags)
    : CustomDialog(parent, OkButton, windowFlags)
{
    setWindowTitle(title);
    setOptionName(optionName);
    // Without this, the outer margin from CustomDialog would frame the list. It also held the
    // buttons off the edge, hence the margin set next.
    layout()->setContentsMargins({});
    _setButtonMargin(ButtonMargin);
}

void InspectionDialog::_addList(TreeView* list, QAbstractItemModel* model, const QSize& firstSize)
{
    list->setModel(model);
    mainLayout()->addWidget(list, 1);
    setFirstSize(firstSize);
}

void InspectionDialog::_setButtonMargin(int margin)
{
    buttonLayout()->setContentsMargins(margin, margin, margin, margin);
}

QPushButton* InspectionDialog::_addRefreshButton(const QString& text)
{
    auto* button = new QPushButton(IconEngine::get(IconNames::ViewRefresh), text, this);
    // Keeps Enter from pressing this button when it has the focus.
    button->setAutoDefault(false);
    // Index 0 is the stretch, so index 1 is the first place at the right.
    buttonLayout()->insertWidget(1, button);
    return button;
}
