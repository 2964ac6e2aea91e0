#pragma once

#include "app/dialogs/ChoiceDialog.h"
#include "foundation/File.h"

/// Asks what to show for an image that has stored data.
class DuplicateImageDialog : public ChoiceDialog
{
    Q_OBJECT

public:
    /// The values are stored, in DUPLICATION_MODE.
    enum Mode : int { OpenExisting = 0, CreateNew = 1 };

    DuplicateImageDialog(QWidget* parent, const File& file);

    Mode mode() const { return static_cast<Mode>(_choice(CreateNew)); }
    /// An unknown value counts as CreateNew.
    void setMode(Mode mode) { _choose(mode == OpenExisting ? OpenExisting : CreateNew); }
};
