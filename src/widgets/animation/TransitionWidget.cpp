#include "widgets/animation/TransitionWidget.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"

#include <QMouseEvent>
#include <QPainter>

TransitionWidget::TransitionWidget(QWidget* parent) : QWidget(parent), Counter("TransitionWidget")
{
    Debug::entry();
    connect(&timeLine_, &QTimeLine::frameChanged, this, qOverload<>(&QWidget::update));
    onConfigurationChanged(this, &TransitionWidget::_updateConfiguration);
    _updateConfiguration();
}

TransitionWidget::~TransitionWidget()
{
    Debug::entry();
}

TransitionWidget* TransitionWidget::createOverlay(QWidget* widget)
{
    auto* overlay = new TransitionWidget(widget);
    overlay->setFlag(FromWindow, false);
    overlay->hide();
    connect(&overlay->timeLine(), &QTimeLine::finished, overlay, &QWidget::hide);
    return overlay;
}

void TransitionWidget::initialize(QWidget* widget, QRect rect)
{
    if (!widget)
        widget = parentWidget();
    if (rect.isNull())
        rect = widget->rect();
    setGeometry(rect);

    if (flags_.testFlag(FromWindow)) {
        rect.translate(widget->mapTo(widget->window(), QPoint()));
        widget = widget->window();
    }
    picture_ = widget->grab(rect);

    if (flags_.testFlag(ShowWidget))
        show();
}

void TransitionWidget::start()
{
    if (!isFading())
        timeLine_.start();
}

void TransitionWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (isFading())
        painter.setOpacity(1 - timeLine_.progress());
    painter.drawPixmap(QPoint(), picture_);
}

void TransitionWidget::mousePressEvent(QMouseEvent* event)
{
    hide();
    // The click was meant for the widget underneath.
    event->ignore();
}

void TransitionWidget::_updateConfiguration()
{
    Debug::entry();
    if (followsSettings_)
        enabled_ = XmlOptions::get().get<bool>(Setting::SMOOTH_TRANSITION_ENABLED);
    timeLine_.readSettings(Setting::SMOOTH_TRANSITION_DURATION);
}
