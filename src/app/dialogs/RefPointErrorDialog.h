#pragma once

#include "digitizer/data/RefPoint.h"
#include "widgets/dialogs/CustomDialog.h"

#include <map>

class ErrorWidget;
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
    void _buildGroup(const QString& title, RefPoint::ErrorKind horizontal, RefPoint::ErrorKind vertical);

    RefPoint marker_;
    QLabel* globalLabel_;
    QLabel* localLabel_;
    std::map<RefPoint::ErrorKind, ErrorWidget*> editors_;
};
