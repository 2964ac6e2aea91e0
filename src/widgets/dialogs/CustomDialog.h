#pragma once

#include "foundation/Counter.h"
#include "widgets/dialogs/BaseDialog.h"

#include <QBoxLayout>
#include <QFrame>
#include <QPushButton>

/// A dialog with an area for its content above a right-aligned row of buttons.
class CustomDialog : public BaseDialog, private Counter
{
    Q_OBJECT

public:
    enum Flag {
        OkButton = 1,     ///< the accepting default button: "Ok" beside "Cancel", else "Close"
        CancelButton = 2, ///< the rejecting button
        Separator = 4     ///< a line above the buttons
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    explicit CustomDialog(QWidget* parent, Flags flags = {OkButton, CancelButton}, Qt::WindowFlags windowFlags = {});

    /// Vertical; the content goes here.
    QBoxLayout* mainLayout() const { return mainLayout_; }
    /// Starts with a stretch, at index 0.
    QBoxLayout* buttonLayout() const { return buttonLayout_; }

    /// @name Each is null without its flag
    /// @{
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }
    QFrame* separator() const { return separator_; }
    /// @}
    bool hasSeparator() const { return separator_ != nullptr; }

private:
    void _addButtons(Flags flags);
    QPushButton* _addButton(const QString& iconName, const QString& text);

    QBoxLayout* mainLayout_ = nullptr;
    QFrame* separator_ = nullptr;
    QBoxLayout* buttonLayout_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CustomDialog::Flags)
