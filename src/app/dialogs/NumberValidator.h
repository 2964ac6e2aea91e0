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

    /// A right-aligned editor with this validator.
    static LineEditor* makeEditor(QWidget* parent);
};
