#pragma once

#include "digitizer/data/RefPoint.h"
#include "foundation/Counter.h"

#include <QObject>

class CustomToolBar;
class QAction;
class QLabel;

/// One row of the reference point panel. It has no area of its own: its labels, tool bar and actions are the panel's.
class RefPointWidget : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit RefPointWidget(QWidget* panel);

    const RefPoint& point() const { return point_; }
    /// True from setPoint() until clear().
    bool isSet() const;
    /// Emits modified() when the row was not set, or one of the two positions changes.
    void setPoint(const RefPoint& point);
    /// Always emits modified().
    void clear();

    bool isSelected() const { return selected_; }
    bool isHovered() const { return hovered_; }
    /// These tell whether the state changed.
    bool setSelected(bool selected);
    bool setHovered(bool hovered);

    QLabel* label() const { return label_; }
    QLabel* globalLabel() const { return globalLabel_; }
    QLabel* localLabel() const { return localLabel_; }
    std::array<QLabel*, 3> labels() const { return {label_, globalLabel_, localLabel_}; }
    /// True for one of the three labels.
    bool owns(const QObject* object) const;

    CustomToolBar* toolBar() const { return toolBar_; }
    QAction* editAction() const { return editAction_; }
    QAction* removeAction() const { return removeAction_; }

signals:
    void modified();

private:
    void _enableActions(bool enabled);

    QLabel* label_;
    QLabel* globalLabel_;
    QLabel* localLabel_;
    QAction* editAction_;
    QAction* removeAction_;
    CustomToolBar* toolBar_;
    RefPoint point_;
    bool hovered_ = false;
    bool selected_ = false;
};
