#pragma once

#include "widgets/dialogs/CustomDialog.h"
#include "widgets/help/HelpModel.h"

#include <QPointer>

class AnimatedTextEditor;
class AnimatedTreeView;

namespace Base {

class HelpManager;

/// A window of the handbook: the titles on the left, the chosen page on the right. It deletes itself when closed.
class HelpDialog : public CustomDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(HelpManager* manager, QWidget* parent = nullptr);

    /// Null once the manager has gone: the window has its own copy of the pages.
    HelpManager* manager() const;

    /// Shows the first page, unless the one that was shown is among these.
    void setItems(const HelpItem::List& items);

protected:
    /// A click on a link opens its address with the desktop's program for it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* _buildList();
    QWidget* _buildViewer();
    void _display(const QModelIndex& current);
    void _updateConfiguration();

    QPointer<HelpManager> manager_;
    HelpModel* model_;
    AnimatedTreeView* list_ = nullptr;
    AnimatedTextEditor* viewer_ = nullptr;
};

} // namespace Base
