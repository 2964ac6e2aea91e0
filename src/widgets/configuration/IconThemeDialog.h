#pragma once

#include "widgets/dialogs/CustomDialog.h"
#include "widgets/options/OptionWidgetList.h"

/// Edits the settings of the icon theme. Closing it stores nothing: that is for the list in which it is registered.
class IconThemeDialog : public CustomDialog, public OptionWidgetList
{
    Q_OBJECT

public:
    explicit IconThemeDialog(QWidget* parent);

signals:
    void modified();
};
