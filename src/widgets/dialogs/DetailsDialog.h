#pragma once

#include "widgets/dialogs/CustomDialog.h"

class QLabel;

/// A dialog that can keep further details behind a link.
class DetailsDialog : public CustomDialog
{
    Q_OBJECT

public:
    DetailsDialog(QWidget* parent, Flags flags, Qt::WindowFlags windowFlags = {});

    /// Offers the text, plain or rich, in a read-only editor. An empty text does nothing.
    void setDetails(const QString& text);
    /// Takes the widget over, hidden, in place of the former details.
    void setDetails(QWidget* widget);

public slots:
    void showDetails() { toggleDetails(true); }
    void hideDetails() { toggleDetails(false); }
    void toggleDetails(bool visible);

private:
    void _addLink();

    QLabel* link_ = nullptr;
    QWidget* details_ = nullptr;
};
