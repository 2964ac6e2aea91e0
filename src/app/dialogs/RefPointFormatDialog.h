#pragma once

#include "widgets/dialogs/CustomDialog.h"

class RefPointFormatConfiguration;

/// Edits the number formats of markers. "Apply" and "Ok" store them before any connection of the opener runs.
class RefPointFormatDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit RefPointFormatDialog(QWidget* parent = nullptr);

    QPushButton* applyButton() const { return applyButton_; }

private:
    void _updateConfiguration();

    RefPointFormatConfiguration* configuration_;
    QPushButton* applyButton_;
};
