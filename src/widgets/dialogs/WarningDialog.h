#pragma once

#include "widgets/dialogs/MessageDialog.h"

/// Warns the user, with the one button "Close", or with the buttons that the flags give.
class WarningDialog : public MessageDialog
{
public:
    WarningDialog(QWidget* parent, const QString& text, Flags flags = {OkButton, Separator});
};
