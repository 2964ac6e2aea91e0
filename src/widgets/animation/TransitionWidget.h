#pragma once

#include "foundation/Counter.h"
#include "widgets/animation/AnimationTimeLine.h"

#include <QPixmap>
#include <QWidget>

/// An overlay that covers a widget with a picture of itself and fades out, so that a change underneath cross-fades.
///
/// A widget that fades its own changes needs only createOverlay() and crossFade().
class TransitionWidget : public QWidget, private Counter
{
    Q_OBJECT

public:
    enum Flag {
        FromWindow = 1, ///< the picture is taken from the window, so it includes what lies behind and above the widget
        ShowWidget = 2  ///< taking the picture shows the overlay
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    explicit TransitionWidget(QWidget* parent);
    ~TransitionWidget() override;

    /// A hidden child of the widget, without FromWindow, that hides again whenever its fade ends.
    static TransitionWidget* createOverlay(QWidget* widget);

    void setFlag(Flag flag, bool on) { flags_.setFlag(flag, on); }
    QTimeLine& timeLine() { return timeLine_; }
    bool isFading() const { return timeLine_.isRunning(); }

    /// False when changes are to be made at once; also when the settings give a fade no frames or no time.
    bool enabled() const { return enabled_ && !timeLine_.isInstant(); }
    void setAnimationEnabled(bool on) { enabled_ = on; }
    /// Whether SMOOTH_TRANSITION_ENABLED decides on enabled(), as it does at first.
    void setEnableOnOptions(bool on) { followsSettings_ = on; }

    /// Takes the picture. The defaults stand for the parent and for the whole of the widget.
    void initialize(QWidget* widget = nullptr, QRect rect = QRect());
    /// Starts the fade, unless it runs already.
    void start();

    /// Calls `change`, and fades from the parent's look before it if transitions are on and the parent is visible.
    template <typename Change>
    void crossFade(Change change)
    {
        const bool fades = enabled() && parentWidget()->isVisible();
        if (fades)
            initialize();
        change();
        if (fades)
            start();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void _updateConfiguration();

    bool followsSettings_ = true;
    bool enabled_ = true;
    Flags flags_{FromWindow, ShowWidget};
    AnimationTimeLine timeLine_;
    QPixmap picture_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TransitionWidget::Flags)
