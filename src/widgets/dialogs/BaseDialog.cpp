#include "widgets/dialogs/BaseDialog.h"

#include "foundation/Debug.h"
#include "foundation/Util.h"
#include "widgets/dialogs/QtUtil.h"

BaseDialog::BaseDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    Debug::entry();
    setSizeGripEnabled(false);
}

BaseDialog::~BaseDialog()
{
    Debug::entry();
}

BaseDialog& BaseDialog::setWindowTitle(const QString& title)
{
    Debug::entry();
    QDialog::setWindowTitle(Util::windowTitle(title));
    return *this;
}

QSize BaseDialog::sizeHint() const
{
    const QSize remembered = monitor_.sizeHint();
    return remembered.isValid() ? remembered : QDialog::sizeHint().expandedTo(firstSize_);
}

QSize BaseDialog::minimumSizeHint() const
{
    const QSize remembered = monitor_.sizeHint();
    return remembered.isValid() ? remembered : QDialog::minimumSizeHint();
}

BaseDialog& BaseDialog::centerOnWidget(QWidget* widget)
{
    Debug::trace("BaseDialog::centerOnWidget");
    move(QtUtil::centerOnWidget(sizeHint(), widget));
    return *this;
}

BaseDialog& BaseDialog::uniconify()
{
    Debug::trace("BaseDialog::uniconify");
    uniconifier_.uniconify();
    return *this;
}

void BaseDialog::toggleSticky(bool)
{
    Debug::entry();
}

bool BaseDialog::event(QEvent* event)
{
    uniconifier_.watch(*event);
    return QDialog::event(event);
}
