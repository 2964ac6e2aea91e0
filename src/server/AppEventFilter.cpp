/*
 * Changes dialogs as they are shown, by watching the events of the application's objects. A
 * message box gets its buttons replaced, while a button box, whatever dialog it is in, moves
 * within its parent's grid to make room for a line above it.
 */
#include "server/AppEventFilter.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QMessageBox>

namespace Server {

namespace {

constexpr int SeparatorRow = 2;
constexpr int ButtonRow = 3;
constexpr int RowSpacing = 5;

void addSeparatorAbove(QDialogButtonBox* buttons)
{
    QWidget* box = buttons->parentWidget();
    auto* grid = box ? qobject_cast<QGridLayout*>(box->layout()) : nullptr;
    // A button box without a parent, or in another kind of layout, stays as it is.
    if (!grid)
        return;

    auto* separator = new QFrame(box);
    separator->setFrameStyle(QFrame::HLine);

    grid->setVerticalSpacing(RowSpacing);
    grid->removeWidget(buttons);
    grid->addWidget(separator, SeparatorRow, 0, 1, grid->columnCount());
    grid->addWidget(buttons, ButtonRow, 0, 1, grid->columnCount());
}

} // namespace

AppEventFilter::AppEventFilter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool AppEventFilter::eventFilter(QObject* object, QEvent* event)
{
    // A spontaneous event is a window coming back, such as from being minimized. That one has been dealt with.
    if (event->type() != QEvent::Show || event->spontaneous())
        return false;

    if (auto* box = qobject_cast<QMessageBox*>(object))
        box->setStandardButtons(QMessageBox::Close);
    else if (auto* buttons = qobject_cast<QDialogButtonBox*>(object))
        addSeparatorAbove(buttons);
    // The event still has to reach its object, so it is not held back here.
    return false;
}

} // namespace Server
