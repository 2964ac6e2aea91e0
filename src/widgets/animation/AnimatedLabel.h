#pragma once

#include "foundation/Counter.h"
#include "widgets/animation/TransitionWidget.h"

#include <QLabel>

/// A label that fades from one text to the next. text() is the new one at once.
class AnimatedLabel : public QLabel, private Counter
{
    Q_OBJECT

public:
    explicit AnimatedLabel(QWidget* parent = nullptr);
    ~AnimatedLabel() override;

    TransitionWidget& transitionWidget() const { return *transitionWidget_; }

public slots:
    virtual void setText(const QString& text);
    void clear();

private:
    TransitionWidget* transitionWidget_;
};
