#pragma once

#include "foundation/Counter.h"

#include <QWidget>

class CustomComboBox;

/// Chooses the zoom of the graph display, and keeps it in the settings.
///
/// As an event filter on the display it zooms with Shift and the wheel.
class ZoomWidget : public QWidget, private Counter
{
    Q_OBJECT

public:
    enum Mode { FitWidth, FitHeight, FitPage, Factor };
    Q_ENUM(Mode)

    explicit ZoomWidget(QWidget* parent = nullptr);

    Mode mode() const { return mode_; }
    /// The last fixed factor, also in a fit mode.
    double factor() const { return factor_; }

    QAction* zoomInAction() const { return zoomInAction_; }
    QAction* zoomOutAction() const { return zoomOutAction_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    /// Takes the factor that the display really uses, from which the steps start in a fit mode.
    void realFactorChanged(double factor);

signals:
    void modified(ZoomWidget::Mode mode, double factor);

private:
    static const QStringList& _modeNames();

    void _installActions();
    void _buildLayout();
    void _updateConfiguration();

    void _zoomIn(int steps = 1);
    void _zoomOut(int steps = 1);
    int _factorIndex(double factor) const;
    double _halfStepReached() const;

    void _setupItems();
    void _setCurrentFactor(double factor);
    void _offerFactor(double factor);
    void _currentIndexChanged(const QString& text);

    CustomComboBox* combo_;
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    Mode mode_ = Factor;
    double factor_ = 1;
    double realFactor_ = 1;
    bool configured_ = false;
};
