#pragma once

#include "widgets/animation/AnimationTimeLine.h"
#include "widgets/animation/TransitionWidget.h"
#include "widgets/editors/LineEditor.h"

/// A line editor that cross-fades when its text is set or cleared, and whose clear button fades in and out.
class AnimatedLineEditor : public LineEditor
{
    Q_OBJECT

public:
    explicit AnimatedLineEditor(QWidget* parent = nullptr);
    ~AnimatedLineEditor() override;

    TransitionWidget& transitionWidget() const { return *transitionWidget_; }

public slots:
    void setText(const QString& value) override;
    void clear() override;

protected:
    bool _setClearButtonVisible(bool visible) override;
    void _paintClearButton(QPainter& painter) override;

private:
    void _updateConfiguration();

    AnimationTimeLine buttonFade_;
    TransitionWidget* transitionWidget_;
};
