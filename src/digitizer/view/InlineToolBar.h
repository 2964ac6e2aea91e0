#pragma once

#include "widgets/window/CustomToolBar.h"

/// A few small icon buttons that sit in a layout, among other widgets.
class InlineToolBar : public CustomToolBar
{
public:
    /// The parent is given the actions too.
    InlineToolBar(const QString& title, QWidget* parent, const QList<QAction*>& actions);
};
