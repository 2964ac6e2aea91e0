/*
 * Builds a dialog with a line editor, plain or with a browse button, above a check box. The
 * constructor does all the work, and the accessors hand out the two widgets.
 */
#include "widgets/options/EditDialog.h"

#include "foundation/Debug.h"
#include "widgets/editors/AnimatedLineEditor.h"
#include "widgets/editors/BrowsedLineEditor.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace {

constexpr int MinimumWidth = 320;

} // namespace

EditDialog::EditDialog(QWidget* parent, bool browsable, QFileDialog::FileMode fileMode)
    : CustomDialog(parent, OkButton | CancelButton)
{
    Debug::entry();
    setOptionName("OPTIONLISTBOX_EDIT");
    setMinimumWidth(MinimumWidth);

    if (browsable) {
        auto* browsed = new BrowsedLineEditor(this);
        browsed->setFileMode(fileMode);
        // Only the inner line editor is kept, so editor() and the focus call below work alike in
        // both cases.
        editor_ = &browsed->editor();
        mainLayout()->addWidget(browsed);
    } else {
        editor_ = new AnimatedLineEditor(this);
        mainLayout()->addWidget(editor_);
    }
    editor_->setFocus();

    checkBox_ = new QCheckBox(tr("Set as default"), this);
    mainLayout()->addWidget(checkBox_);
}
