/*
 * Fills an option model once with the environment, one row for each variable, and shows it in a
 * list. The rows are a snapshot from construction.
 */
#include "widgets/debug/SystemEnvironmentDialog.h"

#include "foundation/Debug.h"
#include "widgets/options/OptionModel.h"
#include "widgets/views/AnimatedTreeView.h"

#include <QProcess>

SystemEnvironmentDialog::SystemEnvironmentDialog(QWidget* parent)
    : InspectionDialog(parent, tr("System Environment Variables"), "SYSTEM_ENVIRONMENT_DIALOG")
{
    Debug::entry();
    setAttribute(Qt::WA_DeleteOnClose);

    auto* model = new OptionModel(this);
    auto* list = new AnimatedTreeView(this);
    _addList(list, model);
    list->setMask(OptionModel::NameAndValue);

    OptionModel::List rows;
    // Cuts at the first equals sign, so that the value may contain more of them: "OPTS=a=b"
    // becomes "OPTS" and "a=b".
    for (const QString& entry : QProcess::systemEnvironment())
        rows.emplace_back(entry.section('=', 0, 0), Option(entry.section('=', 1)));
    model->update(rows);
    list->resizeColumns();
}
