#pragma once

#include "widgets/options/OptionWidget.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QDialog>
#include <QWidget>

/// Finds the controls of a dialog as a user does, by their texts, and steps for a ModalScript that use them.
namespace SettingControls {

/// A control of the widget's own window, not one of a dialog that it has opened.
template <typename Control, typename Matches>
Control& control(const QWidget& root, const QString& name, Matches matches)
{
    for (Control* candidate : root.findChildren<Control*>()) {
        if (candidate->window() == root.window() && matches(*candidate))
            return *candidate;
    }
    qFatal("no control %s", qPrintable(name));
}

inline QAbstractButton& button(const QWidget& root, const QString& text)
{
    return control<QAbstractButton>(root, text, [&](const QAbstractButton& button) { return button.text() == text; });
}

template <typename Editor>
Editor& editorOf(const QWidget& root, const QString& optionName)
{
    return control<Editor>(root, optionName,
                           [&](const OptionWidget& editor) { return editor.optionName() == optionName; });
}

inline auto press(const QString& text)
{
    return [text](QDialog& dialog) { button(dialog, text).click(); };
}

inline QStringList columnTexts(const QAbstractItemModel& model, int column, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row)
        texts.append(model.index(row, column, parent).data().toString());
    return texts;
}

} // namespace SettingControls
