#pragma once

#include "foundation/Counter.h"

#include <QWidget>

class TextEditor;

/// Covers the left margin of an editor, in the colours of the settings. The editor paints it.
class TextEditorMarginWidget : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit TextEditorMarginWidget(TextEditor* editor);

    TextEditor& editor() const { return *editor_; }
    /// Whether a line divides the margin from the text.
    bool drawVerticalLine() const { return true; }

public slots:
    /// Any number of calls before the next paint ask for one paint.
    void setDirty();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void _updateConfiguration();

    TextEditor* editor_;
    bool dirty_ = false;
};
