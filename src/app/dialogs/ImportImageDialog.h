#pragma once

#include "app/dialogs/ChoiceDialog.h"
#include "foundation/File.h"

/// Asks where imported data are to go.
class ImportImageDialog : public ChoiceDialog
{
    Q_OBJECT

public:
    /// The values are stored, in IMPORT_MODE.
    enum Mode : int {
        ReplaceCurrent = 1,  ///< in place of the data that are shown
        ReplaceExisting = 2, ///< in place of the newest stored version of their own image
        AddNew = 4           ///< as a new version of their own image
    };
    Q_DECLARE_FLAGS(Modes, Mode)

    /// Shows the offered modes only, and selects none.
    ImportImageDialog(QWidget* parent, const File& file, Modes offered);

    /// AddNew, which replaces nothing, while none is selected.
    Mode mode() const { return static_cast<Mode>(_choice(AddNew)); }
    /// An unknown value changes nothing.
    void setMode(Mode mode) { _choose(mode); }
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ImportImageDialog::Modes)
