#pragma once

#include "foundation/Counter.h"

#include <QFont>
#include <QWidget>

class QLabel;

/// Names a font, with a button that opens the font dialog.
///
/// font() and setFont() are about the edited font, not the one that the widget is drawn in.
class FontEditor : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit FontEditor(QWidget* parent = nullptr);

    const QFont& font() const { return font_; }
    void setFont(const QFont& font);
    /// Takes the form of QFont::toString(). What the description leaves out is as in the default font.
    void setFont(const QString& description);

signals:
    /// The user has chosen a font. setFont() does not emit this.
    void fontChanged(const QFont& font);

private:
    void _selectFont();
    void _updateLabel();

    QLabel* label_;
    QFont font_;
};
