/*
 * Creates the widget's actions, fits them to what lies under the pointer and runs the context
 * menu. contextMenuEvent() calls _updateActions(), which reads the hover state, and then opens the
 * menu, during which menuIsOpen_ freezes that state. Adding, pasting and removing the selection
 * change no point here but end in signals to the owner. The show actions store their state in the
 * settings and cause a repaint.
 */
#include "digitizer/view/DisplayWidget.h"

#include "digitizer/data/DefaultErrors.h"
#include "digitizer/data/DigitizerSettings.h"
#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/views/BaseContextMenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QShortcut>

// Must run before setPosition(), contextMenuEvent() or the painting of an image, since these use
// the action pointers, which are null until then.
void DisplayWidget::_installActions()
{
    Debug::entry();
    // Window scope lets Delete work while another widget of the same window has the focus.
    new QShortcut(QKeySequence::Delete, this, this, &DisplayWidget::_removeSelection, Qt::WindowShortcut);

    showRefPointsAction_ = _addShowAction(tr("Show Reference Points"), Setting::SHOW_REF_POINTS);
    showInactivePointsAction_ = _addShowAction(tr("Show Inactive Markers"), Setting::SHOW_INACTIVE_POINTS);
    showScanLinesAction_ = _addShowAction(tr("Show Scan Lines"), Setting::SHOW_SCAN_LINES);

    const auto add = [this](const QString& iconName, const QString& text, const QKeySequence& shortcut = {}) {
        return addAction(IconEngine::get(iconName), text, shortcut);
    };
    addPointAction_ = add(IconNames::ListAdd, tr("Add Marker"));
    removePointAction_ = add(IconNames::ListRemove, tr("Remove This Marker"), QKeySequence::Cut);
    editErrorsAction_ = add(IconNames::DocumentEdit, tr("Edit This Marker Errors"));
    addDefaultErrorsAction_ = add(IconNames::DocumentEdit, tr("Add Default Statistical Errors to This Marker"));
    addDefaultErrorsSystAction_ = add(IconNames::DocumentEdit, tr("Add Default Systematic Errors to This Marker"));
    copyPointAction_ = add(IconNames::EditCopy, tr("Copy This Marker"), QKeySequence::Copy);
    pastePointAction_ = add(IconNames::EditPaste, tr("Paste One Marker"), QKeySequence::Paste);
    pastePointAction_->setEnabled(false);

    connect(addPointAction_, &QAction::triggered, this, &DisplayWidget::_addPoint);
    connect(pastePointAction_, &QAction::triggered, this, &DisplayWidget::_pastePoint);
}

QAction* DisplayWidget::_addShowAction(const QString& text, QLatin1StringView setting)
{
    QAction* action = addAction(text);
    action->setCheckable(true);
    // The signal also comes when code changes the check state, so _toggleShow() can receive a
    // value that the settings already hold.
    connect(action, &QAction::toggled, this, [this, setting](bool on) { _toggleShow(setting, on); });
    return action;
}

void DisplayWidget::_toggleShow(QLatin1StringView setting, bool on)
{
    Debug::entry();
    if (XmlOptions::get().get<bool>(setting) != on) {
        XmlOptions::get().set(setting, on);
        XmlOptions::writeOrTrace();
    }
    update();
}

void DisplayWidget::contextMenuEvent(QContextMenuEvent* event)
{
    Debug::entry();
    _updateActions();

    BaseContextMenu menu(this);
    menu.setHideDisabledActions(true);
    const QList<QAction*> groups[] = {{addPointAction_},
                                      {copyPointAction_, pastePointAction_, removePointAction_},
                                      {editErrorsAction_, addDefaultErrorsAction_, addDefaultErrorsSystAction_},
                                      {showRefPointsAction_, showInactivePointsAction_, showScanLinesAction_}};
    for (const QList<QAction*>& group : groups) {
        if (!menu.isEmpty())
            menu.addSeparator();
        for (QAction* action : group)
            menu.addAction(action);
    }

    menuIsOpen_ = true;
    // exec() returns after the menu has closed. Until then setPosition() does nothing, so
    // _addPoint() and _pastePoint() use the position at which the menu opened.
    menu.exec(event->globalPos());
    menuIsOpen_ = false;
    // Catches up with moves made meanwhile, which works only once menuIsOpen_ is reset.
    updatePosition();
}

/// Fits the actions to what is under the pointer.
void DisplayWidget::_updateActions()
{
    const bool isOverMarker = hoverMode_ == RefPoint::HoverMarker;
    const bool isOverRefPoint = hoverMode_ == RefPoint::HoverRefPoint;
    // The mode is tested first because hoverPoint_ keeps the last point after the pointer has left
    // it.
    const auto lacks = [&](DefaultErrors::Family family) {
        return isOverMarker && DefaultErrors(family).canAddTo(hoverPoint_);
    };

    addPointAction_->setText(valid_ ? tr("Add Marker") : tr("Add Reference Point"));
    removePointAction_->setText(isOverRefPoint ? tr("Remove This Reference Point") : tr("Remove This Marker"));
    // Over the end of an error bar the mode is neither of the two, so these actions are off there.
    removePointAction_->setEnabled(isOverMarker || isOverRefPoint);
    copyPointAction_->setEnabled(isOverMarker);
    editErrorsAction_->setEnabled(isOverMarker);
    addDefaultErrorsAction_->setEnabled(lacks(DefaultErrors::Statistical));
    addDefaultErrorsSystAction_->setEnabled(lacks(DefaultErrors::Systematic));
}

void DisplayWidget::_addPoint()
{
    Debug::entry();
    // At 2 widget pixels for each image pixel, a position_ of (300, 100) is reported as (150, 50).
    emit pointAdded(_toImage(position_));
}

void DisplayWidget::_pastePoint()
{
    Debug::entry();
    emit pointPasted(_toImage(position_));
}

void DisplayWidget::_removeSelection()
{
    Debug::entry();
    // An empty selection is reported too, as an empty list.
    emit selectionRemoved(selection_.toList());
}
