#pragma once

#include "foundation/Counter.h"
#include "widgets/icons/IconSize.h"
#include "widgets/window/ChoiceMenu.h"

/// Offers the icon sizes that suit a tool bar.
class IconSizeMenu : public ChoiceMenu, private Counter
{
    Q_OBJECT

public:
    explicit IconSizeMenu(QWidget* parent);

    /// Checks the item, without a signal.
    void select(IconSize::Size size);

signals:
    void iconSizeSelected(IconSize::Size size);

private:
    void _selected(int value) override;
};
