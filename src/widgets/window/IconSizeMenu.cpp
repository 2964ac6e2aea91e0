#include "widgets/window/IconSizeMenu.h"

#include "foundation/Debug.h"

IconSizeMenu::IconSizeMenu(QWidget* parent) : ChoiceMenu(tr("Icon size"), parent), Counter("IconSizeMenu")
{
    Debug::entry();
    for (const auto& [size, name] : IconSize::map().asKeyValueRange()) {
        if (size < IconSize::Oversized)
            _addChoice(name, size);
    }
}

void IconSizeMenu::select(IconSize::Size size)
{
    Debug::entry();
    _check(size);
}

void IconSizeMenu::_selected(int value)
{
    Debug::entry();
    emit iconSizeSelected(static_cast<IconSize::Size>(value));
}
