#pragma once

#include "foundation/Counter.h"

#include <QList>
#include <QStatusBar>

class StatusBarLabel;

/// A status bar of permanent labels and a clock. Its context menu is that of its parent, the main window.
class BaseStatusBar : public QStatusBar, private Counter
{
public:
    explicit BaseStatusBar(QWidget* parent);

    /// A label that is not animated changes its text at once, whatever the settings.
    void addLabel(int stretch = 0, bool animated = true);
    void addLabels(unsigned count, int stretch = 0, bool animated = true);
    void addClock();

    /// In the order of adding. The index must be valid.
    StatusBarLabel* label(int index) const { return labels_.at(index); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QList<StatusBarLabel*> labels_;
};
