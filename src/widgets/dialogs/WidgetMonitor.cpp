#include "widgets/dialogs/WidgetMonitor.h"

#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/dialogs/QtUtil.h"

#include <QScreen>
#include <QTimerEvent>
#include <QWidget>

#include <utility>

namespace {

constexpr int SaveDelayMs = 200;

constexpr QLatin1StringView WidthSuffix{"_WIDTH"};
constexpr QLatin1StringView HeightSuffix{"_HEIGHT"};
constexpr QLatin1StringView XSuffix{"_X"};
constexpr QLatin1StringView YSuffix{"_Y"};

} // namespace

WidgetMonitor::WidgetMonitor(QWidget* widget) : QObject(widget), Counter("WidgetMonitor"), widget_(widget)
{
    widget->installEventFilter(this);
}

QSize WidgetMonitor::sizeHint() const
{
    if (!_hasOptionName() || !mode_.testFlag(Size))
        return {};

    const Options& options = XmlOptions::get();
    const QString widthName = optionName_ + WidthSuffix;
    const QString heightName = optionName_ + HeightSuffix;
    if (!options.contains(widthName) || !options.contains(heightName))
        return {};

    const QSize size(options.get<int>(widthName), options.get<int>(heightName));
    Debug::line(1, "WidgetMonitor::sizeHint - (", size.width(), ",", size.height(), ")");
    return size;
}

bool WidgetMonitor::restoreSize()
{
    const QSize size = sizeHint();
    if (size.isEmpty())
        return false;
    _place([&] { widget_->resize(size.boundedTo(widget_->screen()->availableSize())); });
    frameUnchecked_ = true;
    return true;
}

template <typename Change>
void WidgetMonitor::_place(Change change)
{
    const QSize before = widget_->size();
    placing_ = true;
    change();
    placing_ = false;
    if (widget_->size() != before)
        placedSize_ = widget_->size();
}

bool WidgetMonitor::_isPlacement() const
{
    // A resize of a hidden widget reaches the filter only when the widget is shown.
    return placing_ || widget_->size() == placedSize_;
}

bool WidgetMonitor::eventFilter(QObject* object, QEvent* event)
{
    if (object != widget_ || !_hasOptionName())
        return false;

    const QEvent::Type type = event->type();
    if (type == QEvent::Resize && mode_ == Size && _isPlacement())
        saveTimer_.stop();
    else if ((type == QEvent::Resize && mode_.testFlag(Size)) || (type == QEvent::Move && mode_.testFlag(Position)))
        saveTimer_.start(SaveDelayMs, this);
    else if (widget_->windowState() == Qt::WindowNoState)
        _followOpening(*event);
    return false;
}

void WidgetMonitor::_followOpening(const QEvent& event)
{
    // Qt has just sized the window from its hint, which it cuts to two thirds of the screen.
    if (event.type() == QEvent::Show && !event.spontaneous() && !widget_->testAttribute(Qt::WA_Resized))
        restoreSize();

    // The frame's size is known only once the window manager has taken the window over.
    if (event.type() == QEvent::WindowActivate && std::exchange(frameUnchecked_, false))
        _place([this] { QtUtil::fitOnScreen(widget_); });
}

void WidgetMonitor::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != saveTimer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }

    saveTimer_.stop();
    if (!_hasOptionName())
        return;
    if (mode_.testFlag(Size) && !_isPlacement()) {
        _saveWindowSize();
        placedSize_ = QSize();
    }
    if (mode_.testFlag(Position))
        _saveWindowPosition();
}

void WidgetMonitor::_saveWindowSize() const
{
    Debug::line(1, "WidgetMonitor::_saveWindowSize - (", widget_->width(), ",", widget_->height(), ")");
    XmlOptions::get().set(optionName_ + WidthSuffix, widget_->width());
    XmlOptions::get().set(optionName_ + HeightSuffix, widget_->height());
}

void WidgetMonitor::_saveWindowPosition() const
{
    Debug::line(1, "WidgetMonitor::_saveWindowPosition - (", widget_->x(), ",", widget_->y(), ")");
    XmlOptions::get().set(optionName_ + XSuffix, widget_->x());
    XmlOptions::get().set(optionName_ + YSuffix, widget_->y());
}
