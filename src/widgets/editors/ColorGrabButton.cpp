#include "widgets/editors/ColorGrabButton.h"

#include "foundation/Debug.h"
#include "widgets/editors/ColorGrabObject.h"

ColorGrabButton::ColorGrabButton(QWidget* parent) : QToolButton(parent), Counter("ColorGrabButton")
{
    Debug::entry();
    connect(new ColorGrabObject(this), &ColorGrabObject::colorSelected, this, &ColorGrabButton::colorSelected);
}
