#pragma once

#include "foundation/Options.h"
#include "widgets/debug/InspectionDialog.h"

class OptionModel;
struct OptionPair;

/// Lists every setting of the global store, where edits go at once. It deletes itself when it is closed.
class OptionDialog : public InspectionDialog
{
    Q_OBJECT

public:
    explicit OptionDialog(QWidget* parent);

signals:
    /// An ordinary option was edited, or "Reload" took edits back. The application hears of it too.
    void configurationChanged();

private:
    void _addWarning();
    void _setUpList();

    void _reload();
    void _optionModified(const OptionPair& pair);
    void _specialOptionModified(const OptionPair& pair);

    OptionModel* model_;
    TreeView* list_;
    /// The store when the dialog was made, to which "Reload" returns.
    Options backup_;
};
