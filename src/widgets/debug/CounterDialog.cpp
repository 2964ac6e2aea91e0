#include "widgets/debug/CounterDialog.h"

#include "foundation/CounterMap.h"
#include "foundation/Debug.h"
#include "widgets/debug/CounterModel.h"
#include "widgets/views/AnimatedTreeView.h"

#include <QCoreApplication>

CounterDialog::CounterDialog(QWidget* parent)
    : InspectionDialog(parent, tr("Object Counters - %1").arg(QCoreApplication::applicationName()), "COUNTER_DIALOG",
                       Qt::Window),
      model_(new CounterModel(this)),
      list_(new AnimatedTreeView(this))
{
    Debug::entry();
    _setButtonMargin(2 * ButtonMargin);
    _addList(list_, model_, NarrowList);
    connect(_addRefreshButton(tr("Reload")), &QPushButton::clicked, this, &CounterDialog::update);
}

void CounterDialog::update()
{
    Debug::entry();
    const QMap<QString, int> counts = CounterMap::get().counts();
    CounterModel::List rows;
    for (const auto& [name, count] : counts.asKeyValueRange())
        rows.emplace_back(name, count);
    model_->add(rows);
    list_->resizeColumnToContents(CounterModel::NameColumn);
}
