#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>

/// Plays the user's side of modal dialogs, which block the test that opens them.
///
/// Queue one step for each dialog, do what opens them, then check isDone(). A step normally closes its dialog; one
/// that is left open is rejected. A dialog that no step expects fails the test and is rejected too, so nothing hangs.
class ModalScript
{
public:
    ModalScript();
    Q_DISABLE_COPY_MOVE(ModalScript)

    /// The next modal dialog must be a Dialog, and is handed to the step.
    template <typename Dialog = QDialog>
    ModalScript& then(std::function<void(Dialog&)> step)
    {
        steps_.push_back([step](QDialog& dialog) {
            auto* expected = dynamic_cast<Dialog*>(&dialog);
            QVERIFY2(expected, qPrintable("another kind of dialog was expected: " + dialog.windowTitle()));
            step(*expected);
        });
        return *this;
    }

    bool isDone() const { return steps_.empty(); }

private:
    void _poll();
    void _play(const QPointer<QDialog>& dialog);

    std::deque<std::function<void(QDialog&)>> steps_;
    QList<QPointer<QDialog>> playing_;
    QTimer timer_;
};
