#pragma once

#include "app/Application.h"
#include "app/window/MainWindow.h"

#include <QObject>

#include <functional>

/// The program in this process, started on the present resource file, and the hands of its user.
class Session : public QObject
{
public:
    using Work = std::function<void()>;

    explicit Session(const File& image);

    Application& application() { return application_; }
    MainWindow& window() const { return *application_.mainWindow(); }
    /// Of the scroll area around the picture.
    QSize viewSize() const;

    /// @name Input, by the road of the window system's events. Positions are pixels of the display.
    /// @{
    void moveTo(const QPoint& pixel) const;
    void press(const QPoint& pixel) const;
    void release(const QPoint& pixel) const;
    void type(const QKeySequence& keys) const;
    /// @}

    /// Milliseconds until the work is done, the display is painted anew and the X server has the result.
    double timePainted(const Work& work);

    /// Runs work that opens a dialog. When that is on the screen, calls the function and accepts the dialog.
    void acceptDialog(const Work& work, const Work& whenShown) const;

    /// Returns when the window has the keyboard and nothing is left to paint.
    void settle() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint _inWindow(const QPoint& pixel) const;

    Application application_;
    bool painted_ = false;
};
