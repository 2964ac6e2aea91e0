#include "widgets/editors/ColorDisplay.h"

#include "foundation/Debug.h"
#include "widgets/dialogs/InformationDialog.h"
#include "widgets/editors/ColorGrabButton.h"
#include "widgets/editors/EditorRow.h"
#include "widgets/icons/IconNames.h"

#include <QApplication>
#include <QColorDialog>

namespace {

/// The highest HSV value of a background that takes white text.
constexpr int BrightestDarkValue = 174;

} // namespace

ColorDisplay::ColorDisplay(QWidget* parent) : QWidget(parent), Counter("ColorDisplay"), editor_(new Editor(this))
{
    Debug::entry();
    editor_->setHasClearButton(false);
    editor_->setAlignment(Qt::AlignCenter);
    connect(editor_, &QLineEdit::returnPressed, this, &ColorDisplay::_selectColorFromText);
    EditorRow::create(this, editor_);

    auto* dialogButton = new QToolButton(this);
    EditorRow::addButton(dialogButton, IconNames::DocumentOpen, tr("Select color from dialog"));
    connect(dialogButton, &QToolButton::clicked, this, &ColorDisplay::_selectColorFromDialog);

    auto* grabButton = new ColorGrabButton(this);
    EditorRow::addButton(grabButton, IconNames::ColorPicker, tr("Grab color from screen"));
    connect(grabButton, &ColorGrabButton::colorSelected, this, &ColorDisplay::setColor);
}

void ColorDisplay::_selectColorFromDialog()
{
    Debug::entry();
    if (const QColor chosen = QColorDialog::getColor(color(), this); chosen.isValid())
        setColor(chosen);
}

void ColorDisplay::_selectColorFromText()
{
    Debug::entry();
    setColor(color());
}

QColor ColorDisplay::Editor::color() const
{
    Debug::trace("ColorDisplay::Editor::color.\n");
    return QColor::fromString(text());
}

void ColorDisplay::Editor::setColor(const QColor& color)
{
    Debug::line(1, "ColorDisplay::Editor::setColor - ", color.name());
    if (color.isValid()) {
        setText(color.name());
        _setBackground(color);
    } else {
        _reportInvalidColor();
        clear();
        _setBackground(QApplication::palette("QLineEdit").color(QPalette::Window));
    }
}

void ColorDisplay::Editor::_reportInvalidColor()
{
    const QString message =
        text().isEmpty() ? ColorDisplay::tr("Invalid color") : ColorDisplay::tr("Invalid color: %1").arg(text());
    InformationDialog(this, message).exec();
}

void ColorDisplay::Editor::_setBackground(const QColor& color)
{
    QPalette colors = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::Base, color);
        colors.setColor(group, QPalette::Text, color.value() > BrightestDarkValue ? Qt::black : Qt::white);
    }
    setPalette(colors);
}
