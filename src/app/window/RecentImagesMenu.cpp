/*
 * Lists the known images and reports the one that the user picks. Each opening asks the database
 * to check its files and rebuilds the entries from its records; when the check ends,
 * _updateActions() adjusts the entries already there. The hash entries_ ties each action to its
 * file and version, which is how a click finds its record. "Clean" stands above them and survives
 * every rebuild.
 */
#include "app/window/RecentImagesMenu.h"

#include "digitizer/data/ImageRecordList.h"
#include "foundation/Debug.h"
#include "foundation/XmlOptions.h"
#include "widgets/dialogs/QuestionDialog.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QActionGroup>

#include <algorithm>

namespace {

constexpr QLatin1StringView IconProperty{"icon"};

/// In a menu, "&" marks the access key and a tab starts the column of the shortcuts.
QString entryText(const ImageRecord& record)
{
    // For example, "R&D", a tab and "plot.png" become "R&&D plot.png", which the menu shows with a
    // single "&".
    return QString(record.path()).replace('&', "&&").replace('\t', ' ') + record.versionSuffix();
}

} // namespace

RecentImagesMenu::RecentImagesMenu(QWidget* parent, ImageRecordList* database)
    : QMenu(tr("Open Recent"), parent),
      Counter("RecentImagesMenu"),
      database_(database),
      group_(new QActionGroup(this)),
      cleanAction_(addAction(IconEngine::get(IconNames::UserTrash), tr("Clean")))
{
    Debug::entry();
    setIcon(IconEngine::get(IconNames::DocumentOpen));

    // The menu opens at once with what is known, and follows when the check has ended.
    connect(this, &QMenu::triggered, this, &RecentImagesMenu::_open);
    // Slots run in the order of their connection, so the check is requested before the entries are
    // built.
    connect(this, &QMenu::aboutToShow, database_, &ImageRecordList::checkValidFiles);
    connect(this, &QMenu::aboutToShow, this, &RecentImagesMenu::_loadFiles);
    connect(database_, &ImageRecordList::validFilesChecked, this, &RecentImagesMenu::_updateActions);

    connect(cleanAction_, &QAction::triggered, this, &RecentImagesMenu::_clean);
    cleanAction_->setEnabled(false);
    addSeparator();
}

void RecentImagesMenu::setCurrentFile(const ImageRecord& record)
{
    // The check mark follows at the next opening, when _addEntry() compares each record with this
    // one.
    current_ = ImageRecord(record.path(), record.version());
}

void RecentImagesMenu::_loadFiles()
{
    Debug::entry();
    cleanAction_->setEnabled(database_->cleanEnabled());

    // Deleting an action also takes it out of the menu and the group. QMenu::clear() would remove
    // "Clean" and the separator too. The hash must be emptied right after, as its keys now dangle.
    qDeleteAll(entries_.keyBegin(), entries_.keyEnd());
    entries_.clear();

    // Sorting works on a local list, so the database keeps its own order. Being stable, it also
    // leaves records that compare equal in that order.
    ImageRecord::List records = database_->records();
    if (XmlOptions::get().get<bool>(Setting::SORT_FILES_BY_DATE))
        std::ranges::stable_sort(records, ImageRecord::TimeOrderFTor());
    else
        std::ranges::stable_sort(records, ImageRecord::FileNameOrderFTor());

    for (const ImageRecord& record : records)
        _addEntry(record);
}

void RecentImagesMenu::_addEntry(const ImageRecord& record)
{
    QAction* entry = addAction(entryText(record));
    if (record.file().hasProperty(IconProperty))
        entry->setIcon(IconEngine::get(record.file().property(IconProperty)));

    entry->setCheckable(true);
    entry->setChecked(record == current_);
    // An action group is exclusive by default, so at most one entry carries the check mark.
    group_->addAction(entry);
    // When the database does not check files, each entry stays enabled, whatever is known of its
    // file.
    if (database_->check())
        entry->setEnabled(!record.isEmpty() && record.file().isValid());

    entries_.insert(entry, ImageRecord(record.path(), record.version()));
}

void RecentImagesMenu::_updateActions()
{
    Debug::entry();
    const ImageRecord::List records = database_->records();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        const auto record = std::ranges::find_if(records, ImageRecord::SameFileFTor(entry.value()));
        // A record may have left the database since the menu was built; its entry then stays as it
        // is.
        if (record == records.end())
            continue;
        entry->file().setValid(record->file().isValid());
        entry.key()->setEnabled(record->file().isValid());
    }
    cleanAction_->setEnabled(database_->cleanEnabled());
}

void RecentImagesMenu::_open(QAction* action)
{
    Debug::entry();
    // QMenu::triggered also reports "Clean", which has no record in the hash and is handled by its
    // own connection.
    if (entries_.contains(action))
        emit fileSelected(entries_.value(action));
}

void RecentImagesMenu::_clean()
{
    Debug::entry();
    // The question depends on the database's mode, so that the user agrees to what is about to
    // happen.
    const QString question =
        database_->check() ? tr("Remove invalid or duplicated files from list ?") : tr("clear list ?");
    if (QuestionDialog(parentWidget(), question).exec() == QDialog::Accepted)
        database_->clean();
}
