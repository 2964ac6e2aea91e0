#pragma once

#include "digitizer/data/ImageRecord.h"
#include "foundation/Counter.h"

#include <QHash>
#include <QMenu>

class ImageRecordList;
class QActionGroup;

/// "Open Recent": one entry for each file and version in the record database, made anew each time the menu opens.
class RecentImagesMenu : public QMenu, private Counter
{
    Q_OBJECT

public:
    RecentImagesMenu(QWidget* parent, ImageRecordList* database);

    /// The entry with this record's file and version gets the check mark.
    void setCurrentFile(const ImageRecord& record);

signals:
    /// The record holds only the file and the version.
    void fileSelected(const ImageRecord& record);

private:
    void _loadFiles();
    void _addEntry(const ImageRecord& record);
    void _updateActions();
    void _open(QAction* action);
    void _clean();

    ImageRecordList* database_;
    ImageRecord current_;
    QActionGroup* group_;
    QAction* cleanAction_;
    QHash<QAction*, ImageRecord> entries_;
};
