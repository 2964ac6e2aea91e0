/*
 * Passes read() and write() on to its widgets in the order in which they were added, and links
 * their change signals to the buddy. A widget is linked at the list's first read(), or at once if
 * it is added later.
 */
#include "widgets/options/OptionWidgetList.h"

#include "foundation/Debug.h"

OptionWidgetList::OptionWidgetList(QObject* buddy) : OptionWidget(QStringLiteral("generic"), buddy) {}

void OptionWidgetList::read(const Options& options)
{
    Debug::entry();
    for (OptionWidget* widget : std::as_const(widgets_)) {
        widget->read(options);
        // Linking after the widget's own read() keeps that first filling from reaching the buddy.
        if (!isConnected())
            _connect(*widget);
    }
    setConnected(true);
}

void OptionWidgetList::write(Options& options)
{
    Debug::trace("OptionWidgetList::write\n");
    for (OptionWidget* widget : std::as_const(widgets_))
        widget->write(options);
}

void OptionWidgetList::addOptionWidget(OptionWidget* widget)
{
    Debug::line(1, "OptionWidgetList::addOptionWidget - buddy: ",
                widget->hasBuddy() ? widget->buddy()->metaObject()->className() : "none");
    widgets_.append(widget);
    // Before the first read() the link is left to read(). Making it here as well would deliver
    // each change twice.
    if (isConnected())
        _connect(*widget);
}

void OptionWidgetList::clearOptionWidgets()
{
    Debug::entry();
    // The list stays connected, so widgets that are added afterwards are linked at once.
    widgets_.clear();
}

void OptionWidgetList::_connect(const OptionWidget& widget) const
{
    if (!hasBuddy() || !widget.hasBuddy())
        return;

    // Buddies have no class in common, so their members are known by name only.
    QObject::connect(widget.buddy(), SIGNAL(modified()), buddy(), SIGNAL(modified()));
    if (Debug::level() > 0 && buddy()->metaObject()->indexOfSlot("debugModification()") >= 0)
        QObject::connect(widget.buddy(), SIGNAL(modified()), buddy(), SLOT(debugModification()));
}
