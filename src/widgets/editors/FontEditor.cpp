#include "widgets/editors/FontEditor.h"

#include "foundation/Debug.h"
#include "foundation/FontText.h"
#include "widgets/editors/EditorRow.h"
#include "widgets/icons/IconNames.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QToolButton>

FontEditor::FontEditor(QWidget* parent) : QWidget(parent), Counter("FontEditor"), label_(new QLabel(this))
{
    Debug::entry();
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignCenter);
    label_->setFrameStyle(int(QFrame::StyledPanel) | QFrame::Sunken);
    QPalette colors = label_->palette();
    colors.setColor(QPalette::Base, colors.color(QPalette::Window));
    label_->setPalette(colors);

    EditorRow::create(this, label_);
    auto* button = EditorRow::addButton(new QToolButton(this), IconNames::DocumentOpen);
    connect(button, &QToolButton::clicked, this, &FontEditor::_selectFont);
    _updateLabel();
}

void FontEditor::setFont(const QFont& font)
{
    font_ = font;
    _updateLabel();
}

void FontEditor::setFont(const QString& description)
{
    setFont(fontFromText(description));
}

void FontEditor::_selectFont()
{
    Debug::entry();
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, font_, this);
    if (!accepted)
        return;

    setFont(font);
    emit fontChanged(font);
}

void FontEditor::_updateLabel()
{
    // A font that is measured in pixels has no point size of its own.
    const int points = font_.pointSize() > 0 ? font_.pointSize() : QFontInfo(font_).pointSize();
    label_->setText(tr("%1, %2pt").arg(font_.family(), QString::number(points)));
}
