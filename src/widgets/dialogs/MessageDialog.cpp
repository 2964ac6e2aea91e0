/*
 * Puts an icon and a selectable label side by side at the top of the content area, above any
 * details added later. Derived classes choose the icon and the buttons through the constructor.
 */
#include "widgets/dialogs/MessageDialog.h"

#include "foundation/Debug.h"
#include "widgets/icons/IconEngine.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int WidestUnwrappedText = 300;
constexpr int IconSpacing = 10;

} // namespace

// Keeps the class name as a pointer, so it must outlive the dialog, as a string literal does.
MessageDialog::MessageDialog(const char* className, QWidget* parent, Flags flags, const QString& iconName,
                             const QString& text)
    : DetailsDialog(parent, flags), className_(className), label_(new QLabel(this))
{
    Debug::line(1, className_, "::", className_);
    auto* icon = new QLabel(this);
    // Drawn once at the present icon size; a later setIconSize() does not change it.
    icon->setPixmap(IconEngine::get(iconName).pixmap(iconSize(), devicePixelRatio()));
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(IconSpacing);
    row->addWidget(icon);
    row->addWidget(label_, 1);
    mainLayout()->addLayout(row);
    setText(text);
}

QString MessageDialog::text() const
{
    return label_->text();
}

void MessageDialog::setText(const QString& text)
{
    Debug::line(1, className_, "::setText");
    label_->setText(text);
    // Decides anew for each text by its width in pixels on one line: 300 stays unwrapped, 301
    // wraps.
    label_->setWordWrap(label_->fontMetrics().horizontalAdvance(text) > WidestUnwrappedText);
}
