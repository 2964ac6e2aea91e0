#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <functional>

/// Asks for the widget's context menu and gives its entries, "-" for a separator; none when no menu opens. The menu is
/// closed after the function has had it.
inline QStringList contextMenuAt(QWidget* widget, const QPoint& position,
                                 const std::function<void(QMenu&)>& whileOpen = {})
{
    QStringList entries;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions()) {
            if (action->isVisible())
                entries << (action->isSeparator() ? "-" : action->text());
        }
        if (whileOpen)
            whileOpen(*menu);
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);
    return entries;
}
