/*
 * Edits the two coordinates of a point as text. setPoint() fills both fields and point() reads
 * them back, both through NumberText, while the validator of the fields keeps out text that cannot
 * become a number.
 */
#include "app/dialogs/RefPointDialog.h"

#include "app/dialogs/NumberValidator.h"
#include "digitizer/data/NumberText.h"
#include "foundation/Debug.h"
#include "widgets/dialogs/GridLayout.h"
#include "widgets/editors/LineEditor.h"

#include <QLabel>

RefPointDialog::RefPointDialog(QWidget* parent)
    : CustomDialog(parent, OkButton | CancelButton | Separator),
      xEditor_(NumberValidator::makeEditor(this)),
      yEditor_(NumberValidator::makeEditor(this))
{
    Debug::entry();
    setWindowTitle(tr("Edit Reference Point - Dravinote"));
    setOptionName("REFPOINT_DIALOG");

    auto* grid = new GridLayout;
    // Two widgets fill a row, so the order of the calls below is what puts each caption before its
    // editor.
    grid->setMaxCount(2);
    grid->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnStretch(1, 1);
    mainLayout()->addWidget(new QLabel(tr("Specify the local coordinates of the reference point"), this));
    mainLayout()->addLayout(grid);

    grid->addWidget(new QLabel(tr("x: "), this));
    grid->addWidget(xEditor_);
    grid->addWidget(new QLabel(tr("y: "), this));
    grid->addWidget(yEditor_);
    xEditor_->setFocus();
}

void RefPointDialog::setPoint(const QPointF& point)
{
    xEditor_->setText(NumberText::exact(point.x()));
    yEditor_->setText(NumberText::exact(point.y()));
    xEditor_->selectAll();
    xEditor_->setFocus();
}

QPointF RefPointDialog::point() const
{
    // The fields are read at the time of the call, so nothing is kept from setPoint().
    return {NumberText::read(xEditor_->text()), NumberText::read(yEditor_->text())};
}
