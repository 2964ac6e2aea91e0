#pragma once

#include "digitizer/data/RefPoint.h"
#include "foundation/Counter.h"

#include <QWidget>

class QComboBox;
class QToolButton;

/// The bar that names the marker sets of an image, to switch to one, add one or remove one. It holds no markers.
class DataSetWidget : public QWidget, private Counter
{
    Q_OBJECT

public:
    explicit DataSetWidget(QWidget* parent = nullptr);

    /// Makes one entry for each set and shows the first, without a signal.
    void setCollection(const QList<RefPoint::List>& collection);
    /// dataSetSelected() follows when the entry changes.
    void setCurrentIndex(int index);

signals:
    void dataSetAdded();
    void dataSetRemoved();
    void dataSetSelected(int index);

private:
    QToolButton* _addButton(const QString& iconName, const QString& toolTip, void (DataSetWidget::*signal)());
    void _indexChanged(int index);

    QComboBox* comboBox_;
    QToolButton* removeButton_ = nullptr;
    bool locked_ = true;
};
