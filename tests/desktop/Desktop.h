#pragma once

#include "support/ChildProcess.h"

#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <optional>

/// An X server of its own with a window manager, and the eyes and hands of a user in front of it.
///
/// While it lives, the programs that the test starts appear on it. A step that cannot be done fails the test and
/// leaves a screenshot, and the steps after it do nothing, so a test needs no check between them.
class Desktop
{
public:
    Desktop();
    ~Desktop();
    Q_DISABLE_COPY_MOVE(Desktop)

    /// Ends the X server under its programs, which lose their display. Nothing can be shown after this.
    void endServer();

    QImage screenshot() const;
    /// The text that a program offers on the clipboard; empty when none does.
    QString clipboard() const;

    /// @param what ends the failure message "waited in vain for"
    void waitFor(const QString& what, const std::function<bool()>& condition);
    /// Waits until the keyboard belongs to a window whose title begins so.
    void waitForWindow(const QString& title);
    /// Waits until the screen shows the text in Pixels::legibleFont(), and gives its middle.
    QPoint waitForText(const QString& text);

    void click(const QPoint& position);
    void click(const QString& text) { click(waitForText(text)); }
    void choose(const QString& menu, const QString& entry);
    /// Keys as X names them: {"ctrl+a", "Return"}.
    void press(const QStringList& keys);
    void type(const QString& text);

private:
    void _startServer();
    void _startWindowManager();
    void _input(const QStringList& command);
    void _fail(const QString& message);

    QTemporaryDir directory_;
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> windowManager_;
};
