#pragma once

#include "foundation/Counter.h"
#include "widgets/options/OptionWidgetList.h"

#include <QModelIndex>
#include <QWidget>

class ImageRecordList;
class ImageRecordModel;
class QPushButton;
class TreeView;

/// The page "Recent Files": its two settings, and a copy of the database's records that the user can edit.
class ImageRecordConfiguration : public QWidget, public OptionWidgetList, private Counter
{
    Q_OBJECT

public:
    /// The database must outlive the page.
    ImageRecordConfiguration(QWidget* parent, ImageRecordList* database);

    /// Shows the database's records, in columns that fit them.
    void read();

    /// With an options store, these two concern the settings alone.
    using OptionWidgetList::read;
    using OptionWidgetList::write;

signals:
    /// One of the settings was changed.
    void modified();

public slots:
    /// Replaces the database's records by those shown.
    void write();
    /// Discards the edits of the records.
    void reload();

private:
    void _addOptionsGroup();
    QWidget* _makeFilesGroup();
    void _setUpList();

    void _clean();
    void _remove();
    void _changeFile();

    void _setEdited(bool edited);
    void _updateButtons();
    QModelIndexList _selectedRows() const;

    ImageRecordList* database_;
    ImageRecordModel* model_;
    TreeView* list_ = nullptr;
    QPushButton* cleanButton_ = nullptr;
    QPushButton* changeFileButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* reloadButton_ = nullptr;
};
