#pragma once

#include "widgets/options/OptionWidget.h"

#include <QList>

/// Option widgets that are read and written together: the base of configuration pages and dialogs.
///
/// From the first read() on, `modified()` of every widget is passed on as `modified()` of the list's buddy. While
/// calls are traced it also reaches the buddy's slot `debugModification()`, if there is one.
class OptionWidgetList : public OptionWidget
{
public:
    explicit OptionWidgetList(QObject* buddy = nullptr);

    void read(const Options& options) override;
    void write(Options& options) override;

    /// The list does not own the widget.
    void addOptionWidget(OptionWidget* widget);
    /// Leaves the widgets and their connections as they are.
    void clearOptionWidgets();

private:
    void _connect(const OptionWidget& widget) const;

    QList<OptionWidget*> widgets_;
};
