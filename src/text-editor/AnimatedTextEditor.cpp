/*
 * Runs each replacement of the whole text inside a cross-fade of the overlay that the constructor
 * creates.
 */
#include "text-editor/AnimatedTextEditor.h"

#include "foundation/Debug.h"
#include "widgets/animation/ScrollObject.h"
#include "widgets/animation/TransitionWidget.h"

AnimatedTextEditor::AnimatedTextEditor(QWidget* parent)
    : TextEditor(parent), transitionWidget_(TransitionWidget::createOverlay(this))
{
    Debug::entry();
    new ScrollObject(this);
}

AnimatedTextEditor::~AnimatedTextEditor()
{
    Debug::entry();
}

void AnimatedTextEditor::setPlainText(const QString& text)
{
    // The qualified call is needed: a plain setPlainText() would enter this override again,
    // without end. The lambda holds the text by reference, so it must not run after this method
    // returns.
    transitionWidget_->crossFade([&] { TextEditor::setPlainText(text); });
}

void AnimatedTextEditor::setHtml(const QString& text)
{
    transitionWidget_->crossFade([&] { TextEditor::setHtml(text); });
}

void AnimatedTextEditor::clear()
{
    transitionWidget_->crossFade([this] { TextEditor::clear(); });
}
