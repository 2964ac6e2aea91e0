#include "app/dialogs/NumberValidator.h"

#include "widgets/editors/LineEditor.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

NumberValidator::NumberValidator(QObject* parent) : QValidator(parent) {}

QValidator::State NumberValidator::validate(QString& text, int&) const
{
    // The beginning of a number. What is pasted often has blanks around it.
    static const QRegularExpression beginning(
        QRegularExpression::anchoredPattern("[+-]?([0-9]*\\.?[0-9]*|([0-9]+\\.?|\\.[0-9])[0-9]*[eE][+-]?[0-9]*)"));
    const QString number = text.trimmed();
    if (!beginning.match(number).hasMatch())
        return Invalid;

    bool isNumber = false;
    if (std::isfinite(number.toDouble(&isNumber)) && isNumber)
        return Acceptable;

    // A finished number that cannot be read is too large or too small for a double, and would be taken as 0.
    return !number.isEmpty() && number.back().isDigit() ? Invalid : Intermediate;
}

void NumberValidator::fixup(QString& text) const
{
    static const QRegularExpression unfinishedExponent("[eE][+-]?$");
    QString number = text.trimmed().remove(unfinishedExponent);
    if (!std::ranges::any_of(number, [](QChar character) { return character.isDigit(); }))
        number = "0";

    int position = 0;
    if (validate(number, position) == Acceptable)
        text = number;
}

LineEditor* NumberValidator::makeEditor(QWidget* parent)
{
    auto* editor = new LineEditor(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setValidator(new NumberValidator(editor));
    return editor;
}
