#pragma once

#include "widgets/animation/AnimatedLabel.h"

/// A label that can show a new text before the event loop runs again.
class StatusBarLabel : public AnimatedLabel
{
    Q_OBJECT

public:
    using AnimatedLabel::AnimatedLabel;

public slots:
    void setText(const QString& message, bool alsoUpdate);
    void setText(const QString& message) override { setText(message, true); }

    /// Paints the text at once. No input is delivered meanwhile, so an event handler may call this.
    void setTextAndUpdate(const QString& message);
};
