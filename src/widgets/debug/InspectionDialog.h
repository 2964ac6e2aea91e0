#pragma once

#include "widgets/dialogs/CustomDialog.h"

#include <QPushButton>

class QAbstractItemModel;
class TreeView;

/// What the windows of the debug menu share: a list from edge to edge, above a "Close" button.
class InspectionDialog : public CustomDialog
{
protected:
    static constexpr int ButtonMargin = 5;
    static constexpr QSize NarrowList{380, 400};
    static constexpr QSize WideList{760, 400};

    /// The size is remembered under the option name.
    InspectionDialog(QWidget* parent, const QString& title, const QString& optionName,
                     Qt::WindowFlags windowFlags = {});

    /// The window has that size until the user gives it another.
    void _addList(TreeView* list, QAbstractItemModel* model, const QSize& firstSize = WideList);
    void _setButtonMargin(int margin);
    /// Adds it in front of "Close".
    QPushButton* _addRefreshButton(const QString& text);
};
