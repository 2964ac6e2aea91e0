#pragma once

#include "foundation/Counter.h"

#include <QBasicTimer>
#include <QObject>
#include <QSize>

class QWidget;

/// Keeps a window's size in the settings, shortly after each change, and gives it back when the window is first shown.
class WidgetMonitor : public QObject, private Counter
{
public:
    enum Mode { Size = 1, Position = 2 };
    Q_DECLARE_FLAGS(Modes, Mode)

    /// The widget is also the monitor's parent.
    explicit WidgetMonitor(QWidget* widget);

    /// What is stored; at first only the size.
    void setMode(Modes mode) { mode_ = mode; }

    /// The settings are this name with "_WIDTH", "_HEIGHT", "_X" and "_Y". Without a name the monitor does nothing.
    void setOptionName(const QString& name) { optionName_ = name; }

    /// The stored size; invalid when there is none.
    QSize sizeHint() const;

    /// Gives the widget the stored size, as far as its screen allows. False when there is none.
    ///
    /// A size cut to the screen is not stored: the stored one comes back whole on a larger screen.
    bool restoreSize();

    /// Whether a change waits to be stored.
    bool hasPendingSave() const { return saveTimer_.isActive(); }

    bool eventFilter(QObject* object, QEvent* event) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool _hasOptionName() const { return !optionName_.isEmpty(); }
    void _followOpening(const QEvent& event);
    /// Runs a change of the widget's size that the monitor makes for the screen, not for the user.
    template <typename Change>
    void _place(Change change);
    bool _isPlacement() const;
    void _saveWindowSize() const;
    void _saveWindowPosition() const;

    QWidget* widget_;
    QBasicTimer saveTimer_;
    Modes mode_ = Size;
    QString optionName_;
    bool frameUnchecked_ = false;
    bool placing_ = false;
    /// The size that the monitor itself gave the widget last, until a size of another origin is stored.
    QSize placedSize_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(WidgetMonitor::Modes)
