#include "widgets/dialogs/WarningDialog.h"

#include "widgets/icons/IconNames.h"

WarningDialog::WarningDialog(QWidget* parent, const QString& text)
    : MessageDialog("WarningDialog", parent, OkButton | Separator, IconNames::DialogWarning, text)
{
}
