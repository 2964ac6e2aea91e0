/*
 * Shows a list of titles beside a read-only viewer and keeps the two in step through the list's
 * selection model. setItems() fills the model and makes a row current if none is, which reaches
 * _display() by the signal currentChanged and puts the HTML of that page into the viewer. Clicks
 * on links are caught by an event filter, apart from that path.
 */
#include "widgets/help/HelpDialog.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "text-editor/AnimatedTextEditor.h"
#include "widgets/help/HelpManager.h"
#include "widgets/views/AnimatedTreeView.h"
#include "widgets/views/TextEditionDelegate.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QShortcut>
#include <QUrl>

namespace Base {

namespace {

constexpr int ButtonMargin = 5;
constexpr int PaneSpacing = 2;
constexpr int ListWidth = 150;

} // namespace

HelpDialog::HelpDialog(HelpManager* manager, QWidget* parent)
    : CustomDialog(parent, OkButton), manager_(manager), model_(new HelpModel(this))
{
    Debug::entry();
    layout()->setContentsMargins({});
    layout()->setSpacing(0);
    buttonLayout()->setContentsMargins(ButtonMargin, ButtonMargin, ButtonMargin, ButtonMargin);
    setAttribute(Qt::WA_DeleteOnClose);
    setOptionName("HELP_DIALOG");

    auto* panes = new QHBoxLayout;
    mainLayout()->addLayout(panes);
    panes->setSpacing(PaneSpacing);
    panes->addWidget(_buildList());
    panes->addWidget(_buildViewer());

    // This has to follow _buildList(): setModel() gives the view a new selection model, and a
    // connection to an earlier one would never call _display().
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &HelpDialog::_display);
    connect(new QShortcut(QKeySequence::Quit, this), &QShortcut::activated, this, &QWidget::close);
    onConfigurationChanged(this, &HelpDialog::_updateConfiguration);
    // The first call is made by hand, so that the font is right before any change of the
    // configuration. It needs the viewer that _buildViewer() has made.
    _updateConfiguration();
}

HelpManager* HelpDialog::manager() const
{
    return manager_;
}

void HelpDialog::setItems(const HelpItem::List& items)
{
    Debug::entry();
    model_->set(items);
    // A page that is still current after the change stays on show. Otherwise making the first row
    // current also displays it, so no call of _display() is needed here.
    if (!list_->currentIndex().isValid()) {
        list_->selectionModel()->setCurrentIndex(model_->index(0, 0),
                                                 QItemSelectionModel::SelectCurrent | QItemSelectionModel::Rows);
    }
}

bool HelpDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == viewer_->viewport()) {
        const auto* release = static_cast<QMouseEvent*>(event);
        const QString address = viewer_->anchorAt(release->position().toPoint());
        // A drag that ends on a link selects its text.
        if (release->button() == Qt::LeftButton && !address.isEmpty() && !viewer_->textCursor().hasSelection())
            QDesktopServices::openUrl(QUrl(address));
    }
    // The release goes on to the base class even when a link was opened, so the viewer can finish
    // its own handling of the mouse.
    return CustomDialog::eventFilter(watched, event);
}

QWidget* HelpDialog::_buildList()
{
    list_ = new AnimatedTreeView(this);
    list_->setMaximumWidth(ListWidth);
    list_->setModel(model_);
    list_->setItemDelegate(new TextEditionDelegate(this));
    list_->setSortingEnabled(false);
    list_->setHeaderHidden(true);
    return list_;
}

QWidget* HelpDialog::_buildViewer()
{
    auto* container = new QWidget(this);
    viewer_ = new AnimatedTextEditor(container);
    viewer_->setReadOnly(true);
    viewer_->setWrapFromOptions(false);
    viewer_->wrapModeAction().setChecked(true);
    // The viewport, not the editor around it, receives the mouse events, and anchorAt() expects
    // positions in its coordinates.
    viewer_->viewport()->installEventFilter(this);

    auto* column = new QVBoxLayout(container);
    column->setContentsMargins({});
    column->addWidget(viewer_);
    return container;
}

void HelpDialog::_display(const QModelIndex& current)
{
    Debug::trace("HelpDialog::_Display.\n");
    viewer_->setHtml(model_->get(current).text());
}

void HelpDialog::_updateConfiguration()
{
    Debug::entry();
    viewer_->setFont(QApplication::font());
}

} // namespace Base
