#pragma once

#include "widgets/dialogs/CustomDialog.h"

#include <QPointF>

class LineEditor;

/// Asks for the graph coordinates of a reference point.
class RefPointDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit RefPointDialog(QWidget* parent = nullptr);

    /// Shows all the digits that the coordinates need, and makes typing replace x.
    void setPoint(const QPointF& point);
    QPointF point() const;

private:
    LineEditor* xEditor_;
    LineEditor* yEditor_;
};
