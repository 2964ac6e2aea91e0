#pragma once

#include "widgets/dialogs/CustomDialog.h"

class QSpinBox;

/// Asks how many evenly spaced markers are to replace a marker set.
class RegularizeDialog : public CustomDialog
{
    Q_OBJECT

public:
    static constexpr int MinimumPoints = 2;
    static constexpr int MaximumPoints = 100;

    explicit RegularizeDialog(QWidget* parent = nullptr);

    int numberOfPoints() const;
    /// Brings the number into range.
    void setNumberOfPoints(int number);

private:
    QSpinBox* spinBox_;
};
