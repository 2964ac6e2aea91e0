/*
 * Keeps a reference point in step with the labels and actions that present it. The coordinate
 * texts double as the record of whether the row is set: setPoint() fills them and clear() empties
 * them. Both emit modified() last, when point, texts and actions agree, so a listener may read the
 * row at once.
 */
#include "digitizer/view/RefPointWidget.h"

#include "digitizer/view/InlineToolBar.h"
#include "foundation/Debug.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QAction>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace {

QLabel* makeLabel(QWidget* panel, Qt::Alignment alignment)
{
    auto* label = new QLabel(panel);
    label->setAlignment(alignment);
    label->setContentsMargins(2, 0, 2, 0);
    // Makes Qt send the label the hover events that the panel's event filter waits for.
    label->setAttribute(Qt::WA_Hover);
    return label;
}

} // namespace

// Members are initialised in the order of their declaration, so both actions must stay declared
// ahead of the tool bar that receives them.
RefPointWidget::RefPointWidget(QWidget* panel)
    : QObject(panel),
      Counter("RefPointWidget"),
      label_(makeLabel(panel, Qt::AlignRight | Qt::AlignVCenter)),
      globalLabel_(makeLabel(panel, Qt::AlignCenter)),
      localLabel_(makeLabel(panel, Qt::AlignCenter)),
      editAction_(new QAction(IconEngine::get(IconNames::DocumentEdit), tr("Edit"), panel)),
      removeAction_(new QAction(IconEngine::get(IconNames::ListRemove), tr("Remove"), panel)),
      toolBar_(new InlineToolBar(tr("Referecence Point"), panel, {editAction_, removeAction_}))
{
    Debug::entry();
    editAction_->setToolTip(tr("Edit reference point's local coordinates"));
    removeAction_->setToolTip(tr("Erase reference point"));
    _enableActions(false);
}

bool RefPointWidget::isSet() const
{
    return !globalLabel_->text().isEmpty() && !localLabel_->text().isEmpty();
}

void RefPointWidget::setPoint(const RefPoint& point)
{
    Debug::entry();
    // Must be worked out before the point and the texts are overwritten.
    const bool changed = !isSet() || point != point_ || !point.local().isIdentical(point_.local());
    point_ = point;
    // The added space also keeps the text from being empty, on which isSet() relies.
    globalLabel_->setText(point.global().toString() + ' ');
    localLabel_->setText(point.local().toString() + ' ');
    _enableActions(true);
    if (changed)
        emit modified();
}

void RefPointWidget::clear()
{
    Debug::entry();
    point_.clear();
    globalLabel_->clear();
    localLabel_->clear();
    setSelected(false);
    _enableActions(false);
    emit modified();
}

bool RefPointWidget::setSelected(bool selected)
{
    // exchange() stores the new state and returns the old one, so true after true ends here.
    if (std::exchange(selected_, selected) == selected)
        return false;
    for (QLabel* label : labels())
        label->setForegroundRole(selected ? QPalette::HighlightedText : QPalette::WindowText);
    return true;
}

bool RefPointWidget::setHovered(bool hovered)
{
    // No label changes, because the panel paints the hover itself.
    return std::exchange(hovered_, hovered) != hovered;
}

bool RefPointWidget::owns(const QObject* object) const
{
    return std::ranges::count(labels(), object) > 0;
}

void RefPointWidget::_enableActions(bool enabled)
{
    editAction_->setEnabled(enabled);
    removeAction_->setEnabled(enabled);
}
