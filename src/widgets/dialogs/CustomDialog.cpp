/*
 * Builds the frame of a dialog from nested layouts: the content, an optional line and the button
 * row, from top to bottom. The flags decide which of the optional widgets are made, and the
 * pointers of the others stay null. Clicks on the two standard buttons end the dialog through
 * accept() and reject().
 */
#include "widgets/dialogs/CustomDialog.h"

#include "foundation/Debug.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

namespace {

constexpr int Spacing = 5;
constexpr int Margin = 10;

// The layout starts without a parent; setLayout() or addLayout() then takes ownership of it.
QBoxLayout* makeLayout(QBoxLayout::Direction direction, int margin)
{
    auto* layout = new QBoxLayout(direction);
    layout->setSpacing(Spacing);
    layout->setContentsMargins(margin, margin, margin, margin);
    return layout;
}

} // namespace

CustomDialog::CustomDialog(QWidget* parent, Flags flags, Qt::WindowFlags windowFlags)
    : BaseDialog(parent, windowFlags), Counter("CustomDialog")
{
    Debug::entry();
    QBoxLayout* outerLayout = makeLayout(QBoxLayout::TopToBottom, Margin);
    setLayout(outerLayout);

    // No margin here or on the button row, as the outer layout already supplies one.
    mainLayout_ = makeLayout(QBoxLayout::TopToBottom, 0);
    // The stretch factor gives spare height to the content, while the button row keeps its own.
    outerLayout->addLayout(mainLayout_, 1);

    if (flags.testFlag(Separator)) {
        separator_ = new QFrame(this);
        separator_->setFrameShape(QFrame::HLine);
        separator_->setFrameShadow(QFrame::Sunken);
        outerLayout->addWidget(separator_);
    }

    buttonLayout_ = makeLayout(QBoxLayout::LeftToRight, 0);
    outerLayout->addLayout(buttonLayout_);
    // Pushes the buttons to the right. It has to be added before them, since _addButton() appends.
    buttonLayout_->addStretch(1);
    _addButtons(flags);
}

void CustomDialog::_addButtons(Flags flags)
{
    if (flags.testFlag(OkButton)) {
        // With nothing to cancel, the accepting button just closes the dialog and is labelled so.
        okButton_ = flags.testFlag(CancelButton) ? _addButton(IconNames::DialogOk, tr("Ok"))
                                                 : _addButton(IconNames::DialogClose, tr("Close"));
        okButton_->setDefault(true);
        connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    }
    if (flags.testFlag(CancelButton)) {
        cancelButton_ = _addButton(IconNames::DialogCancel, tr("Cancel"));
        // Escape presses the button. Without the button, QDialog itself still rejects on Escape,
        // so a dialog with "Close" alone can end with either result.
        cancelButton_->setShortcut(Qt::Key_Escape);
        connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    }
}

QPushButton* CustomDialog::_addButton(const QString& iconName, const QString& text)
{
    auto* button = new QPushButton(IconEngine::get(iconName), text, this);
    buttonLayout_->addWidget(button);
    return button;
}
