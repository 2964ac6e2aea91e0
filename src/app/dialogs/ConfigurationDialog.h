#pragma once

#include "widgets/configuration/BaseConfigurationDialog.h"

class ImageRecordList;

/// The application's settings: the library's pages, "Appearance", "Notifications" and "Recent Files".
class ConfigurationDialog : public BaseConfigurationDialog
{
    Q_OBJECT

public:
    /// Ok and Apply write the list of recent files into the database, which must outlive the dialog.
    ConfigurationDialog(QWidget* parent, ImageRecordList* database);

private:
    void _addAppearancePage();
    void _addColorsGroup(QWidget* page);
    void _addMarkersGroup(QWidget* page);
    void _addDefaultErrorsGroup(QWidget* page);
    void _addNotificationsPage();
    void _addRecentFilesPage(ImageRecordList* database);
};
