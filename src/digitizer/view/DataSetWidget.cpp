/*
 * Shows a combo box with one numbered entry for each marker set, and two buttons to add and remove
 * sets. The widget changes no data itself: clicks and selections leave as signals, and the owner
 * answers with setCollection() and setCurrentIndex(). While locked_ is set, as it is until the
 * first setCollection() ends, a change of entry is not reported.
 */
#include "digitizer/view/DataSetWidget.h"

#include "foundation/Debug.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

DataSetWidget::DataSetWidget(QWidget* parent)
    : QWidget(parent), Counter("DataSetWidget"), comboBox_(new QComboBox(this))
{
    Debug::entry();
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins({});

    auto* label = new QLabel(tr("Marker set:"), this);
    label->setBuddy(comboBox_);
    row->addWidget(label);

    comboBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    comboBox_->setDuplicatesEnabled(false);
    connect(comboBox_, &QComboBox::currentIndexChanged, this, &DataSetWidget::_indexChanged);
    row->addWidget(comboBox_);

    _addButton(IconNames::ListAdd, tr("Add Data Set"), &DataSetWidget::dataSetAdded);
    removeButton_ = _addButton(IconNames::ListRemove, tr("Remove Data Set"), &DataSetWidget::dataSetRemoved);
    row->addStretch(1);
}

void DataSetWidget::setCollection(const QList<RefPoint::List>& collection)
{
    Debug::entry();
    QStringList names;
    for (qsizetype number = 1; number <= collection.size(); ++number)
        names << tr("Set %1").arg(number);

    // Clearing and refilling the box changes its current index, to -1 and then to 0. The lock
    // keeps both from going out as selections.
    locked_ = true;
    comboBox_->clear();
    comboBox_->addItems(names);
    // The last set cannot be removed.
    removeButton_->setEnabled(collection.size() > 1);
    locked_ = false;
}

void DataSetWidget::setCurrentIndex(int index)
{
    comboBox_->setCurrentIndex(index);
}

QToolButton* DataSetWidget::_addButton(const QString& iconName, const QString& toolTip, void (DataSetWidget::*signal)())
{
    auto* button = new QToolButton(this);
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    button->setIcon(IconEngine::get(iconName));
    connect(button, &QToolButton::clicked, this, signal);
    // Needs the row layout installed, so the constructor creates that first.
    layout()->addWidget(button);
    return button;
}

void DataSetWidget::_indexChanged(int index)
{
    if (!locked_)
        emit dataSetSelected(index);
}
