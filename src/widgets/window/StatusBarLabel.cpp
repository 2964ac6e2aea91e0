#include "widgets/window/StatusBarLabel.h"

#include <QCoreApplication>

void StatusBarLabel::setText(const QString& message, bool alsoUpdate)
{
    if (alsoUpdate)
        setTextAndUpdate(message);
    else
        AnimatedLabel::setText(message);
}

void StatusBarLabel::setTextAndUpdate(const QString& message)
{
    AnimatedLabel::setText(message);
    // A longer text needs its room before it is painted.
    if (parentWidget())
        QCoreApplication::sendPostedEvents(parentWidget(), QEvent::LayoutRequest);
    repaint();
}
