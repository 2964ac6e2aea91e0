#include "digitizer/view/ZoomWidget.h"

#include "digitizer/data/DigitizerSettings.h"
#include "digitizer/data/NumberText.h"
#include "digitizer/view/InlineToolBar.h"
#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "widgets/editors/CustomComboBox.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array Presets{0.12, 0.25, 0.33, 0.5, 0.66, 0.75, 1.0, 1.25, 1.5, 2.0};
constexpr int LastPreset = Presets.size() - 1;

/// Beyond the presets, the steps are the multiples of this.
constexpr double HalfStep = 0.5;

QString textOf(double factor)
{
    return NumberText::rounded(100 * factor) + '%';
}

/// 0 for a text that is no percentage.
double factorOf(QString text)
{
    return NumberText::read(text.replace('%', ' ')) / 100;
}

const QStringList& presetTexts()
{
    static const QStringList texts = [] {
        QStringList list;
        std::ranges::transform(Presets, std::back_inserter(list), textOf);
        return list;
    }();
    return texts;
}

} // namespace

const QStringList& ZoomWidget::_modeNames()
{
    static const QStringList names{tr("Fit Width"), tr("Fit Height"), tr("Fit Page")};
    return names;
}

ZoomWidget::ZoomWidget(QWidget* parent) : QWidget(parent), Counter("ZoomWidget"), combo_(new CustomComboBox(this))
{
    Debug::entry();
    combo_->setEditable(true);
    combo_->setDuplicatesEnabled(false);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    connect(combo_->lineEdit(), &QLineEdit::returnPressed, this, &ZoomWidget::_setupItems);
    connect(combo_, &QComboBox::currentIndexChanged, this,
            [this](int index) { _currentIndexChanged(combo_->itemText(index)); });
    _offerFactor(factor_);

    _installActions();
    _buildLayout();

    onConfigurationChanged(this, &ZoomWidget::_updateConfiguration);
    _updateConfiguration();
}

void ZoomWidget::_installActions()
{
    zoomOutAction_ = new QAction(IconEngine::get(IconNames::ListRemove), tr("Zoom Out"), this);
    zoomOutAction_->setShortcut(QKeySequence::ZoomOut);
    connect(zoomOutAction_, &QAction::triggered, this, [this] { _zoomOut(); });

    zoomInAction_ = new QAction(IconEngine::get(IconNames::ListAdd), tr("Zoom In"), this);
    zoomInAction_->setShortcut(QKeySequence::ZoomIn);
    connect(zoomInAction_, &QAction::triggered, this, [this] { _zoomIn(); });
}

void ZoomWidget::_buildLayout()
{
    auto* label = new QLabel(tr("Zoom:"), this);
    label->setBuddy(combo_);

    // Counted in wide letters, which leaves room for the editor's clear button.
    combo_->setMinimumContentsLength(int(std::ranges::max(_modeNames(), {}, &QString::size).size()));

    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins({});
    row->addWidget(label);
    row->addWidget(combo_);
    row->addWidget(new InlineToolBar(tr("Zoom"), this, {zoomOutAction_, zoomInAction_}));
    row->addStretch(1);
}

void ZoomWidget::_updateConfiguration()
{
    Debug::entry();
    const int mode = XmlOptions::get().get<int>(Setting::ZOOM_MODE);
    if (mode >= FitWidth && mode < Factor) {
        combo_->setCurrentIndex(mode);
        _currentIndexChanged(_modeNames()[mode]);
    } else {
        _setCurrentFactor(XmlOptions::get().get<double>(Setting::ZOOM_FACTOR));
    }
    configured_ = true;
}

bool ZoomWidget::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;

    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() != Qt::ShiftModifier)
        return false;

    // Some platforms report the wheel as turning sideways while Shift is held.
    const QPoint turn = wheel->angleDelta();
    const int steps = (turn.y() != 0 ? turn.y() : turn.x()) / QWheelEvent::DefaultDeltasPerStep;
    if (steps > 0)
        _zoomOut(steps);
    else if (steps < 0)
        _zoomIn(-steps);
    return false;
}

void ZoomWidget::realFactorChanged(double factor)
{
    Debug::line(1, "ZoomWidget::realFactorChanged - ", factor);
    realFactor_ = factor;
    zoomOutAction_->setEnabled(factor > Presets.front());
}

void ZoomWidget::_zoomIn(int steps)
{
    Debug::line(1, "ZoomWidget::_ZoomIn - factor: ", factor_, " realFactor: ", realFactor_);
    int index = _factorIndex(mode_ == Factor ? factor_ : realFactor_);

    // From a fitted factor, the first step only goes up to the next preset.
    if (mode_ != Factor && index >= 0 && Presets[index] != realFactor_) {
        _setCurrentFactor(Presets[index]);
        --steps;
    }

    for (; steps > 0; --steps) {
        if (index < 0 || index == LastPreset)
            _offerFactor(_halfStepReached() + HalfStep);
        else
            _setCurrentFactor(Presets[++index]);
    }
}

void ZoomWidget::_zoomOut(int steps)
{
    Debug::line(1, "ZoomWidget::_ZoomOut - factor: ", factor_, " realFactor: ", realFactor_, " steps: ", steps);
    int index = _factorIndex(mode_ == Factor ? factor_ : realFactor_);
    for (; steps > 0; --steps) {
        if (index > 0)
            _setCurrentFactor(Presets[--index]);
        else if (index < 0 && _halfStepReached() > HalfStep)
            _offerFactor(_halfStepReached() - HalfStep);
    }
}

/// The first preset that is not below the factor, else -1.
int ZoomWidget::_factorIndex(double factor) const
{
    const auto found = std::ranges::lower_bound(Presets, factor);
    return found == Presets.end() ? -1 : int(found - Presets.begin());
}

/// The real factor, rounded up to a multiple of the half step.
double ZoomWidget::_halfStepReached() const
{
    // The display rounds to whole pixels. Taken at its word, 250% shown as 250.2% would step down to 250% for ever.
    constexpr double rounding = 0.1;
    const bool isRounded = mode_ == Factor && std::abs(realFactor_ - factor_) < rounding;
    return std::ceil((isRounded ? factor_ : realFactor_) / HalfStep) * HalfStep;
}

/// Takes what stands in the box as a percentage. Anything else brings the present factor back.
void ZoomWidget::_setupItems()
{
    Debug::entry();
    const QString text = combo_->currentText();
    const double typed = factorOf(text);
    if (presetTexts().contains(text))
        _setCurrentFactor(typed);
    else
        _offerFactor(typed > 0 ? typed : factor_);
}

/// Makes the factor's entry current, or no entry when it has none.
void ZoomWidget::_setCurrentFactor(double factor)
{
    combo_->setCurrentIndex(combo_->findText(textOf(factor > 0 ? factor : Presets.front())));
}

/// Fills the box anew, with an entry for the factor among the presets, and applies that entry.
void ZoomWidget::_offerFactor(double factor)
{
    const QString text = textOf(factor);
    QStringList percentages = presetTexts();
    if (!percentages.contains(text))
        percentages.insert(std::ranges::upper_bound(Presets, factor) - Presets.begin(), text);

    {
        // Each entry that is current in passing would cost a rescaled image and a write of the settings.
        const QSignalBlocker blocker(combo_);
        combo_->clear();
        combo_->addItems(_modeNames() + percentages);
        _setCurrentFactor(factor);
    }
    _currentIndexChanged(text);
}

void ZoomWidget::_currentIndexChanged(const QString& text)
{
    Debug::line(1, "ZoomWidget::_currentIndexChanged - ", text, " configured: ", configured_);
    const qsizetype fitMode = _modeNames().indexOf(text);
    const double factor = factorOf(text);

    if (fitMode >= 0 && fitMode != mode_) {
        mode_ = Mode(fitMode);
        emit modified(mode_, factor_);
    } else if (factor > 0 && (factor != factor_ || mode_ != Factor)) {
        mode_ = Factor;
        factor_ = realFactor_ = factor;
        emit modified(mode_, factor_);
    }

    if (configured_) {
        XmlOptions::get().set(Setting::ZOOM_MODE, mode_);
        XmlOptions::get().set(Setting::ZOOM_FACTOR, factor_);
        XmlOptions::writeOrTrace();
    }
}
