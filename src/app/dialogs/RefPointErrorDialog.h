#pragma once

#include "digitizer/data/RefPoint.h"
#include "widgets/dialogs/CustomDialog.h"

class ErrorWidget;
class QGridLayout;
class QLabel;

/// Shows a marker's positions and edits its errors.
class RefPointErrorDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit RefPointErrorDialog(QWidget* parent = nullptr);

    void setRefPoint(const RefPoint& marker);
    /// The marker with the errors as edited. Its bar ends are still the old ones: the caller has the frame.
    RefPoint refPoint() const;

private:
    void _buildPositions();
    QGridLayout* _addGroup(const QString& title);
    static ErrorWidget* _addRow(QGridLayout* grid, const QString& caption, bool enabled = true);

    RefPoint marker_;
    QLabel* globalLabel_;
    QLabel* localLabel_;
    ErrorWidget* errorXEditor_ = nullptr;
    ErrorWidget* errorYEditor_ = nullptr;
    ErrorWidget* errorSystXEditor_ = nullptr;
    ErrorWidget* errorSystYEditor_ = nullptr;
};
