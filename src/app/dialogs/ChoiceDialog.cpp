#include "app/dialogs/ChoiceDialog.h"

#include <QLabel>
#include <QRadioButton>

ChoiceDialog::ChoiceDialog(QWidget* parent, const QString& question)
    : CustomDialog(parent, OkButton | CancelButton | Separator)
{
    setOptionName("DUPLICATE_DIALOG");

    auto* label = new QLabel(question, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    mainLayout()->addWidget(label);
}

QAbstractButton* ChoiceDialog::_addChoice(int id, const QString& text)
{
    auto* button = new QRadioButton(text, this);
    mainLayout()->addWidget(button);
    choices_.addButton(button, id);
    return button;
}

void ChoiceDialog::_choose(int id)
{
    if (QAbstractButton* button = choices_.button(id))
        button->setChecked(true);
}

int ChoiceDialog::_choice(int fallback) const
{
    return choices_.checkedButton() ? choices_.checkedId() : fallback;
}
