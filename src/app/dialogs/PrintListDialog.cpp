/*
 * Prints the chosen marker sets with MarkerTable and shows the text in a read-only editor.
 * setCollection() stores the sets, makes their check boxes, arranges the grid and then calls
 * updateText(). A toggled box or another format leads to updateText() again, which reads the
 * number formats from the options each time. With exactly one set there are no boxes, and that set
 * is printed.
 */
#include "app/dialogs/PrintListDialog.h"

#include "app/ApplicationSettings.h"
#include "app/markers/MarkerTable.h"
#include "digitizer/data/DigitizerSettings.h"
#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "text-editor/TextEditor.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include <utility>

PrintListDialog::PrintListDialog(QWidget* parent)
    : CustomDialog(parent, OkButton), grid_(new QGridLayout), editor_(new TextEditor(this))
{
    Debug::entry();
    setOptionName("PRINT_DIALOG");
    setFirstSize({640, 400});

    grid_->setContentsMargins({});
    grid_->setSpacing(2);
    mainLayout()->addLayout(grid_);

    _buildHeader();
    _buildSetPanel();
    editor_->setReadOnly(true);
    _arrange();

    connect(formatBox_, &QComboBox::currentIndexChanged, this, &PrintListDialog::updateText);
    connect(formatBox_, &QComboBox::currentIndexChanged, this, &PrintListDialog::_saveFormat);
}

void PrintListDialog::setCollection(const QList<RefPoint::List>& sets, int current)
{
    Debug::entry();
    // The list is emptied before the boxes are deleted, so it holds no dangling pointer. A deleted
    // box leaves setLayout_ by itself.
    qDeleteAll(std::exchange(setBoxes_, {}));
    sets_ = sets;

    // sets_ has to be stored by now, since _offersSets() counts it.
    for (int index = 0; _offersSets() && index < sets_.size(); ++index) {
        auto* box = new QCheckBox(tr("Set %1").arg(index + 1), setPanel_);
        // This comes before the connection. Otherwise checking a box would print while setBoxes_
        // is still shorter than sets_, and _chosenSets() would index past its end.
        box->setChecked(current < 0 || index == current);
        connect(box, &QCheckBox::toggled, this, &PrintListDialog::updateText);
        // The last item of the layout is the stretch, so count() - 1 puts the box below the
        // earlier boxes and above the stretch.
        setLayout_->insertWidget(setLayout_->count() - 1, box);
        setBoxes_ << box;
    }
    _arrange();
    updateText();
}

void PrintListDialog::updateText()
{
    Debug::entry();
    const Options& options = XmlOptions::get();
    const QList<int> chosen = _chosenSets();

    QString text;
    for (const int index : chosen) {
        // Several sets need names to keep their columns and arrays apart. With the first and third
        // set chosen, the numbers are 1 and 3, as on the boxes.
        const QString name = chosen.size() > 1 ? tr("set") + QString::number(index + 1) : QString();
        const MarkerTable table(sets_[index], name, options.text(Setting::LOCAL_FORMAT),
                                options.text(Setting::ERROR_FORMAT));
        text += table.print(static_cast<MarkerTable::Form>(formatBox_->currentIndex()));
    }
    editor_->setPlainText(text);
}

void PrintListDialog::_buildHeader()
{
    header_ = new QWidget(this);

    auto* label = new QLabel(tr("Format:"), header_);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    formatBox_ = new QComboBox(header_);
    // The order has to match MarkerTable::Form, because updateText() casts the index to it. The
    // index is also what _saveFormat() stores.
    formatBox_->addItems({tr("Raw"), tr("LaTeX"), tr("C")});
    formatBox_->setCurrentIndex(XmlOptions::get().get<int>(Setting::PRINT_FORMAT));

    configurationButton_ = new QToolButton(header_);
    configurationButton_->setAutoRaise(true);
    configurationButton_->setIcon(IconEngine::get(IconNames::Configure));
    configurationButton_->setText(tr("Configure Marker Format for Printing"));

    auto* layout = new QHBoxLayout(header_);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(label);
    layout->addWidget(formatBox_);
    layout->addWidget(configurationButton_);
    layout->addStretch(1);
    grid_->addWidget(header_, 0, 0);
}

void PrintListDialog::_buildSetPanel()
{
    setPanel_ = new QWidget(this);
    setLayout_ = new QVBoxLayout(setPanel_);
    setLayout_->setContentsMargins({});
    setLayout_->setSpacing(5);
    setLayout_->addWidget(new QLabel(tr("Data Sets:"), setPanel_));
    setLayout_->addStretch(1);
}

/// The text stands below the header, or beside it when the panel of sets needs that place.
void PrintListDialog::_arrange()
{
    // This takes the widgets out of the grid only. They keep their parent and can be added again
    // at another place.
    grid_->removeWidget(setPanel_);
    grid_->removeWidget(editor_);
    if (_offersSets()) {
        grid_->addWidget(setPanel_, 1, 0);
        grid_->addWidget(editor_, 0, 1, 2, 1);
    } else {
        grid_->addWidget(editor_, 1, 0);
    }
    grid_->setRowStretch(1, 1);
    // Without the panel column 1 is empty and must not take any width.
    grid_->setColumnStretch(1, _offersSets() ? 1 : 0);
    setPanel_->setVisible(_offersSets());
}

void PrintListDialog::_saveFormat()
{
    Debug::entry();
    XmlOptions::get().set(Setting::PRINT_FORMAT, formatBox_->currentIndex());
}

QList<int> PrintListDialog::_chosenSets() const
{
    QList<int> chosen;
    for (int index = 0; index < sets_.size(); ++index) {
        // With a single set setBoxes_ is empty, so _offersSets() has to be tested before the box
        // is looked up.
        if (!_offersSets() || setBoxes_[index]->isChecked())
            chosen << index;
    }
    return chosen;
}
