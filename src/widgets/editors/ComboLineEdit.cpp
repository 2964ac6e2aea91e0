#include "widgets/editors/ComboLineEdit.h"

#include "foundation/Debug.h"

ComboLineEdit::ComboLineEdit(QWidget* parent) : AnimatedLineEditor(parent)
{
    Debug::entry();
}

void ComboLineEdit::startAnimation()
{
    Debug::entry();
    transitionWidget().crossFade([] {});
}
