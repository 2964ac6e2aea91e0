#include "text-editor/HistoryComboBox.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

HistoryComboBox::HistoryComboBox(QWidget* parent, History& history) : CustomComboBox(parent), history_(history)
{
    setEditable(true);
    setAutoCompletion(true, Qt::CaseSensitive);
    setInsertPolicy(NoInsert);

    // One long text in the history must not widen the dialog.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(VisibleCharacters);
}

void HistoryComboBox::setText(const QString& text)
{
    // Return would otherwise accept the last completion in place of a selected text.
    completer()->setCompletionPrefix(QString());
    setEditText(text);
}

void HistoryComboBox::remember(const QString& text)
{
    if (text.isEmpty() || history_.contains(text))
        return;
    history_.insert(text);
    _keepingText([&] { addItem(text); });
}

void HistoryComboBox::synchronize()
{
    _keepingText([this] {
        clear();
        addItems(history_.toList());
    });
}

void HistoryComboBox::_keepingText(const std::function<void()>& changeItems)
{
    const QString text = currentText();
    const QSignalBlocker blocker(lineEdit());
    changeItems();
    if (currentText() != text)
        setEditText(text);
}
