#include "widgets/dialogs/WarningDialog.h"

#include "widgets/icons/IconNames.h"

WarningDialog::WarningDialog(QWidget* parent, const QString& text, Flags flags)
    : MessageDialog("WarningDialog", parent, flags, IconNames::DialogWarning, text)
{
}
