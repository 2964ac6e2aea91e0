#include "widgets/editors/BrowsedLineEditor.h"

#include "foundation/Debug.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/editors/EditorRow.h"
#include "widgets/icons/IconNames.h"

#include <QToolButton>

BrowsedLineEditor::BrowsedLineEditor(QWidget* parent)
    : QWidget(parent), Counter("BrowsedLineEditor"), editor_(new AnimatedLineEditor(this))
{
    Debug::entry();
    EditorRow::create(this, editor_);
    auto* button = EditorRow::addButton(new QToolButton(this), IconNames::DocumentOpen, tr("Browse file system"));
    connect(button, &QToolButton::clicked, this, &BrowsedLineEditor::_browse);
}

void BrowsedLineEditor::_browse()
{
    Debug::entry();
    FileDialog dialog(this);
    dialog.setAcceptMode(acceptMode_).setFileMode(fileMode_);
    if (!editor_->text().isEmpty())
        dialog.selectFile(editor_->text());

    if (const QString file = dialog.getFile(); !file.isNull())
        setFile(file);
}
