#include "widgets/window/CustomToolButton.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "widgets/window/ToolButtonSettings.h"

CustomToolButton::CustomToolButton(QWidget* parent) : QToolButton(parent), Counter("CustomToolButton")
{
    Debug::entry();
    setAutoRaise(true);
    onConfigurationChanged(this, &CustomToolButton::_updateConfiguration);
    _updateConfiguration();
}

CustomToolButton::~CustomToolButton()
{
    Debug::entry();
}

void CustomToolButton::_updateConfiguration()
{
    Debug::entry();
    setIconSize(ToolButtonSettings::iconSize(*style()));
    setToolButtonStyle(ToolButtonSettings::buttonStyle(*style()));
    adjustSize();
    // A layout that holds the button has the last word on its size.
    updateGeometry();
}
