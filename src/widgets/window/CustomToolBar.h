#pragma once

#include "foundation/Counter.h"

#include <QToolBar>

class QMainWindow;

/// A tool bar whose buttons follow the tool-button settings.
///
/// With an option name it stores whether it is shown. If its parent is a main window, it also stores its area, and
/// places itself there.
class CustomToolBar : public QToolBar, private Counter
{
    Q_OBJECT

public:
    CustomToolBar(const QString& title, QWidget* parent, const QString& optionName = QString());
    ~CustomToolBar() override;

    QAction* visibilityAction() const { return visibilityAction_; }

    /// A transparent tool bar paints nothing but its buttons.
    void setTransparent(bool transparent) { transparent_ = transparent; }

    /// @name After one of these, the settings no longer change what it sets
    /// @{
    void setMovable(bool movable);
    void setIconSize(const QSize& size);
    /// @}

    /// True until the tool bar has taken the window's lock setting, or was made movable or fixed.
    bool locksFromOptions() const { return lockFromOptions_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    void _toggleVisibility(bool state);

private:
    void _installActions();
    void _updateConfiguration();
    void _takeLock();
    void _place(QMainWindow& mainWindow, bool visible);

    QMainWindow* _mainWindow() const;
    QString _locationOptionName() const { return optionName_ + "_LOCATION"; }
    Qt::ToolBarArea _storedArea() const;
    void _storeArea() const;

    QString optionName_;
    QAction* visibilityAction_ = nullptr;
    bool transparent_ = false;
    bool iconSizeFromOptions_ = true;
    bool lockFromOptions_ = true;
};
