#pragma once

#include "widgets/debug/InspectionDialog.h"

/// Lists the environment variables of the process. It deletes itself when it is closed.
class SystemEnvironmentDialog : public InspectionDialog
{
    Q_OBJECT

public:
    explicit SystemEnvironmentDialog(QWidget* parent);
};
