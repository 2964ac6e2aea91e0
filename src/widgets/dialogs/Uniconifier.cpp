#include "widgets/dialogs/Uniconifier.h"

#include <QWidget>
#include <QWindowStateChangeEvent>

void Uniconifier::watch(const QEvent& event)
{
    if (event.type() == QEvent::WindowStateChange && window_->isMinimized())
        wasMaximized_ = static_cast<const QWindowStateChangeEvent&>(event).oldState().testFlag(Qt::WindowMaximized);
}

void Uniconifier::uniconify() const
{
    if (window_->isMinimized() && wasMaximized_)
        window_->showMaximized();
    else if (window_->isMinimized())
        window_->showNormal();
    else if (window_->isHidden())
        window_->show();

    window_->activateWindow();
    window_->raise();
}
