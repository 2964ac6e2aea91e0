#include "widgets/animation/AnimationTimeLine.h"

#include "foundation/XmlOptions.h"

#include <algorithm>

void AnimationTimeLine::readSettings(const QString& durationName)
{
    const int milliseconds = XmlOptions::get().get<int>(durationName);
    const int frames = XmlOptions::get().get<int>(Setting::ANIMATION_FRAMES);
    instant_ = milliseconds <= 0 || frames <= 0;

    // An animation that is running already must still come to its end.
    setDuration(std::max(milliseconds, 1));
    setFrameRange(0, std::max(frames, 1));
}
