/*
 * Puts the format editors into a dialog and writes them to the options on "Apply" as well as on
 * "Ok". "Cancel" has no connection here that writes.
 */
#include "app/dialogs/RefPointFormatDialog.h"

#include "app/dialogs/RefPointFormatConfiguration.h"
#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

RefPointFormatDialog::RefPointFormatDialog(QWidget* parent)
    : CustomDialog(parent, OkButton | CancelButton | Separator),
      configuration_(new RefPointFormatConfiguration(this)),
      applyButton_(new QPushButton(IconEngine::get(IconNames::DialogOkApply), tr("Apply"), this))
{
    Debug::entry();
    mainLayout()->addWidget(configuration_);
    buttonLayout()->insertWidget(1, applyButton_);

    // Qt runs the slots of a signal in the order of their connection, and these are connected
    // before an opener can reach the buttons.
    connect(applyButton_, &QPushButton::clicked, this, &RefPointFormatDialog::_updateConfiguration);
    connect(okButton(), &QPushButton::clicked, this, &RefPointFormatDialog::_updateConfiguration);
}

void RefPointFormatDialog::_updateConfiguration()
{
    Debug::entry();
    configuration_->write(XmlOptions::get());
}
