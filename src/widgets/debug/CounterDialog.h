#pragma once

#include "widgets/debug/InspectionDialog.h"

class CounterModel;

/// Shows how many instances of each class were alive at the last update().
class CounterDialog : public InspectionDialog
{
    Q_OBJECT

public:
    explicit CounterDialog(QWidget* parent);

public slots:
    /// Takes a new snapshot.
    void update();

private:
    CounterModel* model_;
    TreeView* list_;
};
