#pragma once

#include "foundation/Counter.h"

#include <QComboBox>

/// A combo box that is edited in a ComboLineEdit. It completes nothing unless it is asked to.
class CustomComboBox : public QComboBox, private Counter
{
    Q_OBJECT

public:
    explicit CustomComboBox(QWidget* parent = nullptr);

    void setEditable(bool editable);

    /// Completes the typed text from the items. The box must be editable first.
    void setAutoCompletion(bool enabled, Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
};
