#pragma once

#include "foundation/QOrderedSet.h"
#include "widgets/editors/CustomComboBox.h"

#include <functional>

/// An editable combo box that offers, and completes from, the texts of a history that it shares with others.
class HistoryComboBox : public CustomComboBox
{
public:
    using History = QOrderedSet<QString>;

    /// The history must outlive the box.
    HistoryComboBox(QWidget* parent, History& history);

    /// Shows the text, whatever was being completed before.
    void setText(const QString& text);

    /// Adds a text to the history and to the items, unless it is empty or known.
    void remember(const QString& text);
    /// Lists the whole history, in order.
    void synchronize();

private:
    static constexpr int VisibleCharacters = 15;

    /// Left to itself, a combo box shows its first item as soon as it has one, which would start a search for it.
    void _keepingText(const std::function<void()>& changeItems);

    History& history_;
};
