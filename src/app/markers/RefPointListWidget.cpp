// The marker list's widgets and actions. Its sets, markers and selection are in RefPointListWidgetMarkers.cpp.

#include "app/markers/RefPointListWidget.h"

#include "app/ApplicationSettings.h"
#include "app/dialogs/PrintListDialog.h"
#include "app/dialogs/RefPointFormatDialog.h"
#include "app/markers/RefPointModel.h"
#include "digitizer/data/DefaultErrors.h"
#include "digitizer/view/DataSetWidget.h"
#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"
#include "widgets/icons/IconSize.h"
#include "widgets/views/BaseContextMenu.h"
#include "widgets/views/TreeView.h"
#include "widgets/window/CustomToolBar.h"
#include "widgets/window/CustomToolButton.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>

#include <algorithm>

namespace {

/// Columns are fitted after every edit, so they are fitted to this many rows around the visible ones only.
constexpr int MeasuredRows = 50;

} // namespace

// The order of the steps matters: the table comes first because the view gets its selection model
// there, the actions next because the tool bar and updateActions() use them, and the configuration
// last because it refreshes the table and the state of the actions. collection_ is still empty
// here, so index 0 names no set yet and points() gives an empty list.
RefPointListWidget::RefPointListWidget(QWidget* parent)
    : QWidget(parent),
      dataSetWidget_(new DataSetWidget(this)),
      view_(new TreeView(this)),
      model_(new RefPointModel(this))
{
    Debug::entry();
    connect(dataSetWidget_, &DataSetWidget::dataSetAdded, this, &RefPointListWidget::_addDataSet);
    connect(dataSetWidget_, &DataSetWidget::dataSetRemoved, this, &RefPointListWidget::_removeDataSet);
    connect(dataSetWidget_, &DataSetWidget::dataSetSelected, this, &RefPointListWidget::_selectDataSet);

    _setUpTable();
    _installActions();
    _buildLayout();
    updateActions();

    onConfigurationChanged(this, &RefPointListWidget::_updateConfiguration);
    connect(this, &RefPointListWidget::refPointFormatChanged, this, &RefPointListWidget::_updateConfiguration);
    _updateConfiguration();
}

void RefPointListWidget::_setUpTable()
{
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    // setModel() gives the view its selection model, so the connection to selectionModel() below
    // has to come later. Another call of setModel() would leave that connection on the old
    // selection model.
    view_->setModel(model_);
    // The user can select one block of rows. Code that reads the selection must still cope with
    // several blocks, since _updateModel() restores it by id and sorting can pull the selected
    // markers apart.
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A row number serves directly as an index into the current set, so the order may change in
    // the set alone, not in the view.
    view_->setSortingEnabled(false);
    view_->setUniformRowHeights(true);
    view_->header()->setResizeContentsPrecision(MeasuredRows);
    view_->setOptionName("REFPOINT_LIST");

    connect(view_, &QWidget::customContextMenuRequested, this, &RefPointListWidget::_updateContextMenu);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        updateActions();
        emit selectionChanged();
    });
}

void RefPointListWidget::_installActions()
{
    using List = RefPointListWidget;
    // QWidget::addAction() makes this widget the owner of the action, so the tool bar and the
    // short-lived context menu can share it without deleting it.
    const auto make = [this](const QString& icon, const QString& text, auto slot) {
        return addAction(IconEngine::get(icon), text, this, slot);
    };
    // The lambdas keep a pointer to the signal and look up the selection or the current marker
    // when the action is triggered. The list stays unchanged until a receiver of the signal calls
    // one of its operations.
    const auto onSelection = [this](SelectionSignal signal) { return [this, signal] { _reportSelection(signal); }; };
    const auto onCurrent = [this](MarkerSignal signal) { return [this, signal] { _reportCurrentMarker(signal); }; };

    moveUpAction_ = make(IconNames::ArrowUp, tr("Move Selection Up"), onSelection(&List::selectionMovedUp));
    moveDownAction_ = make(IconNames::ArrowDown, tr("Move Selection Down"), onSelection(&List::selectionMovedDown));
    // Sorting is carried out at once by _sort(), whereas removing and moving are requested by a
    // signal.
    sortAction_ = make(IconNames::ViewSortAscending, tr("Sort Markers"), &List::_sort);
    removeAction_ = make(IconNames::ListRemove, tr("Remove Selection"), onSelection(&List::selectionRemoved));
    printAction_ = make(IconNames::DocumentPrint, tr("Print Markers"), [this] { _print(dataSetIndex_); });
    printAllAction_ =
        make(IconNames::DocumentPrint, tr("Print All Markers"), [this] { _print(PrintListDialog::AllSets); });

    editErrorsAction_ = make(IconNames::DocumentEdit, tr("Edit Marker Errors"), onCurrent(&List::errorsEdited));
    addDefaultErrorsAction_ = make(IconNames::DocumentEdit, tr("Add Default Statistical Errors to Marker"),
                                   onCurrent(&List::defaultErrorsAdded));
    addDefaultErrorsSystAction_ = make(IconNames::DocumentEdit, tr("Add Default Systematic Errors to Marker"),
                                       onCurrent(&List::defaultErrorsSystAdded));

    configureFormatAction_ =
        addAction(tr("Configure Marker Format for Printing..."), this, &List::_configureRefPointFormat);
    regularizeAction_ = addAction(tr("Regularize"));
    regularizeAction_->setToolTip(
        tr("Replace existing markers with a set of markers that are evenly spaced along x axis"));

    drawMarkersAction_ = _addDrawAction(tr("Draw Marker Symbols"), RefPoint::Container::DrawMarkers);
    drawLinesAction_ = _addDrawAction(tr("Draw Lines Between Markers"), RefPoint::Container::DrawLines);
}

QAction* RefPointListWidget::_addDrawAction(const QString& text, RefPoint::Container::DrawFlag flag)
{
    QAction* action = addAction(text);
    action->setCheckable(true);
    // toggled() comes not just from a click but also when _updateDrawActions() sets the check
    // mark, so the slot has to recognise a flag that already has the wanted state.
    connect(action, &QAction::toggled, this, [this, flag](bool on) { _toggleDrawFlag(flag, on); });
    return action;
}

void RefPointListWidget::_buildLayout()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(view_, 1);
    row->addWidget(_makeToolBar());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(dataSetWidget_);
    layout->addLayout(row);
}

QWidget* RefPointListWidget::_makeToolBar()
{
    auto* toolBar = new CustomToolBar(tr("Reference Points"), this, Setting::REFPOINT_TOOLBAR);
    toolBar->setMovable(false);
    toolBar->setTransparent(true);
    toolBar->setOrientation(Qt::Vertical);
    toolBar->setIconSize(IconSize(IconSize::Small));
    toolBar->addActions({removeAction_, moveUpAction_, moveDownAction_, sortAction_, printAction_});

    auto* menu = new QMenu(this);
    // A QMenu does not show the tool tips of its actions by default, and "Regularize" has its
    // explanation there.
    menu->setToolTipsVisible(true);
    menu->addActions({configureFormatAction_, regularizeAction_});
    menu->addSeparator();
    menu->addActions({drawMarkersAction_, drawLinesAction_});

    auto* button = new CustomToolButton(toolBar);
    button->setIcon(IconEngine::get(IconNames::Configure));
    button->setText(tr("Tools"));
    button->setPopupMode(QToolButton::InstantPopup);
    // setMenu() does not take ownership of the menu, which is why it was given this widget as its
    // parent.
    button->setMenu(menu);
    toolBar->addWidget(button);
    return toolBar;
}

void RefPointListWidget::_updateConfiguration()
{
    Debug::entry();
    const Options& options = XmlOptions::get();
    // The markers stay as they are, but new formats change the width of their texts.
    // _updateModel() fits the columns again and restores the selection, whose ids are read here
    // before the formats change.
    _updateModel(_selectedIds(), [&] {
        model_->setGlobalFormat(options.text(Setting::GLOBAL_FORMAT));
        model_->setLocalFormat(options.text(Setting::LOCAL_FORMAT));
        model_->setErrorFormat(options.text(Setting::ERROR_FORMAT));
    });
}

void RefPointListWidget::updateActions()
{
    // The rows are in ascending order, so first() and last() are the ends of the selection. With
    // rows 3 and 4 of 5 selected, moving up is enabled because 3 > 0, and moving down is not
    // because 4 < 4 fails.
    const QList<int> rows = _selectedRows();
    const int rowCount = model_->rowCount();
    removeAction_->setEnabled(!rows.isEmpty());
    moveUpAction_->setEnabled(!rows.isEmpty() && rows.first() > 0);
    moveDownAction_->setEnabled(!rows.isEmpty() && rows.last() < rowCount - 1);

    const bool severalSets = collection_.size() > 1;
    printAction_->setEnabled(rowCount > 0);
    printAction_->setText(severalSets ? tr("Print Active Marker Set") : tr("Print Markers"));
    printAllAction_->setVisible(severalSets);
    // One set with markers is enough. Without any set all_of() is true, which disables the action.
    // The const view keeps the iteration from detaching the shared list.
    printAllAction_->setEnabled(!std::ranges::all_of(std::as_const(collection_), &RefPoint::List::isEmpty));

    _updateDrawActions();
}

void RefPointListWidget::_updateDrawActions()
{
    const RefPoint::List set = points();
    // If this changes the check mark, toggled() calls _toggleDrawFlag(), which finds the flag
    // already as wanted and returns. That holds because the marks are taken from the stored set;
    // they must not be set before the set itself is changed.
    drawMarkersAction_->setChecked(set.drawMarkers());
    drawLinesAction_->setChecked(set.drawLines());

    // The last way in which a set is drawn cannot be switched off.
    drawMarkersAction_->setEnabled(set.drawLines());
    drawLinesAction_->setEnabled(set.drawMarkers());
}

void RefPointListWidget::_toggleDrawFlag(RefPoint::Container::DrawFlag flag, bool on)
{
    using enum RefPoint::Container::DrawFlag;
    // points() copes with an index that names no set, but the write access further down does not,
    // hence the test of the index. The comparison ends the calls that come from
    // _updateDrawActions().
    RefPoint::Container::DrawFlags flags = points().drawFlags();
    if (!hasDataSet(dataSetIndex_) || flags.testFlag(flag) == on)
        return;

    Debug::entry();
    flags.setFlag(flag, on);
    // At least one flag stays set. Switching off DrawLines when it is the only one gives
    // DrawMarkers; when both are set, the other one is set already and nothing more changes.
    if (!on)
        flags.setFlag(flag == DrawMarkers ? DrawLines : DrawMarkers);
    collection_[dataSetIndex_].setDrawFlags(flags);
    _updateDrawActions();
    emit modified();
}

void RefPointListWidget::_updateContextMenu(const QPoint& position)
{
    Debug::entry();
    const std::optional<RefPoint> marker = _currentMarker();
    // updateActions() leaves these three actions alone, so their state is worked out each time the
    // menu opens. They concern the marker of the current row, while the actions for removing and
    // moving concern the whole selection.
    editErrorsAction_->setEnabled(marker.has_value());
    addDefaultErrorsAction_->setEnabled(marker && DefaultErrors(DefaultErrors::Statistical).canAddTo(*marker));
    addDefaultErrorsSystAction_->setEnabled(marker && DefaultErrors(DefaultErrors::Systematic).canAddTo(*marker));

    BaseContextMenu menu(view_);
    menu.setHideDisabledActions(true);
    for (QAction* action : {removeAction_, moveUpAction_, moveDownAction_, sortAction_})
        menu.addAction(action);
    menu.addSeparator();
    for (QAction* action : {editErrorsAction_, addDefaultErrorsAction_, addDefaultErrorsSystAction_})
        menu.addAction(action);
    // For a scroll area such as this view, the position of the request is relative to the viewport
    // and not to the widget, so it must be mapped from there.
    menu.exec(view_->viewport()->mapToGlobal(position));
}

void RefPointListWidget::_reportCurrentMarker(MarkerSignal signal)
{
    // The optional holds a copy of the marker, so a receiver may change the list while it still
    // uses the reference it was given.
    if (const std::optional<RefPoint> marker = _currentMarker())
        emit(this->*signal)(*marker);
}

void RefPointListWidget::_reportSelection(SelectionSignal signal)
{
    if (hasSelection())
        emit(this->*signal)(selection());
}

void RefPointListWidget::_print(int preselectedSet)
{
    Debug::entry();
    PrintListDialog dialog(this);
    dialog.setCollection(collection_, preselectedSet);
    // The format can be changed while this dialog is open. Qt calls slots in the order of their
    // connection, so refPointFormatChanged() reaches _updateConfiguration(), connected in the
    // constructor, before it reaches updateText(). The connections to the dialog end when it is
    // destroyed.
    connect(dialog.configurationButton(), &QToolButton::clicked, this, &RefPointListWidget::_configureRefPointFormat);
    connect(this, &RefPointListWidget::refPointFormatChanged, &dialog, &PrintListDialog::updateText);
    dialog.exec();
}

void RefPointListWidget::_configureRefPointFormat()
{
    Debug::entry();
    RefPointFormatDialog dialog(this);
    // Slots that the dialog's constructor has connected to these buttons run before this signal,
    // as they were connected earlier.
    for (QPushButton* button : {dialog.applyButton(), dialog.okButton()})
        connect(button, &QPushButton::clicked, this, &RefPointListWidget::refPointFormatChanged);
    dialog.centerOnWidget(QApplication::activeWindow()).exec();
}
