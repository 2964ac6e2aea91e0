#pragma once

#include "widgets/dialogs/MessageDialog.h"

/// Tells the user something, with the one button "Close".
class InformationDialog : public MessageDialog
{
public:
    InformationDialog(QWidget* parent, const QString& text);
};
