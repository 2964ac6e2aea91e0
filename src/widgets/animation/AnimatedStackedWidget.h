#pragma once

#include "foundation/Counter.h"
#include "widgets/animation/TransitionWidget.h"

#include <QStackedWidget>

/// A stack that fades from one page to the next. The new page is the current one at once.
class AnimatedStackedWidget : public QStackedWidget, private Counter
{
    Q_OBJECT

public:
    explicit AnimatedStackedWidget(QWidget* parent = nullptr);
    ~AnimatedStackedWidget() override;

    TransitionWidget& transitionWidget() const { return *transitionWidget_; }

public slots:
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget* page);

private:
    void _animationFinished();

    TransitionWidget* transitionWidget_;
};
