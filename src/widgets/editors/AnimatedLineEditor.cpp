#include "widgets/editors/AnimatedLineEditor.h"

#include "foundation/Debug.h"
#include "foundation/Settings.h"
#include "foundation/Singleton.h"

#include <QPainter>

AnimatedLineEditor::AnimatedLineEditor(QWidget* parent)
    : LineEditor(parent), transitionWidget_(TransitionWidget::createOverlay(this))
{
    Debug::entry();
    connect(&buttonFade_, &QTimeLine::frameChanged, this, qOverload<>(&QWidget::update));
    onConfigurationChanged(this, &AnimatedLineEditor::_updateConfiguration);
    _updateConfiguration();
}

AnimatedLineEditor::~AnimatedLineEditor()
{
    Debug::entry();
}

void AnimatedLineEditor::setText(const QString& value)
{
    transitionWidget_->crossFade([&] { LineEditor::setText(value); });
}

void AnimatedLineEditor::clear()
{
    if (buttonFade_.isRunning())
        LineEditor::clear();
    else
        transitionWidget_->crossFade([this] { LineEditor::clear(); });
}

bool AnimatedLineEditor::_setClearButtonVisible(bool visible)
{
    if (!LineEditor::_setClearButtonVisible(visible))
        return false;

    // A cross-fade of the whole editor fades the button too.
    if (isVisible() && transitionWidget_->enabled() && !transitionWidget_->isFading() && !buttonFade_.isRunning())
        buttonFade_.start();
    return true;
}

void AnimatedLineEditor::_paintClearButton(QPainter& painter)
{
    if (!buttonFade_.isRunning()) {
        LineEditor::_paintClearButton(painter);
        return;
    }

    painter.setOpacity(_clearButtonVisible() ? buttonFade_.progress() : 1 - buttonFade_.progress());
    LineEditor::_paintClearButton(painter, false);
    painter.setOpacity(1);
}

void AnimatedLineEditor::_updateConfiguration()
{
    Debug::entry();
    buttonFade_.readSettings(Setting::SMOOTH_TRANSITION_DURATION);
}
