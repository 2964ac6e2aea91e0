/*
 * Shows the positions of a marker and has an ErrorWidget for each of four kinds of error.
 * setRefPoint() keeps a copy of the marker and fills the widgets; refPoint() writes their contents
 * into a further copy, so the kept one stays as it was. Both go through editors_, which
 * _buildGroup() fills during construction.
 */
#include "app/dialogs/RefPointErrorDialog.h"

#include "app/dialogs/ErrorWidget.h"
#include "digitizer/data/DigitizerSettings.h"
#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/dialogs/GridLayout.h"
#include "widgets/editors/LineEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

constexpr int Spacing = 5;

/// A grid whose first column holds captions.
GridLayout* makeGrid(int columns, int margin)
{
    // The grid has no parent yet. It gets its owner when the caller adds it to a layout or sets it
    // on a group.
    auto* grid = new GridLayout;
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setSpacing(Spacing);
    grid->setMaxCount(columns);
    grid->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    return grid;
}

} // namespace

RefPointErrorDialog::RefPointErrorDialog(QWidget* parent)
    : CustomDialog(parent, OkButton | CancelButton | Separator),
      globalLabel_(new QLabel(this)),
      localLabel_(new QLabel(this))
{
    Debug::entry();
    setWindowTitle(tr("Edit Marker Errors - Dravinote"));
    setOptionName("REFPOINT_ERROR_DIALOG");

    _buildPositions();
    _buildGroup(tr("Statistical errors"), RefPoint::ErrorKind::X, RefPoint::ErrorKind::Y);
    _buildGroup(tr("Systematic errors"), RefPoint::ErrorKind::SystX, RefPoint::ErrorKind::SystY);
}

void RefPointErrorDialog::setRefPoint(const RefPoint& marker)
{
    // The whole marker is kept, because the widgets hold only its errors and refPoint() has to
    // return the other fields too.
    marker_ = marker;
    globalLabel_->setText(marker.global().toString(XmlOptions::get().text(Setting::GLOBAL_FORMAT)));
    localLabel_->setText(marker.local().toString(XmlOptions::get().text(Setting::LOCAL_FORMAT)));
    for (const auto& [kind, editor] : editors_)
        editor->set(marker.error(kind));
}

RefPoint RefPointErrorDialog::refPoint() const
{
    RefPoint marker = marker_;
    // error() gives a reference into the copy, so get() changes the marker that is returned.
    for (const auto& [kind, editor] : editors_)
        editor->get(marker.error(kind));
    return marker;
}

void RefPointErrorDialog::_buildPositions()
{
    GridLayout* grid = makeGrid(2, 0);
    grid->setColumnStretch(1, 1);
    mainLayout()->addLayout(grid);
    for (const auto& [caption, label] :
         {std::pair(tr("Global coordinates:"), globalLabel_), std::pair(tr("Local coordinates:"), localLabel_)}) {
        // The text depends on the format settings. As plain text, a "<" in it is not taken for
        // markup.
        label->setTextFormat(Qt::PlainText);
        grid->addWidget(new QLabel(caption, this));
        grid->addWidget(label);
    }

    auto* line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    mainLayout()->addWidget(line);
}

void RefPointErrorDialog::_buildGroup(const QString& title, RefPoint::ErrorKind horizontal,
                                      RefPoint::ErrorKind vertical)
{
    // A row holds the caption, the mode, the plus and minus fields and the check box.
    constexpr int Columns = 5;

    auto* group = new QGroupBox(title, this);
    GridLayout* grid = makeGrid(Columns, Spacing);
    group->setLayout(grid);
    mainLayout()->addWidget(group);

    for (const auto& [caption, kind] :
         {std::pair(tr("Horizontal:"), horizontal), std::pair(tr("Vertical:"), vertical)}) {
        auto* label = new QLabel(caption, group);
        // The map entry is how setRefPoint() and refPoint() find the editor. Its parts go into the
        // grid one by one, so that they line up in both rows.
        auto* editor = editors_[kind] = new ErrorWidget(group);
        grid->addWidget(label);
        grid->addWidget(editor->modeComboBox());
        grid->addWidget(editor->plusEditor());
        grid->addWidget(editor->minusEditor());
        grid->addWidget(editor->fractionalCheckBox());

        // The display does not draw the systematic x error, so it is shown but not offered.
        const bool offered = kind != RefPoint::ErrorKind::SystX;
        label->setEnabled(offered);
        // A disabled editor stays in editors_, so it is still filled and read like the others.
        editor->setEnabled(offered);
    }
}
