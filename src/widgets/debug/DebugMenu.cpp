#include "widgets/debug/DebugMenu.h"

#include "foundation/Debug.h"
#include "widgets/debug/CounterDialog.h"
#include "widgets/debug/IconCacheDialog.h"
#include "widgets/debug/OptionDialog.h"
#include "widgets/debug/SystemEnvironmentDialog.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

template <typename Dialog>
void showKept(QPointer<Dialog>& dialog)
{
    QWidget* window = QApplication::activeWindow();
    if (!dialog)
        dialog = new Dialog(window);
    dialog->update();
    dialog->centerOnWidget(window).uniconify();
}

/// For the dialogs that delete themselves.
template <typename Dialog>
void showNew()
{
    (new Dialog(QApplication::activeWindow()))->centerOnParent().show();
}

} // namespace

DebugMenu::DebugMenu(QWidget* parent, Flags flags) : QMenu(tr("Debug"), parent), Counter("DebugMenu")
{
    Debug::entry();
    const struct
    {
        Flag flag;
        QString text;
        void (DebugMenu::*slot)();
    } entries[] = {
        {ObjectCounters, tr("Object Counters"), &DebugMenu::_showCounterDialog},
        {IconCache, tr("Icon Cache"), &DebugMenu::_showIconCacheDialog},
        {SystemEnvironment, tr("System environment"), &DebugMenu::_showSystemEnvironment},
        {RunTimeOptions, tr("Run-time options"), &DebugMenu::_showOptions},
    };
    for (const auto& [flag, text, slot] : entries) {
        if (flags.testFlag(flag))
            addAction(text, this, slot);
    }

    if (qobject_cast<QMenu*>(parent))
        parent->installEventFilter(this);
}

DebugMenu::~DebugMenu()
{
    delete counterDialog_;
    delete iconCacheDialog_;
}

bool DebugMenu::eventFilter(QObject* object, QEvent* event)
{
    if (object == parentWidget()) {
        const QEvent::Type type = event->type();
        const bool isKey = type == QEvent::KeyPress || type == QEvent::KeyRelease;
        if (type == QEvent::Show || (isKey && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift))
            menuAction()->setVisible(type == QEvent::KeyPress);
    }
    return QMenu::eventFilter(object, event);
}

void DebugMenu::_showCounterDialog()
{
    Debug::trace("DebugMenu::_ShowCounterDialog.\n");
    showKept(counterDialog_);
}

void DebugMenu::_showIconCacheDialog()
{
    Debug::trace("DebugMenu::_ShowIconCacheDialog.\n");
    showKept(iconCacheDialog_);
}

void DebugMenu::_showSystemEnvironment()
{
    Debug::entry();
    showNew<SystemEnvironmentDialog>();
}

void DebugMenu::_showOptions()
{
    Debug::entry();
    showNew<OptionDialog>();
}
