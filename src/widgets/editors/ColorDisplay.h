#pragma once

#include "foundation/Counter.h"
#include "widgets/editors/AnimatedLineEditor.h"

#include <QColor>
#include <QWidget>

/// Edits a colour: by its name, in the colour dialog, or by picking it from the screen.
///
/// The editor's text is the only place that holds the colour, so textChanged() of editor() reports every change.
class ColorDisplay : public QWidget, private Counter
{
    Q_OBJECT

public:
    /// Shows a colour's name on a background of that colour.
    class Editor : public AnimatedLineEditor
    {
    public:
        using AnimatedLineEditor::AnimatedLineEditor;

        /// Invalid while the text names no colour.
        QColor color() const;
        /// Drops the alpha. An invalid colour is reported in a dialog and empties the editor.
        void setColor(const QColor& color);

    private:
        void _reportInvalidColor();
        void _setBackground(const QColor& color);
    };

    explicit ColorDisplay(QWidget* parent = nullptr);

    Editor& editor() const { return *editor_; }
    QColor color() const { return editor_->color(); }

public slots:
    void setColor(const QColor& color) { editor_->setColor(color); }

private:
    void _selectColorFromDialog();
    void _selectColorFromText();

    Editor* editor_;
};
