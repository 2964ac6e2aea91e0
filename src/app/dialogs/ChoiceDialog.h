#pragma once

#include "widgets/dialogs/CustomDialog.h"

#include <QButtonGroup>

/// Asks what to do with an image's data: a question above radio buttons. All such dialogs share one remembered size.
class ChoiceDialog : public CustomDialog
{
protected:
    /// The question is plain text.
    ChoiceDialog(QWidget* parent, const QString& question);

    QAbstractButton* _addChoice(int id, const QString& text);
    /// An id that no choice has changes nothing.
    void _choose(int id);
    /// The id of the chosen button, or the fallback while there is none.
    int _choice(int fallback) const;

private:
    QButtonGroup choices_;
};
