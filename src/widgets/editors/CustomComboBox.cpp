#include "widgets/editors/CustomComboBox.h"

#include "foundation/Debug.h"
#include "widgets/editors/ComboLineEdit.h"

#include <QAbstractItemView>
#include <QCompleter>

CustomComboBox::CustomComboBox(QWidget* parent) : QComboBox(parent), Counter("CustomComboBox")
{
    Debug::entry();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CustomComboBox::setEditable(bool editable)
{
    Debug::entry();
    QComboBox::setEditable(editable);
    if (!editable || qobject_cast<ComboLineEdit*>(lineEdit()))
        return;

    auto* editor = new ComboLineEdit(this);
    editor->setFrame(false);
    setLineEdit(editor);
    connect(view(), &QAbstractItemView::pressed, editor, &ComboLineEdit::startAnimation);
    connect(view(), &QAbstractItemView::activated, editor, &ComboLineEdit::startAnimation);

    // Qt gives every new line edit a completer.
    setAutoCompletion(false);
}

void CustomComboBox::setAutoCompletion(bool enabled, Qt::CaseSensitivity sensitivity)
{
    Debug::entry();
    if (!isEditable())
        return;

    if (!enabled) {
        setCompleter(nullptr);
        return;
    }

    if (!completer()) {
        auto* inlineCompleter = new QCompleter(model(), this);
        inlineCompleter->setCompletionMode(QCompleter::InlineCompletion);
        setCompleter(inlineCompleter);
    }
    completer()->setCaseSensitivity(sensitivity);
}
