/*
 * Keeps one details widget in the main layout and shows either it or the link that opens it. The
 * link is made with the first details, so a dialog without details has none. Text is wrapped in an
 * editor and then takes the same path as any other widget.
 */
#include "widgets/dialogs/DetailsDialog.h"

#include "foundation/Debug.h"
#include "text-editor/TextEditor.h"

#include <QAction>
#include <QLabel>

DetailsDialog::DetailsDialog(QWidget* parent, Flags flags, Qt::WindowFlags windowFlags)
    : CustomDialog(parent, flags, windowFlags)
{
}

void DetailsDialog::setDetails(const QString& text)
{
    Debug::entry();
    if (text.isEmpty())
        return;

    // Needs no parent here, as adding it to the layout makes it a child of the dialog.
    auto* editor = new TextEditor(nullptr);
    editor->setReadOnly(true);
    editor->setWrapFromOptions(false);
    editor->wrapModeAction().setChecked(true);
    editor->setText(text);
    setDetails(editor);
}

void DetailsDialog::setDetails(QWidget* widget)
{
    Debug::entry();
    // The former widget is hidden at once because deleteLater() leaves it alive until the event
    // loop runs. Passing the current widget again must not delete it.
    if (details_ && details_ != widget) {
        details_->hide();
        details_->deleteLater();
    }
    if (!link_)
        _addLink();

    details_ = widget;
    mainLayout()->addWidget(details_, 1);
    details_->hide();
}

void DetailsDialog::toggleDetails(bool visible)
{
    Debug::entry();
    if (!details_)
        return;

    // The link and the separator show exactly when the details do not.
    link_->setVisible(!visible);
    details_->setVisible(visible);
    if (hasSeparator())
        separator()->setVisible(!visible);
    // Fits the window to its hint again, now that the visible contents have changed.
    adjustSize();
}

void DetailsDialog::_addLink()
{
    link_ = new QLabel(tr("<a href='details'>details...</a>"), this);
    link_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mainLayout()->addWidget(link_);
    connect(link_, &QLabel::linkActivated, this, &DetailsDialog::showDetails);
}
