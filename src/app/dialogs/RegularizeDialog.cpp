/*
 * Asks for a number with a spin box whose range is MinimumPoints to MaximumPoints, so
 * numberOfPoints() stays within 2 to 100 however the value was set.
 */
#include "app/dialogs/RegularizeDialog.h"

#include "foundation/Debug.h"

#include <QLabel>
#include <QSpinBox>

RegularizeDialog::RegularizeDialog(QWidget* parent)
    : CustomDialog(parent, OkButton | CancelButton | Separator), spinBox_(new QSpinBox(this))
{
    Debug::entry();
    setWindowTitle(tr("Regularize Marker Set - Dravinote"));
    setOptionName("REFPOINT_DIALOG");

    auto* explanation = new QLabel(
        tr("This will replace existing markers by a fixed number of new markers, evenly spaced along the x axis."));
    explanation->setWordWrap(true);
    mainLayout()->addWidget(explanation);

    // The label gets its parent when its row joins the main layout.
    auto* label = new QLabel(tr("Number of regularized markers:"));
    label->setBuddy(spinBox_);
    // The range holds for typed numbers and for setValue() alike.
    spinBox_->setRange(MinimumPoints, MaximumPoints);

    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    row->setContentsMargins({});
    row->addWidget(label);
    row->addWidget(spinBox_);
    mainLayout()->addLayout(row);

    okButton()->setText(tr("Regularize"));
    spinBox_->setFocus();
}

int RegularizeDialog::numberOfPoints() const
{
    return spinBox_->value();
}

void RegularizeDialog::setNumberOfPoints(int number)
{
    // QSpinBox clamps the value: 1 becomes 2, and 500 becomes 100.
    spinBox_->setValue(number);
}
