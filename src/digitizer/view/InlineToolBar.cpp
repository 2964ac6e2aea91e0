#include "digitizer/view/InlineToolBar.h"

#include "foundation/Singleton.h"
#include "widgets/icons/IconSize.h"

InlineToolBar::InlineToolBar(const QString& title, QWidget* parent, const QList<QAction*>& actions)
    : CustomToolBar(title, parent)
{
    setTransparent(true);
    setMovable(false);
    setIconSize(IconSize(IconSize::Small));
    addActions(actions);
    parent->addActions(actions);

    // This follows the base class, which has just taken the style from the settings.
    const auto showIconsOnly = [this] { setToolButtonStyle(Qt::ToolButtonIconOnly); };
    onConfigurationChanged(this, showIconsOnly);
    showIconsOnly();
}
