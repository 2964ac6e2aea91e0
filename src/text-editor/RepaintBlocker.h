#pragma once

#include <QWidget>

/// Keeps a widget from being painted while it lives, so that several changes show as one.
class RepaintBlocker
{
public:
    explicit RepaintBlocker(QWidget* widget) : widget_(widget), wasEnabled_(widget->updatesEnabled())
    {
        if (wasEnabled_)
            widget_->setUpdatesEnabled(false);
    }

    ~RepaintBlocker()
    {
        if (wasEnabled_)
            widget_->setUpdatesEnabled(true);
    }

    Q_DISABLE_COPY_MOVE(RepaintBlocker)

private:
    QWidget* widget_;
    bool wasEnabled_;
};
