#pragma once

#include "widgets/dialogs/Uniconifier.h"
#include "widgets/dialogs/WidgetMonitor.h"

#include <QDialog>

/// The base of every dialog: it can remember its size and centre itself. Calls chain, as in
/// `dialog.setWindowTitle(title).centerOnParent().exec()`.
class BaseDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BaseDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~BaseDialog() override;

    BaseDialog& setWindowTitle(const QString& title);

    /// The size is remembered under this name; without one it is not.
    void setOptionName(const QString& name) { monitor_.setOptionName(name); }

    /// The least size that the dialog opens with while none is remembered. The user can still make it smaller.
    void setFirstSize(const QSize& size) { firstSize_ = size; }

    /// The size of the pictures that derived dialogs show.
    QSize iconSize() const { return iconSize_; }
    void setIconSize(const QSize& size) { iconSize_ = size; }

    /// Both are the remembered size, when there is one. Otherwise the dialog opens wide enough for its title.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Places the dialog for the size of its hint. Without a widget it is centred on the screen.
    BaseDialog& centerOnWidget(QWidget* widget);
    BaseDialog& centerOnParent() { return centerOnWidget(parentWidget()); }

public slots:
    /// Shows, raises and activates the dialog, also when it is minimized.
    BaseDialog& uniconify();
    /// Does nothing: Qt cannot put a window on all desktops.
    void toggleSticky(bool sticky);

protected:
    bool event(QEvent* event) override;

private:
    /// The width that shows the whole title in a usual title bar.
    int _titleWidth() const;

    Uniconifier uniconifier_{this};
    WidgetMonitor monitor_{this};
    QSize iconSize_{64, 64};
    QSize firstSize_;
};
