#pragma once

#include <QValidator>

class LineEditor;

/// The validator of every number field. Whatever the locale, it lets through what NumberText::read() reads: a
/// decimal point, and no group separator.
class NumberValidator : public QValidator
{
public:
    explicit NumberValidator(QObject* parent);

    State validate(QString& text, int& position) const override;
    /// When the editing ends, what was left unfinished becomes the number that it would be read as: "1e-" is 1, and
    /// a field without a digit is 0.
    void fixup(QString& text) const override;

    /// A right-aligned editor with this validator.
    static LineEditor* makeEditor(QWidget* parent);
};
