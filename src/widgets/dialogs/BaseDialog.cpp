/*
 * Decides how large a dialog opens and where, and hands events to the helper that restores
 * minimized windows. The size kept by the monitor takes precedence; otherwise the hint combines
 * the layout, the first size and the title. Centring builds on the same hint, so the title, option
 * name and first size should be set before it.
 */
#include "widgets/dialogs/BaseDialog.h"

#include "foundation/Debug.h"
#include "foundation/Util.h"
#include "widgets/dialogs/QtUtil.h"

#include <QFontMetrics>
#include <QtMath>

namespace {

/// What a title bar takes beside its text: the window's icon and three buttons, with some room.
constexpr int TitleBarDecoration = 120;

} // namespace

BaseDialog::BaseDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    Debug::entry();
    setSizeGripEnabled(false);
}

BaseDialog::~BaseDialog()
{
    Debug::entry();
}

// Hides the setter of QWidget, which is not virtual: a call through a QWidget pointer skips
// Util::windowTitle().
BaseDialog& BaseDialog::setWindowTitle(const QString& title)
{
    Debug::entry();
    QDialog::setWindowTitle(Util::windowTitle(title));
    return *this;
}

// Takes the largest width and height separately. A layout of 300 by 450, a first size of 760 by
// 400 and a title of 500 give 760 by 450. A first size that was not set is negative and has no
// effect.
QSize BaseDialog::sizeHint() const
{
    const QSize remembered = monitor_.sizeHint();
    return remembered.isValid() ? remembered
                                : QDialog::sizeHint().expandedTo(firstSize_).expandedTo({_titleWidth(), 0});
}

// Leaves out the first size and the title, which affect the opening size alone.
QSize BaseDialog::minimumSizeHint() const
{
    const QSize remembered = monitor_.sizeHint();
    return remembered.isValid() ? remembered : QDialog::minimumSizeHint();
}

int BaseDialog::_titleWidth() const
{
    if (windowTitle().isEmpty())
        return 0;
    // Title bars mostly write in bold.
    QFont font = this->font();
    font.setBold(true);
    return qCeil(QFontMetricsF(font).horizontalAdvance(windowTitle())) + TitleBarDecoration;
}

BaseDialog& BaseDialog::centerOnWidget(QWidget* widget)
{
    Debug::trace("BaseDialog::centerOnWidget");
    // Uses the hint because a dialog that was not shown yet has no final size.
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
