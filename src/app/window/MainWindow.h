#pragma once

#include "app/markers/MarkerEdit.h"
#include "digitizer/data/ImageRecord.h"
#include "digitizer/data/RefPoint.h"
#include "foundation/Counter.h"
#include "widgets/window/BaseMainWindow.h"

class DisplayWidget;
class NotificationWidget;
class RefPointListWidget;
class RefPointPanel;

/// Shows one image record, and keeps the display, the marker list and the reference point panel in step.
///
/// The application object must exist, with its actions and its record database, before the window is made.
class MainWindow : public BaseMainWindow, private Counter
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    DisplayWidget& displayWidget() const { return *display_; }
    RefPointPanel& refPointPanel() const { return *panel_; }
    RefPointListWidget& refPointListWidget() const { return *list_; }
    NotificationWidget& notificationWidget() const { return *notification_; }

    QAction* addDefaultErrorsAction() const { return addDefaultErrorsAction_; }
    QAction* addDefaultErrorsSystAction() const { return addDefaultErrorsSystAction_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }

    /// Replaces everything that is shown, and empties the undo history.
    void setImageRecord(const ImageRecord& record);
    bool hasImageRecord() const;
    /// The record with the edits made so far, stamped with the present time. It keeps its file also when the image
    /// could not be loaded.
    ImageRecord imageRecord();
    void clear();

private:
    RefPointPanel* panel_ = nullptr;
    DisplayWidget* display_ = nullptr;
    NotificationWidget* notification_ = nullptr;
    RefPointListWidget* list_ = nullptr;

    QAction* addDefaultErrorsAction_ = nullptr;
    QAction* addDefaultErrorsSystAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
};
