#include "app/dialogs/ErrorWidget.h"

#include "app/dialogs/NumberValidator.h"
#include "digitizer/data/NumberText.h"
#include "widgets/editors/LineEditor.h"

#include <QCheckBox>
#include <QComboBox>

#include <cmath>

namespace {

using Error = RefPoint::Error;

double sizeIn(const LineEditor& editor, double shown)
{
    return std::abs(editor.text() == NumberText::rounded(shown) ? shown : NumberText::read(editor.text()));
}

} // namespace

ErrorWidget::ErrorWidget(QWidget* parent)
    : QObject(parent),
      Counter("ErrorWidget"),
      modeBox_(new QComboBox(parent)),
      plusEditor_(NumberValidator::makeEditor(parent)),
      minusEditor_(NumberValidator::makeEditor(parent)),
      fractionalBox_(new QCheckBox(tr("Fractional"), parent))
{
    connect(modeBox_, &QComboBox::currentIndexChanged, this, &ErrorWidget::_errorModeChanged);
    modeBox_->addItems({tr("None"), tr("Symetric"), tr("Asymetric")});
}

void ErrorWidget::set(const Error& error)
{
    shown_ = error;
    modeBox_->setCurrentIndex(error.mode == Error::None || error.mode == Error::Symmetric ? error.mode
                                                                                          : Error::Asymmetric);
    plusEditor_->setText(NumberText::rounded(error.plus));
    minusEditor_->setText(NumberText::rounded(error.minus));
    fractionalBox_->setChecked(error.relative);
}

void ErrorWidget::get(Error& error) const
{
    error.mode = static_cast<Error::Mode>(modeBox_->currentIndex());
    error.relative = fractionalBox_->isChecked();
    error.plus = sizeIn(*plusEditor_, shown_.plus);
    error.minus = error.mode == Error::Symmetric ? error.plus : sizeIn(*minusEditor_, shown_.minus);
}

void ErrorWidget::setEnabled(bool enabled)
{
    enabled_ = enabled;
    modeBox_->setEnabled(enabled);
    _errorModeChanged(modeBox_->currentIndex());
}

void ErrorWidget::_errorModeChanged(int mode)
{
    plusEditor_->setEnabled(enabled_ && mode != Error::None);
    minusEditor_->setEnabled(enabled_ && mode == Error::Asymmetric);
    fractionalBox_->setEnabled(enabled_ && mode != Error::None);
}
