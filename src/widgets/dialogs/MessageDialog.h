#pragma once

#include "widgets/dialogs/DetailsDialog.h"

/// An icon beside a message: the base of the question, information and warning dialogs.
///
/// The message is plain text, as it often quotes a file name from outside.
class MessageDialog : public DetailsDialog
{
public:
    QString text() const;
    /// A long message wraps; a short one keeps the dialog narrow.
    void setText(const QString& text);

protected:
    /// The class name is for the traces.
    MessageDialog(const char* className, QWidget* parent, Flags flags, const QString& iconName, const QString& text);

private:
    const char* className_;
    QLabel* label_;
};
