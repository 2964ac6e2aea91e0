#pragma once

#include "widgets/options/OptionCheckBox.h"
#include "widgets/options/OptionSpinBox.h"
#include "widgets/options/OptionWidgetList.h"

class GridLayout;
class QBoxLayout;
class QLabel;

/// Fills a container with option widgets from top to bottom, and registers each of them with a list.
class OptionForm
{
public:
    struct Range
    {
        int minimum;
        int maximum;
    };

    /// The container has a vertical box layout.
    OptionForm(OptionWidgetList& list, QWidget* container);

    /// The form of a new group box at the end of the parent's layout. Without a title it is a plain widget.
    static OptionForm group(OptionWidgetList& list, QWidget* parent, const QString& title = QString());

    QWidget* container() const { return container_; }

    /// @name These make and register a widget, and leave placing it to the caller
    /// @{
    template <typename Editor>
    Editor* editor(const QString& optionName, const QString& toolTip = QString())
    {
        return _register(new Editor(container_, optionName), toolTip);
    }
    OptionCheckBox* checkBox(const QString& text, const QString& optionName, const QString& toolTip = QString());
    OptionSpinBox* spinBox(const QString& optionName, Range range, const QString& suffix = QString(),
                           const QString& toolTip = QString());
    /// @}

    /// A right-aligned label.
    QLabel* label(const QString& text, QWidget* buddy = nullptr) const;

    /// Adds a check box on a line of its own.
    OptionCheckBox* addCheckBox(const QString& text, const QString& optionName, const QString& toolTip = QString());
    /// Adds a line with two widgets, of which the second takes the spare width.
    void addLine(QWidget* first, QWidget* second);
    /// Adds a label and its editor to the grid, and returns the label.
    QLabel* addField(const QString& text, QWidget* editor);
    /// The form's grid of two columns, which is added when it is first asked for.
    GridLayout& grid();

    /// Keeps the widget enabled exactly while the box, unchecked so far, is checked.
    static void enableWith(QCheckBox* checkBox, QWidget* widget);

private:
    template <typename Widget>
    Widget* _register(Widget* widget, const QString& toolTip)
    {
        widget->setToolTip(toolTip);
        list_.addOptionWidget(widget);
        return widget;
    }

    QBoxLayout& _layout() const;

    OptionWidgetList& list_;
    QWidget* container_;
    GridLayout* grid_ = nullptr;
};
