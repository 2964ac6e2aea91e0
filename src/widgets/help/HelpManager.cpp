/*
 * Collects pages of title and text, and opens a new HelpDialog with them each time its action is
 * triggered. Several windows can be open at once, and pages or titles set later reach only the
 * windows opened after that.
 */
#include "widgets/help/HelpManager.h"

#include "foundation/Debug.h"
#include "widgets/help/HelpDialog.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QAction>
#include <QApplication>

namespace Base {

HelpManager::HelpManager(QObject* parent)
    : QObject(parent), Counter("HelpManager"), displayAction_(new QAction(this)), windowTitle_(tr("Reference Manual"))
{
    Debug::entry();
    displayAction_->setIcon(IconEngine::get(IconNames::HelpContents));
    displayAction_->setText(tr("%1 Handbook").arg(QCoreApplication::applicationName()));
    displayAction_->setShortcut(QKeySequence::HelpContents);
    connect(displayAction_, &QAction::triggered, this, &HelpManager::_display);
}

void HelpManager::install(const QString* table, bool clear)
{
    Debug::entry();
    if (clear)
        items_.clear();
    // A null title ends the table without a look at the string behind it. A title with a null text
    // also ends it, and that page is left out.
    for (const QString* page = table; !page[0].isNull() && !page[1].isNull(); page += 2)
        items_.append(HelpItem(page[0], page[1]));
}

void HelpManager::setWindowTitle(const QString& title)
{
    windowTitle_ = title;
    displayAction_->setText(title);
}

void HelpManager::_display()
{
    Debug::entry();
    auto* dialog = new HelpDialog(this);
    dialog->setWindowTitle(windowTitle_);
    dialog->setItems(items_);
    dialog->centerOnWidget(QApplication::activeWindow()).show();
}

} // namespace Base
