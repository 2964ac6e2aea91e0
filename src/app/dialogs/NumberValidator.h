#pragma once

#include <QDoubleValidator>

/// The validator of every number field. Whatever the locale, it lets through what number() reads: a decimal point,
/// and no group separator.
class NumberValidator : public QDoubleValidator
{
public:
    explicit NumberValidator(QObject* parent);

    State validate(QString& text, int& position) const override;
    /// Leaves the text as it was typed, with all its digits.
    void fixup(QString&) const override {}

    /// 0 for a text that is no finite number.
    static double number(const QString& text);
};
