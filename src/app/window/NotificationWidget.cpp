/*
 * Shows short texts in a translucent label that can fade and can hide itself after a delay. The
 * alpha in opacity_ links the parts: the animation drives it through the "opacity" property,
 * _applyOpacity() writes it into the palette, and painting takes its colours from there. Whether a
 * fade is under way, and which way it goes, is read from the animation itself and not stored. The
 * settings are read at construction and again at each change of the configuration.
 */
#include "app/window/NotificationWidget.h"

#include "app/ApplicationSettings.h"
#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

namespace {

constexpr int Transparent = 0;
constexpr int Opaque = 255;
/// The alpha of the background when the widget is opaque.
constexpr int BackgroundAlpha = 200;

constexpr int TextMargin = 5;
constexpr qreal HalfPixel = 0.5;
constexpr qreal BackgroundRadius = 4.0;
constexpr qreal OutlineRadius = 3.5;
constexpr qreal OutlineWidth = 1.1;

} // namespace

NotificationWidget::NotificationWidget(QWidget* parent)
    : QLabel(parent), Counter("NotificationWidget"), animation_(new QPropertyAnimation(this, "opacity", this))
{
    Debug::entry();
    // What lies underneath shows through the background, so Qt must not assume that this widget
    // covers its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setMargin(TextMargin);
    // The roles must be set by now, because this changes the alpha of just those two palette
    // colours. The opacity starts at 0.
    _applyOpacity();

    // Otherwise it would appear with its parent.
    QLabel::hide();

    // The animation gets its range before the settings are applied, since they may stop it and set
    // the opacity.
    _setUpAnimation();
    onConfigurationChanged(this, &NotificationWidget::_updateConfiguration);
    _updateConfiguration();
}

NotificationWidget::~NotificationWidget()
{
    // A fade in progress reports its end when its target goes, and by then this is only a QWidget.
    animation_->disconnect(this);
}

void NotificationWidget::setText(const QString& text)
{
    if (!enabled_)
        return;

    Debug::line(1, "NotificationWidget::setText - \"", text, '"');
    if (text.isEmpty()) {
        hide();
        return;
    }

    QLabel::setText(text);
    adjustSize();
    show();
    // A delay of zero or less counts as no auto-hide. The timer is then stopped, or one left from
    // an earlier text would hide this one too early.
    if (autoHide_ && autoHideDelay_ > 0)
        autoHideTimer_.start(autoHideDelay_, this);
    else
        autoHideTimer_.stop();
}

void NotificationWidget::show()
{
    QLabel::show();
    if (!animated_)
        return;

    animation_->setDirection(QAbstractAnimation::Forward);
    // A running fade only needs its new direction: turned back at 100, it climbs from 100.
    // Starting is for a widget at rest that is not yet opaque.
    if (!_isFading() && opacity_ != Opaque)
        animation_->start();
}

void NotificationWidget::hide()
{
    // isHidden() tells whether the widget itself was hidden, so this also works while the parent
    // is not on the screen.
    if (isHidden())
        return;

    if (!animated_) {
        QLabel::hide();
        return;
    }

    // Started from rest, a backward animation begins at its end value, so the fade runs from 255
    // down to 0. The widget stays shown until then.
    animation_->setDirection(QAbstractAnimation::Backward);
    if (!_isFading())
        animation_->start();
}

void NotificationWidget::setOpacity(int opacity)
{
    // The animation delivers fractions that are cut to integers, so 100.2 and 100.9 both give 100
    // and the palette is not set twice.
    if (opacity == opacity_)
        return;

    opacity_ = opacity;
    _applyOpacity();
    // A fade-in passes through 0 as well and must not hide the widget, hence the test of the
    // direction.
    if (opacity_ == Transparent && _isFadingOut())
        QLabel::hide();
}

void NotificationWidget::paintEvent(QPaintEvent* event)
{
    if (!enabled_ || text().isEmpty())
        return;

    // The panel goes below the text. Its painter is gone when this returns, as QLabel opens its
    // own and a widget takes only one at a time.
    _paintPanel(event->region());
    QLabel::paintEvent(event);
}

void NotificationWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != autoHideTimer_.timerId()) {
        QLabel::timerEvent(event);
        return;
    }

    // A QBasicTimer keeps firing until it is stopped.
    autoHideTimer_.stop();
    hide();
}

void NotificationWidget::_setUpAnimation()
{
    animation_->setStartValue(Transparent);
    animation_->setEndValue(Opaque);

    // A fade-in that turns back before its first frame never changes the opacity.
    connect(animation_, &QAbstractAnimation::finished, this, [this] {
        if (animation_->direction() == QAbstractAnimation::Backward)
            QLabel::hide();
    });
}

void NotificationWidget::_updateConfiguration()
{
    Debug::entry();
    const Options& options = XmlOptions::get();
    enabled_ = options.get<bool>(Setting::SHOW_NOTIFICATIONS);
    autoHide_ = options.get<bool>(Setting::AUTO_HIDE_NOTIFICATIONS);
    autoHideDelay_ = options.get<int>(Setting::AUTO_HIDE_DELAY);
    animated_ = options.get<bool>(Setting::ANIMATE_NOTIFICATIONS);
    // Qt rejects negative durations, so -50 in the settings counts as 0.
    animation_->setDuration(std::max(0, options.get<int>(Setting::ANIMATION_DURATION)));

    // A fade-out must be dealt with before the stop below: stopped midway, an animation does not
    // report its end, and the widget would stay. When notifications are switched off, the repaint
    // blanks the widget at once, even if hide() still fades.
    if (!enabled_ || _isFadingOut()) {
        hide();
        update();
    }
    if (!animated_) {
        animation_->stop();
        // Without animation nothing else would raise the opacity, and show() would bring up an
        // invisible text.
        setOpacity(Opaque);
    }
}

void NotificationWidget::_applyOpacity()
{
    QPalette colors = palette();
    for (const auto role : {foregroundRole(), backgroundRole()}) {
        QColor color = colors.color(role);
        color.setAlpha(opacity_);
        colors.setColor(role, color);
    }
    setPalette(colors);
    update();
}

bool NotificationWidget::_isFading() const
{
    return animation_->state() == QAbstractAnimation::Running;
}

bool NotificationWidget::_isFadingOut() const
{
    return _isFading() && animation_->direction() == QAbstractAnimation::Backward;
}

void NotificationWidget::_paintPanel(const QRegion& region)
{
    QPainter painter(this);
    painter.setClipRegion(region);
    painter.setRenderHint(QPainter::Antialiasing);

    // Half a pixel inwards, the outline's centre runs through the middle of the border pixels: a
    // 100 by 40 widget gives a 99 by 39 panel.
    const QRectF panel = QRectF(rect()).adjusted(HalfPixel, HalfPixel, -HalfPixel, -HalfPixel);
    const QColor outline = palette().color(backgroundRole());
    QColor background = outline;
    // The background fades in proportion to the outline: alpha 255 gives 200, and 128 gives 200 *
    // 128 / 255 = 100. Multiplying first keeps the integer division from losing the ratio.
    background.setAlpha(BackgroundAlpha * outline.alpha() / Opaque);

    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(panel, BackgroundRadius, BackgroundRadius);

    painter.setPen(QPen(outline, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(panel, OutlineRadius, OutlineRadius);
}
