#pragma once

#include "widgets/dialogs/MessageDialog.h"

/// Warns the user, with the one button "Close".
class WarningDialog : public MessageDialog
{
public:
    WarningDialog(QWidget* parent, const QString& text);
};
