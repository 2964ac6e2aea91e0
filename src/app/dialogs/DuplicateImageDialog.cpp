#include "app/dialogs/DuplicateImageDialog.h"

#include "foundation/Debug.h"

DuplicateImageDialog::DuplicateImageDialog(QWidget* parent, const File& file)
    : ChoiceDialog(parent, tr("File '%1' already has stored data. What do you want to do ?").arg(file.localName()))
{
    Debug::entry();
    _addChoice(OpenExisting, tr("Open existing data"));
    _addChoice(CreateNew, tr("Create a new empty data set"));
    setMode(OpenExisting);
}
