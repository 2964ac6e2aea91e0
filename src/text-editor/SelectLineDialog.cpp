/*
 * Builds a dialog with one number field and sends its content on as a line index. Typing, Return
 * and the OK button all lead to _selectLine(), so a receiver must expect the same index more than
 * once.
 */
#include "text-editor/SelectLineDialog.h"

#include "foundation/Debug.h"

#include <QIntValidator>
#include <QLabel>

namespace {

constexpr QSize MinimumSize(250, 100);

/// Takes what QString::toInt() reads, which "1,000" is not.
QValidator* createLineNumberValidator(QObject* parent)
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);

    auto* validator = new QIntValidator(parent);
    validator->setLocale(locale);
    // Zero is accepted as input and is reported as -1, just like an empty field.
    validator->setBottom(0);
    return validator;
}

} // namespace

SelectLineDialog::SelectLineDialog(QWidget* parent, Qt::WindowFlags flags)
    : CustomDialog(parent, OkButton | CancelButton, flags), editor_(new AnimatedLineEditor(this))
{
    Debug::entry();
    setWindowTitle(tr("Goto Line Number"));
    setMinimumSize(MinimumSize);

    auto* label = new QLabel(tr("Goto line number:"), this);
    label->setBuddy(editor_);
    editor_->setValidator(createLineNumberValidator(editor_));
    mainLayout()->addWidget(label);
    mainLayout()->addWidget(editor_, 1);

    connect(editor_, &QLineEdit::returnPressed, this, &SelectLineDialog::_selectLine);
    connect(editor_, &QLineEdit::textChanged, this, &SelectLineDialog::_selectLine);
    connect(okButton(), &QPushButton::clicked, this, &SelectLineDialog::_selectLine);
}

void SelectLineDialog::_selectLine()
{
    Debug::entry();
    // The text "12" is sent as 11. For an empty text toInt() returns 0, which becomes -1.
    emit lineSelected(editor_->text().toInt() - 1);
}
