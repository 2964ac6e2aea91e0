#include "widgets/window/BaseStatusBar.h"

#include "foundation/Debug.h"
#include "widgets/window/ClockLabel.h"
#include "widgets/window/StatusBarLabel.h"

#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

namespace {

constexpr int Margin = 2;

} // namespace

BaseStatusBar::BaseStatusBar(QWidget* parent) : QStatusBar(parent), Counter("BaseStatusBar")
{
    Debug::entry();
    setSizeGripEnabled(false);
    setContentsMargins(contentsMargins() + QMargins(Margin, 0, Margin, 0));
}

void BaseStatusBar::addLabel(int stretch, bool animated)
{
    Debug::entry();
    auto* label = new StatusBarLabel(this);
    if (!animated) {
        label->transitionWidget().setEnableOnOptions(false);
        label->transitionWidget().setAnimationEnabled(false);
    }
    label->setMargin(Margin);
    addPermanentWidget(label, stretch);
    labels_.append(label);
}

void BaseStatusBar::addLabels(unsigned count, int stretch, bool animated)
{
    for (unsigned added = 0; added < count; ++added)
        addLabel(stretch, animated);
}

void BaseStatusBar::addClock()
{
    Debug::entry();
    addPermanentWidget(new ClockLabel(this));
}

void BaseStatusBar::contextMenuEvent(QContextMenuEvent* event)
{
    Debug::entry();
    auto* mainWindow = qobject_cast<QMainWindow*>(parentWidget());
    const QPointer<QMenu> menu = mainWindow ? mainWindow->createPopupMenu() : nullptr;
    if (!menu)
        return;

    menu->exec(event->globalPos());
    // Some menus delete themselves when they close.
    if (menu)
        menu->deleteLater();
}
