#pragma once

#include "widgets/dialogs/MessageDialog.h"

/// Asks a question with "Ok" and "Cancel". exec() gives QDialog::Accepted for yes.
class QuestionDialog : public MessageDialog
{
public:
    QuestionDialog(QWidget* parent, const QString& text);
};
