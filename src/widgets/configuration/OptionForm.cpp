#include "widgets/configuration/OptionForm.h"

#include "widgets/dialogs/GridLayout.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>

OptionForm::OptionForm(OptionWidgetList& list, QWidget* container) : list_(list), container_(container) {}

OptionForm OptionForm::group(OptionWidgetList& list, QWidget* parent, const QString& title)
{
    QWidget* container = title.isEmpty() ? new QWidget(parent) : new QGroupBox(title, parent);
    container->setLayout(new QVBoxLayout);
    parent->layout()->addWidget(container);
    return {list, container};
}

OptionCheckBox* OptionForm::checkBox(const QString& text, const QString& optionName, const QString& toolTip)
{
    return _register(new OptionCheckBox(text, container_, optionName), toolTip);
}

OptionSpinBox* OptionForm::spinBox(const QString& optionName, Range range, const QString& suffix,
                                   const QString& toolTip)
{
    auto* box = new OptionSpinBox(container_, optionName, true);
    box->setMinimum(range.minimum);
    box->setMaximum(range.maximum);
    box->setSuffix(suffix);
    return _register(box, toolTip);
}

QLabel* OptionForm::label(const QString& text, QWidget* buddy) const
{
    auto* label = new QLabel(text, container_);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(buddy);
    return label;
}

OptionCheckBox* OptionForm::addCheckBox(const QString& text, const QString& optionName, const QString& toolTip)
{
    OptionCheckBox* box = checkBox(text, optionName, toolTip);
    _layout().addWidget(box);
    return box;
}

void OptionForm::addLine(QWidget* first, QWidget* second)
{
    auto* line = new QHBoxLayout;
    line->addWidget(first);
    line->addWidget(second, 1);
    _layout().addLayout(line);
}

QLabel* OptionForm::addField(const QString& text, QWidget* editor)
{
    QLabel* name = label(text, editor);
    grid().addWidget(name);
    grid().addWidget(editor);
    return name;
}

GridLayout& OptionForm::grid()
{
    if (!grid_) {
        grid_ = new GridLayout;
        grid_->setMaxCount(2);
        grid_->setColumnStretch(1, 1);
        _layout().addLayout(grid_);
    }
    return *grid_;
}

void OptionForm::enableWith(QCheckBox* checkBox, QWidget* widget)
{
    widget->setEnabled(false);
    QObject::connect(checkBox, &QCheckBox::toggled, widget, &QWidget::setEnabled);
}

QBoxLayout& OptionForm::_layout() const
{
    return *static_cast<QBoxLayout*>(container_->layout());
}
