/*
 * Builds a dialog with one choice for each import mode and hides the choices that the caller does
 * not offer, so every mode has its entry whatever is offered.
 */
#include "app/dialogs/ImportImageDialog.h"

#include "foundation/Debug.h"

#include <utility>

ImportImageDialog::ImportImageDialog(QWidget* parent, const File& file, Modes offered)
    : ChoiceDialog(parent, tr("Importing data for file '%1'. What do you want to do ?").arg(file.localName()))
{
    Debug::entry();
    const std::pair<Mode, QString> choices[] = {
        {ReplaceCurrent, tr("Replace current data set")},
        {ReplaceExisting, tr("Replace existing data set")},
        {AddNew, tr("Import as a new data set")},
    };
    for (const auto& [mode, text] : choices)
        _addChoice(mode, text)->setVisible(offered.testFlag(mode));
}
