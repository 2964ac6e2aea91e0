#include "widgets/configuration/IconThemeDialog.h"

#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/configuration/OptionForm.h"
#include "widgets/dialogs/GridLayout.h"
#include "widgets/options/OptionBrowsedLineEditor.h"
#include "widgets/options/OptionLineEditor.h"

#include <QBoxLayout>

namespace {

constexpr int Spacing = 5;

} // namespace

IconThemeDialog::IconThemeDialog(QWidget* parent) : CustomDialog(parent, OkButton), OptionWidgetList(this)
{
    Debug::entry();
    auto* useTheme = new OptionCheckBox(tr("Use custom icon theme"), this, Setting::USE_ICON_THEME);
    mainLayout()->addWidget(useTheme);
    addOptionWidget(useTheme);

    auto* fields = new QWidget(this);
    auto* layout = new QVBoxLayout(fields);
    layout->setContentsMargins({});
    layout->setSpacing(Spacing);
    mainLayout()->addWidget(fields);
    OptionForm::enableWith(useTheme, fields);

    OptionForm form(*this, fields);
    form.grid().setSpacing(Spacing);
    form.addField(tr("Theme name:"), form.editor<OptionLineEditor>(Setting::ICON_THEME));
    auto* path = form.editor<OptionBrowsedLineEditor>(Setting::ICON_THEME_PATH);
    path->setFileMode(QFileDialog::Directory);
    path->setAcceptMode(QFileDialog::AcceptOpen);
    form.addField(tr("Path:"), path);

    read(XmlOptions::get());
}
