#include "app/dialogs/ImageRecordConfiguration.h"

#include "digitizer/data/DigitizerSettings.h"
#include "digitizer/data/ImageRecordList.h"
#include "digitizer/view/ImageRecordModel.h"
#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/configuration/OptionForm.h"
#include "widgets/dialogs/FileDialog.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/icons/IconNames.h"
#include "widgets/options/ListCommands.h"
#include "widgets/views/TreeView.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int Spacing = 5;
constexpr QMargins GroupMargins = QMargins() + 5;
constexpr OptionForm::Range HistorySizes{0, 100};

/// A record that would replace a listed one, or one that the database has, takes the first free version of its file.
void makeDistinct(ImageRecord& record, const QList<ImageRecord>& listed, const ImageRecordList& database)
{
    for (int version = 0; listed.contains(record) || database.isTaken(record.path(), record.version()); ++version)
        record.setVersion(version);
}

} // namespace

ImageRecordConfiguration::ImageRecordConfiguration(QWidget* parent, ImageRecordList* database)
    : QWidget(parent),
      OptionWidgetList(this),
      Counter("ImageRecordConfiguration"),
      database_(database),
      model_(new ImageRecordModel(this))
{
    Debug::entry();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(Spacing);

    _addOptionsGroup();
    layout->addWidget(_makeFilesGroup(), 1);
    _setEdited(false);
}

void ImageRecordConfiguration::read()
{
    Debug::entry();
    reload();
    list_->resizeColumns();
}

void ImageRecordConfiguration::write()
{
    Debug::entry();
    database_->set(model_->get());
}

void ImageRecordConfiguration::reload()
{
    Debug::entry();
    model_->set(database_->records());
    list_->clearSelection();
    _setEdited(false);
}

void ImageRecordConfiguration::_addOptionsGroup()
{
    OptionForm form = OptionForm::group(*this, this, tr("Options"));
    form.container()->layout()->setContentsMargins(GroupMargins);
    form.container()->layout()->setSpacing(Spacing);

    auto* size = form.spinBox(Setting::DB_SIZE, HistorySizes, QString(),
                              tr("Number of previously opened files to appear in the Open Previous menu"));
    size->setSpecialValueText(tr(" Unlimited"));
    form.addLine(form.label(tr("Recent files history size:"), size), size);
    form.addCheckBox(tr("Sort recent files by date"), Setting::SORT_FILES_BY_DATE,
                     tr("Sort files by date rather than name in Open Previous menu."));
}

QWidget* ImageRecordConfiguration::_makeFilesGroup()
{
    using Self = ImageRecordConfiguration;

    auto* group = new QGroupBox(tr("Files"), this);
    list_ = new TreeView(group);
    _setUpList();

    ListCommands commands(group, list_);
    group->layout()->setContentsMargins(GroupMargins);
    const auto clean = commands.add(IconNames::UserTrash, tr("Clean"), tr("Remove invalid files"), this, &Self::_clean);
    const auto changeFile = commands.add(IconNames::DocumentEdit, tr("Change File"),
                                         tr("Change file associated to current data set"), this, &Self::_changeFile);
    const auto remove =
        commands.add(IconNames::ListRemove, tr("Remove"), tr("Remove selected files"), this, &Self::_remove);
    const auto reload = commands.add(IconNames::ViewRefresh, tr("Reload"), tr("Reload file list"), this, &Self::reload);

    remove.action->setShortcut(QKeySequence::Delete);
    list_->addActions({changeFile.action, remove.action});

    cleanButton_ = clean.button;
    changeFileButton_ = changeFile.button;
    removeButton_ = remove.button;
    reloadButton_ = reload.button;
    return group;
}

void ImageRecordConfiguration::_setUpList()
{
    list_->setModel(model_);
    list_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    list_->setOptionName("RECENTFILES_CONFIGURATION_LIST");

    // After the option name, which brings back the sort column of the last time.
    const bool byDate = XmlOptions::get().get<bool>(Setting::SORT_FILES_BY_DATE);
    list_->sortByColumn(byDate ? ImageRecordModel::TimeColumn : ImageRecordModel::FileColumn,
                        list_->header()->sortIndicatorOrder());

    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ImageRecordConfiguration::_updateButtons);
}

void ImageRecordConfiguration::_clean()
{
    Debug::entry();
    ImageRecordModel::List records = model_->get();
    records.removeIf(ImageRecord::InvalidFileFTor());
    model_->set(records);
    _setEdited(true);
}

void ImageRecordConfiguration::_remove()
{
    Debug::entry();
    const ImageRecordModel::List records = model_->get(_selectedRows());
    if (records.isEmpty())
        return;
    if (QuestionDialog(this, tr("Remove selected files from list ?")).centerOnParent().exec() != QDialog::Accepted)
        return;

    model_->remove(records);
    list_->clearSelection();
    _setEdited(true);
}

void ImageRecordConfiguration::_changeFile()
{
    Debug::entry();
    const QModelIndexList rows = _selectedRows();
    if (rows.size() != 1)
        return;

    ImageRecord record = model_->get(rows.first());
    const QString path = FileDialog(this).selectFile(record.path()).getFile();
    if (path.isEmpty() || path == record.path())
        return;

    record.setFile(path);
    makeDistinct(record, model_->get(), *database_);
    model_->replace(rows.first(), record);
    _setEdited(true);
}

void ImageRecordConfiguration::_setEdited(bool edited)
{
    reloadButton_->setEnabled(edited);
    cleanButton_->setEnabled(std::ranges::any_of(model_->get(), ImageRecord::InvalidFileFTor()));
    _updateButtons();
}

void ImageRecordConfiguration::_updateButtons()
{
    Debug::entry();
    const qsizetype count = _selectedRows().size();
    removeButton_->setEnabled(count > 0);
    changeFileButton_->setEnabled(count == 1);
}

QModelIndexList ImageRecordConfiguration::_selectedRows() const
{
    return list_->selectionModel()->selectedRows();
}
