#pragma once

#include "widgets/editors/AnimatedLineEditor.h"

/// The line editor of a CustomComboBox.
class ComboLineEdit : public AnimatedLineEditor
{
    Q_OBJECT

public:
    explicit ComboLineEdit(QWidget* parent = nullptr);

public slots:
    /// Fades from the present look. The combo box changes the text itself, past setText().
    void startAnimation();
};
