#pragma once

#include "text-editor/TextEditor.h"

class TransitionWidget;

/// A text editor that fades from one text to the next, and scrolls smoothly.
class AnimatedTextEditor : public TextEditor
{
public:
    explicit AnimatedTextEditor(QWidget* parent = nullptr);
    ~AnimatedTextEditor() override;

    TransitionWidget& transitionWidget() const { return *transitionWidget_; }

    void setPlainText(const QString& text) override;
    void setHtml(const QString& text) override;
    void clear() override;

private:
    TransitionWidget* transitionWidget_;
};
