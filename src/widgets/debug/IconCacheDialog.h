#pragma once

#include "widgets/debug/InspectionDialog.h"

class IconCacheModel;

/// Shows what the icon cache held at the last update().
class IconCacheDialog : public InspectionDialog
{
    Q_OBJECT

public:
    explicit IconCacheDialog(QWidget* parent);

public slots:
    /// Takes a new snapshot.
    void update();

private:
    IconCacheModel* model_;
    TreeView* list_;
};
