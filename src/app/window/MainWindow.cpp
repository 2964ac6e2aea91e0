/*
 * Builds the main window's parts and wires them together by signals. The constructor makes the
 * actions first, then the central area, the status bar and the tool bar, and connects the parts
 * only when they all stand. After that, what the user does in the display, the marker list or the
 * panel arrives as a signal at a slot of the window, and edits go through the one undo stack. The
 * list width is read from the options while building and written back after a splitter move, while
 * _updateConfiguration fetches the other settings again on demand.
 */
#include "app/window/MainWindow.h"

#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/markers/RefPointListWidget.h"
#include "app/window/Menu.h"
#include "app/window/NotificationWidget.h"
#include "app/window/ScrollArea.h"
#include "digitizer/view/DisplayWidget.h"
#include "digitizer/view/RefPointPanel.h"
#include "digitizer/view/ZoomWidget.h"
#include "foundation/ColorText.h"
#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/window/BaseStatusBar.h"
#include "widgets/window/CustomToolBar.h"
#include "widgets/window/StatusBarLabel.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTimerEvent>
#include <QUndoStack>

#include <algorithm>

namespace {

// In milliseconds, counted from the last splitter move.
constexpr int ListWidthDelay = 200;
constexpr QPoint NotificationPosition{10, 10};

// Steps in widget coordinates, where y grows downwards, so Up is {0, -1}. _movePoints turns them
// into image pixels.
constexpr std::pair<Qt::Key, QPoint> ArrowKeys[] = {
    {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}, {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}};

// The constructor installs the layout on the widget, which then owns it. The widget must not have
// a layout yet, as Qt refuses a second one.
QVBoxLayout* makeColumn(QWidget* widget, int spacing)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

/// The pane of the marker list, which asks for the width that it had last time.
class MainWindow::Widget : public QWidget, private ::Counter
{
public:
    Widget() : ::Counter("MainWindow::Counter") {}

    // Call this before the pane is laid out, as it does not announce a new hint to the layout.
    // Only the upper end is limited; zero or less passes and means that no width is known.
    void setDefaultWidth(int width) { defaultWidth_ = std::min(width, QWIDGETSIZE_MAX); }
    // A stored width of 300 gives the hint (300, 0): the splitter takes its first sizes from the
    // hints, and the height is left to the scroll area beside it.
    QSize sizeHint() const override { return defaultWidth_ < 1 ? QWidget::sizeHint() : QSize(defaultWidth_, 0); }

private:
    int defaultWidth_ = 0;
};

MainWindow::MainWindow(QWidget* parent)
    : BaseMainWindow(parent), Counter("MainWindow"), undoStack_(new QUndoStack(this))
{
    Debug::entry();
    setOptionName("WINDOW");

    // The order counts. The tool bar takes the undo and redo actions made here, and the three
    // connect steps dereference widgets that _buildCentralArea makes.
    _installActions();
    _buildCentralArea();
    _buildStatusBar();
    _buildToolBar();
    _connectDisplay();
    _connectList();
    _connectPanel();

    menu_ = new Menu(this);
    setMenuBar(menu_);
    scrollArea_->setFocus(Qt::OtherFocusReason);

    onConfigurationChanged(this, &MainWindow::_updateConfiguration);
    // Applies the settings for the first time. It needs the scroll area and the default errors
    // action, so it cannot move up before the building steps.
    _updateConfiguration();
}

// Only connections that end at this window are cut. Those between the parts, such as scroll bar to
// display, last until Qt deletes the parts.
MainWindow::~MainWindow()
{
    // The parts outlive this object's members, and still signal while the window closes.
    for (QObject* part : std::initializer_list<QObject*>{display_, list_, panel_})
        part->disconnect(this);
}

void MainWindow::_installActions()
{
    const QIcon editIcon = IconEngine::get(IconNames::DocumentEdit);
    addDefaultErrorsAction_ = addAction(editIcon, tr("Add Default Statistical Errors"), this,
                                        [this] { _addDefaultErrorsToAll(DefaultErrors::Statistical); });
    addDefaultErrorsSystAction_ = addAction(editIcon, tr("Add Default Systematic Errors"), this,
                                            [this] { _addDefaultErrorsToAll(DefaultErrors::Systematic); });

    // The stack itself keeps the text and the enabled state of both actions up to date.
    undoAction_ = undoStack_->createUndoAction(this);
    undoAction_->setIcon(IconEngine::get(IconNames::EditUndo));
    undoAction_->setShortcuts(QKeySequence::Undo);
    redoAction_ = undoStack_->createRedoAction(this);
    redoAction_->setIcon(IconEngine::get(IconNames::EditRedo));
    redoAction_->setShortcuts(QKeySequence::Redo);
    // An action's shortcut works only through a widget that has the action. With the window as
    // that widget, undo and redo do not depend on a visible menu or tool bar.
    addActions({undoAction_, redoAction_});

    for (const auto& [key, direction] : ArrowKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // The shortcut holds for the whole window, whichever child has the focus, unless that
        // child claims the key first. The direction is copied into the lambda, as it must outlive
        // the loop.
        connect(shortcut, &QShortcut::activated, this, [this, direction = direction] { _movePoints(direction); });
    }
}

void MainWindow::_buildCentralArea()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    panel_ = new RefPointPanel(central);

    QVBoxLayout* layout = makeColumn(central, 2);
    // The stretch of 1 gives spare height to the splitter, and the panel below keeps its own.
    layout->addWidget(_makeSplitter(), 1);
    layout->addWidget(panel_);

    // Needs the display and the scroll area from _makeSplitter. Qt asks the filter installed last
    // first, so the scroll area sees the display's events before the zoom widget does, and what it
    // consumes never gets there.
    display_->installEventFilter(panel_->zoomWidget());
    display_->installEventFilter(scrollArea_);
    scrollArea_->installEventFilter(display_);
}

// Also sets scrollArea_, display_, notification_, listContainer_ and list_. The splitter is
// returned without a parent; the caller's layout must take it over.
QSplitter* MainWindow::_makeSplitter()
{
    scrollArea_ = new ScrollArea;
    display_ = new DisplayWidget;
    scrollArea_->setWidget(display_);
    scrollArea_->setAlignment(Qt::AlignCenter);
    // As a child of the scroll area, not of the display, the notification stays in its corner
    // while the image scrolls.
    notification_ = new NotificationWidget(scrollArea_);
    notification_->move(NotificationPosition);

    listContainer_ = new Widget;
    list_ = new RefPointListWidget(listContainer_);
    makeColumn(listContainer_, 0)->addWidget(list_);
    if (const Options& options = XmlOptions::get(); options.contains(Setting::LIST_WIDTH))
        listContainer_->setDefaultWidth(options.get<int>(Setting::LIST_WIDTH));

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(scrollArea_);
    splitter->addWidget(listContainer_);
    splitter->setCollapsible(0, false);
    // When the window grows by 200 pixels, the image gets all 200 and the list keeps its width.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Qt sends this when a handle is moved, not when the window is resized, so only a width chosen
    // by hand is stored.
    connect(splitter, &QSplitter::splitterMoved, this, &MainWindow::_splitterMoved);
    return splitter;
}

void MainWindow::_buildStatusBar()
{
    statusBar_ = new BaseStatusBar(this);
    setStatusBar(statusBar_);

    fileLabel_ = new QLabel(statusBar_);
    // A file name may contain characters such as < or &, which automatic detection could take for
    // rich text.
    fileLabel_->setTextFormat(Qt::PlainText);
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A long path is cut off; it must not widen the window under the pointer as the read-out grows.
    fileLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar_->addPermanentWidget(fileLabel_, 1);

    // The enumerators count from 0, so StatusLabelCount is the number of labels as long as it
    // stays last.
    statusBar_->addLabels(StatusLabelCount, 0, false);
    statusBar_->addClock();
    for (const StatusLabel index : {PointerLabel, GraphLabel}) {
        StatusBarLabel* label = statusBar_->label(index);
        label->setAlignment(Qt::AlignCenter);
        // Keeps room for one line of text also while the label is empty, so the bar does not
        // change height as the read-out comes and goes.
        label->setMinimumHeight(label->fontMetrics().height());
    }
}

void MainWindow::_buildToolBar()
{
    const Application* application = Singleton::get().application<Application>();
    auto* toolBar = new CustomToolBar(tr("Main Toolbar"), this, "TOOLBAR");
    toolBar->addActions({application->openAction(), application->saveAction(), application->reloadAction()});
    toolBar->addSeparator();
    // The tool bar shows these actions but does not own them; their parent is the window.
    toolBar->addActions({undoAction_, redoAction_});
    toolBar->addSeparator();
    toolBar->addActions({application->importAction(), application->exportAction()});
}

void MainWindow::_connectDisplay()
{
    // Scrolling shifts the display under a resting pointer, without a mouse move that would tell
    // the display so.
    for (QScrollBar* bar : {scrollArea_->verticalScrollBar(), scrollArea_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, display_, &DisplayWidget::updatePosition);

    connect(display_, &DisplayWidget::pointerMoved, this, &MainWindow::_pointerMoved);
    connect(display_, &DisplayWidget::widgetEntered, this, &MainWindow::_displayWidgetEntered);
    connect(display_, &DisplayWidget::widgetLeft, this, &MainWindow::_displayWidgetLeft);
    connect(display_, &DisplayWidget::pointAdded, this, &MainWindow::_addPoint);
    connect(display_, &DisplayWidget::pointPasted, this, &MainWindow::_pastePoint);
    connect(display_, &DisplayWidget::pointDragged, this, &MainWindow::_dragPoint);
    connect(display_, &DisplayWidget::pointSelected, this, &MainWindow::_selectPoint);
    // The display's copy of the selection cannot tell points at one position apart; the list and the panel can.
    connect(display_, &DisplayWidget::selectionRemoved, this, &MainWindow::_removeSelection);
    connect(display_->removePointAction(), &QAction::triggered, this, &MainWindow::_removePoint);
    connect(display_->copyPointAction(), &QAction::triggered, this, &MainWindow::_copyPoint);

    // The marker is looked up when the action is triggered, not when it is connected, and nothing
    // happens if none is hovered then. The slot is captured by value because this helper has long
    // returned by that time.
    const auto onHoveredMarker = [this](QAction* action, auto slot) {
        connect(action, &QAction::triggered, this, [this, slot] {
            if (const std::optional<RefPoint> marker = _hoveredMarker())
                slot(*marker);
        });
    };
    onHoveredMarker(display_->editErrorsAction(), [this](const RefPoint& marker) { _editErrors(marker); });
    onHoveredMarker(display_->addDefaultErrorsAction(),
                    [this](const RefPoint& marker) { _addDefaultErrors(marker, DefaultErrors::Statistical); });
    onHoveredMarker(display_->addDefaultErrorsSystAction(),
                    [this](const RefPoint& marker) { _addDefaultErrors(marker, DefaultErrors::Systematic); });
}

void MainWindow::_connectList()
{
    using List = RefPointListWidget;
    // Slots run in the order of their connection, so the points are refreshed before the selection
    // is.
    connect(list_, &List::modified, this, &MainWindow::_updatePoints);
    connect(list_, &List::modified, this, &MainWindow::_updateSelection);
    connect(list_, &List::selectionChanged, this, &MainWindow::_updateSelection);
    // Marker commands keep their data set as an index. Once set 1 of three is gone, an old command
    // for set 2 would no longer fit, so the history goes too.
    connect(list_, &List::dataSetRemoved, undoStack_, &QUndoStack::clear);
    connect(list_, &List::selectionRemoved, this, &MainWindow::_removeMarkers);
    connect(list_, &List::selectionMovedUp, this, &MainWindow::_movePointsUp);
    connect(list_, &List::selectionMovedDown, this, &MainWindow::_movePointsDown);
    connect(list_, &List::errorsEdited, this, &MainWindow::_editErrors);
    connect(list_, &List::defaultErrorsAdded, this,
            [this](const RefPoint& marker) { _addDefaultErrors(marker, DefaultErrors::Statistical); });
    connect(list_, &List::defaultErrorsSystAdded, this,
            [this](const RefPoint& marker) { _addDefaultErrors(marker, DefaultErrors::Systematic); });
    connect(list_, &List::clipboardAvailable, display_->pastePointAction(), &QAction::setEnabled);
    connect(list_->regularizeAction(), &QAction::triggered, this, &MainWindow::_regularize);
}

void MainWindow::_connectPanel()
{
    // The place of an action in its group is the row: the third action calls the slot with 2. The
    // groups must therefore hold their actions in row order, without gaps.
    const auto onRowAction = [this](QActionGroup* group, void (MainWindow::*slot)(int)) {
        connect(group, &QActionGroup::triggered, this, [this, group, slot](QAction* action) {
            (this->*slot)(static_cast<int>(group->actions().indexOf(action)));
        });
    };
    onRowAction(panel_->editActionGroup(), &MainWindow::_editRefPoint);
    onRowAction(panel_->clearActionGroup(), &MainWindow::_clearRefPoint);

    connect(panel_, &RefPointPanel::selectionChanged, this, &MainWindow::_updateRefPointSelection);
    connect(panel_, &RefPointPanel::modified, this, &MainWindow::_updateRefPoints);
    // The zoom runs both ways: the widget passes on the user's choice, and the display reports the
    // factor that it really uses.
    connect(panel_->zoomWidget(), &ZoomWidget::modified, display_, &DisplayWidget::zoomModified);
    connect(display_, &DisplayWidget::realZoomFactorChanged, panel_->zoomWidget(), &ZoomWidget::realFactorChanged);
}

void MainWindow::_splitterMoved()
{
    // Starting a running timer begins the wait anew. Moves at 0, 50 and 120 ms thus lead to one
    // write, at about 320 ms.
    listWidthTimer_.start(ListWidthDelay, this);
}

void MainWindow::timerEvent(QTimerEvent* event)
{
    // Timers that the base classes may have started must still reach them.
    if (event->timerId() != listWidthTimer_.timerId())
        return BaseMainWindow::timerEvent(event);

    // A QBasicTimer repeats, so without this the width would be written every 200 ms.
    listWidthTimer_.stop();
    XmlOptions::get().set(Setting::LIST_WIDTH, listContainer_->width());
}

void MainWindow::_updateConfiguration()
{
    Debug::entry();
    const Options& options = XmlOptions::get();

    QPalette palette = scrollArea_->palette();
    palette.setColor(QPalette::Window, options.get<QColor>(Setting::SCROLL_AREA_COLOR));
    // Lets the style finish with the scroll area first, so that its polishing does not come after
    // the palette set here.
    scrollArea_->ensurePolished();
    QWidget* viewport = scrollArea_->viewport();
    viewport->setPalette(palette);
    viewport->setBackgroundRole(QPalette::Window);
    // Without automatic filling the viewport would not paint the Window colour around the image.
    viewport->setAutoFillBackground(true);

    // Tries the defaults on a fresh point, so the state follows from the settings and not from the
    // markers present.
    addDefaultErrorsAction_->setEnabled(DefaultErrors(DefaultErrors::Statistical).canAddTo(RefPoint()));
    // Kept as a member because _pointerMoved needs it at every move.
    localFormat_ = options.text(Setting::LOCAL_FORMAT);
}
