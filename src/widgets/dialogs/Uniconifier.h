#pragma once

class QEvent;
class QWidget;

/// Brings a window back in front of the user, maximized if it was so before it was minimized.
class Uniconifier
{
public:
    explicit Uniconifier(QWidget* window) : window_(window) {}

    /// Must see every event of the window.
    void watch(const QEvent& event);

    void uniconify() const;

private:
    QWidget* window_;
    bool wasMaximized_ = false;
};
