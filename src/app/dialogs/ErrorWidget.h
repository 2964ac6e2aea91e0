#pragma once

#include "digitizer/data/RefPoint.h"
#include "foundation/Counter.h"

#include <QObject>

class LineEditor;
class QCheckBox;
class QComboBox;

/// Drives the four controls that edit one error. They are children of the parent, and the caller lays them out.
class ErrorWidget : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit ErrorWidget(QWidget* parent);

    QComboBox* modeComboBox() const { return modeBox_; }
    LineEditor* plusEditor() const { return plusEditor_; }
    LineEditor* minusEditor() const { return minusEditor_; }
    QCheckBox* fractionalCheckBox() const { return fractionalBox_; }

    void set(const RefPoint::Error& error);
    /// Leaves the bar ends. A value whose text is still the one shown by set() keeps all its digits.
    void get(RefPoint::Error& error) const;

    /// While disabled, all four controls are, whatever the mode.
    void setEnabled(bool enabled);

private:
    void _errorModeChanged(int mode);

    QComboBox* modeBox_;
    LineEditor* plusEditor_;
    LineEditor* minusEditor_;
    QCheckBox* fractionalBox_;
    RefPoint::Error shown_;
    bool enabled_ = true;
};
