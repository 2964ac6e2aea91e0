/*
 * Supplies the icon and flags; without CancelButton, the accepting button reads "Close".
 */
#include "widgets/dialogs/InformationDialog.h"

#include "widgets/icons/IconNames.h"

InformationDialog::InformationDialog(QWidget* parent, const QString& text)
    : MessageDialog("InformationDialog", parent, OkButton | Separator, IconNames::DialogInformation, text)
{
}
