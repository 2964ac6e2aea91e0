#include "support/ModalScript.h"

#include <QProgressDialog>

ModalScript::ModalScript()
{
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { _poll(); });
    timer_.start(2);
}

void ModalScript::_poll()
{
    const QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || playing_.contains(dialog) || qobject_cast<QProgressDialog*>(dialog))
        return;

    // A timer does not fire inside its own slot, and a step may open another dialog.
    playing_.append(dialog);
    QTimer::singleShot(0, &timer_, [this, dialog] { _play(dialog); });
}

void ModalScript::_play(const QPointer<QDialog>& dialog)
{
    if (dialog && steps_.empty()) {
        QTest::qFail(qPrintable("unexpected dialog: " + dialog->windowTitle()), __FILE__, __LINE__);
    } else if (dialog) {
        const auto step = std::move(steps_.front());
        steps_.pop_front();
        step(*dialog);
    }
    if (dialog && dialog->isVisible())
        dialog->reject();
    playing_.removeAll(dialog);
}
