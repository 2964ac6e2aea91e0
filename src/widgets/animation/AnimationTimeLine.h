#pragma once

#include <QTimeLine>

/// A time line whose duration and number of frames come from the settings.
class AnimationTimeLine : public QTimeLine
{
public:
    /// Takes the duration from the named setting, and the frames from ANIMATION_FRAMES.
    void readSettings(const QString& durationName);

    /// True when the settings leave no frame or no time to animate in: the change is then made at once.
    bool isInstant() const { return instant_; }
    bool isRunning() const { return state() == Running; }

    /// How far the current frame lies in the animation, from 0 to 1.
    double progress() const { return double(currentFrame()) / endFrame(); }

private:
    bool instant_ = true;
};
