#include "widgets/debug/IconCacheDialog.h"

#include "foundation/Debug.h"
#include "widgets/debug/IconCacheModel.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconSize.h"
#include "widgets/views/AnimatedTreeView.h"

IconCacheDialog::IconCacheDialog(QWidget* parent)
    : InspectionDialog(parent, "Icon Cache", "ICON_CACHE_DIALOG", Qt::Window),
      model_(new IconCacheModel(this)),
      list_(new AnimatedTreeView(this))
{
    Debug::entry();
    _addList(list_, model_);
    list_->setIconSize(IconSize(IconSize::Large));
    connect(_addRefreshButton(tr("Update")), &QPushButton::clicked, this, &IconCacheDialog::update);
}

void IconCacheDialog::update()
{
    Debug::entry();
    IconCacheModel::List rows;
    for (const auto& [name, icon] : IconEngine::cache().asKeyValueRange())
        rows.emplace_back(name, icon);
    model_->set(rows);
    list_->resizeColumnToContents(IconCacheModel::IconColumn);
}
