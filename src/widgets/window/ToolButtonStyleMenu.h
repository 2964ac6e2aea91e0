#pragma once

#include "foundation/Counter.h"
#include "widgets/window/ChoiceMenu.h"

/// Offers the positions of a tool button's text. A style is a Qt::ToolButtonStyle or SystemDefault.
class ToolButtonStyleMenu : public ChoiceMenu, private Counter
{
    Q_OBJECT

public:
    static constexpr int SystemDefault = -1;

    explicit ToolButtonStyleMenu(QWidget* parent);

    /// Checks the item, without a signal.
    void select(int style);

signals:
    void styleSelected(int style);

private:
    void _selected(int value) override;
};
