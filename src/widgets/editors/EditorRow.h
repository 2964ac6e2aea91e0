#pragma once

#include <QString>

class QToolButton;
class QWidget;

/// The common layout of the editors that are a field with small buttons to its right.
namespace EditorRow {

/// Gives the widget its layout, with the field as the first item.
void create(QWidget* widget, QWidget* field);

/// Appends a flat button to the row of the button's parent, and returns it.
QToolButton* addButton(QToolButton* button, const QString& iconName, const QString& toolTip = QString());

} // namespace EditorRow
