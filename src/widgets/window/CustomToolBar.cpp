#include "widgets/window/CustomToolBar.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "widgets/window/BaseMainWindow.h"
#include "widgets/window/ToolButtonSettings.h"

#include <QAction>

namespace {

const char* areaName(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::NoToolBarArea:
        return "None";
    case Qt::LeftToolBarArea:
        return "Left";
    case Qt::RightToolBarArea:
        return "Right";
    case Qt::TopToolBarArea:
        return "Top";
    case Qt::BottomToolBarArea:
        return "Bottom";
    default:
        return "";
    }
}

} // namespace

CustomToolBar::CustomToolBar(const QString& title, QWidget* parent, const QString& optionName)
    : QToolBar(title, parent), Counter("CustomToolBar"), optionName_(optionName)
{
    Debug::entry();
    setObjectName(optionName);
    _installActions();
    onConfigurationChanged(this, &CustomToolBar::_updateConfiguration);
    _updateConfiguration();
}

CustomToolBar::~CustomToolBar()
{
    Debug::trace("~CustomToolBar::CustomToolBar.\n");
}

void CustomToolBar::setMovable(bool movable)
{
    lockFromOptions_ = false;
    QToolBar::setMovable(movable);
}

void CustomToolBar::setIconSize(const QSize& size)
{
    iconSizeFromOptions_ = false;
    QToolBar::setIconSize(size);
}

void CustomToolBar::paintEvent(QPaintEvent* event)
{
    if (!transparent_)
        QToolBar::paintEvent(event);
}

void CustomToolBar::moveEvent(QMoveEvent* event)
{
    if (isFloating() || optionName_.isEmpty())
        QToolBar::moveEvent(event);
    else
        _storeArea();
}

void CustomToolBar::showEvent(QShowEvent* event)
{
    Debug::line(1, "CustomToolBar::showEvent - name: ", optionName_);
    if (!isHidden())
        visibilityAction_->setChecked(true);
    QToolBar::showEvent(event);
}

void CustomToolBar::hideEvent(QHideEvent* event)
{
    Debug::line(1, "CustomToolBar::hideEvent - name: ", optionName_);
    if (isHidden())
        visibilityAction_->setChecked(false);
    QToolBar::hideEvent(event);
}

void CustomToolBar::_toggleVisibility(bool state)
{
    Debug::line(1, "CustomToolBar::_toggleVisibility - name: ", optionName_, " state: ", state);
    if (!optionName_.isEmpty()) {
        XmlOptions::get().set(optionName_, state);
        _storeArea();
    }
    setVisible(state);
}

void CustomToolBar::_installActions()
{
    Debug::entry();
    visibilityAction_ = new QAction("&" + windowTitle(), this);
    visibilityAction_->setCheckable(true);
    if (!optionName_.isEmpty() && !XmlOptions::get().contains(optionName_)) {
        XmlOptions::get().set(optionName_, true);
        visibilityAction_->setChecked(true);
    }
    connect(visibilityAction_, &QAction::toggled, this, &CustomToolBar::_toggleVisibility);
}

void CustomToolBar::_updateConfiguration()
{
    Debug::entry();
    if (iconSizeFromOptions_)
        QToolBar::setIconSize(ToolButtonSettings::iconSize(*style()));
    setToolButtonStyle(ToolButtonSettings::buttonStyle(*style()));
    if (lockFromOptions_)
        _takeLock();

    const bool isNamed = !optionName_.isEmpty();
    const bool visible = isNamed ? XmlOptions::get().get<bool>(optionName_) : isVisible();
    if (QMainWindow* mainWindow = _mainWindow(); mainWindow && isNamed)
        _place(*mainWindow, visible);
    Debug::line(1, "CustomToolBar::_updateConfiguration - optionName: ", optionName_, " visibility: ", visible);
}

void CustomToolBar::_takeLock()
{
    const auto* mainWindow = qobject_cast<BaseMainWindow*>(window());
    if (!mainWindow || !mainWindow->hasOptionName())
        return;

    const QString name = mainWindow->lockToolBarsOptionName();
    if (XmlOptions::get().contains(name))
        setMovable(!XmlOptions::get().get<bool>(name));
}

void CustomToolBar::_place(QMainWindow& mainWindow, bool visible)
{
    const Qt::ToolBarArea currentArea = mainWindow.toolBarArea(this);
    const Qt::ToolBarArea area = _storedArea();
    Debug::line(1, "CustomToolBar::_updateConfiguration - ", optionName_, " currentVisibility: ", isVisible(),
                " currentLocation: ", areaName(currentArea));
    Debug::line(1, "CustomToolBar::_updateConfiguration - ", optionName_, " visibility: ", visible,
                " location: ", areaName(area), "\n");

    if (!visible || !isVisible() || area != currentArea)
        mainWindow.addToolBar(area, this);
    setVisible(visible);

    XmlOptions::get().set(optionName_, visible);
    _storeArea();
}

QMainWindow* CustomToolBar::_mainWindow() const
{
    return qobject_cast<QMainWindow*>(parentWidget());
}

Qt::ToolBarArea CustomToolBar::_storedArea() const
{
    const Options& options = XmlOptions::get();
    const int stored = options.contains(_locationOptionName()) ? options.get<int>(_locationOptionName()) : 0;
    for (const Qt::ToolBarArea area : {Qt::LeftToolBarArea, Qt::RightToolBarArea, Qt::BottomToolBarArea}) {
        if (stored == area)
            return area;
    }
    return Qt::TopToolBarArea;
}

void CustomToolBar::_storeArea() const
{
    if (const QMainWindow* mainWindow = _mainWindow())
        XmlOptions::get().set(_locationOptionName(), mainWindow->toolBarArea(this));
}
