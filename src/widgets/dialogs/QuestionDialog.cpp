#include "widgets/dialogs/QuestionDialog.h"

#include "widgets/icons/IconNames.h"

QuestionDialog::QuestionDialog(QWidget* parent, const QString& text)
    : MessageDialog("QuestionDialog", parent, OkButton | CancelButton | Separator, IconNames::DialogWarning, text)
{
}
