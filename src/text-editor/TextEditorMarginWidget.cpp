#include "text-editor/TextEditorMarginWidget.h"

#include "foundation/Debug.h"
#include "foundation/Singleton.h"
#include "foundation/XmlOptions.h"
#include "text-editor/TextEditor.h"

#include <QPaintEvent>
#include <QPainter>

TextEditorMarginWidget::TextEditorMarginWidget(TextEditor* editor)
    : QWidget(editor), Counter("TextEditorMarginWidget"), editor_(editor)
{
    Debug::entry();
    resize(0, 0);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    onConfigurationChanged(this, &TextEditorMarginWidget::_updateConfiguration);
    _updateConfiguration();
}

void TextEditorMarginWidget::setDirty()
{
    if (dirty_)
        return;

    dirty_ = true;
    update();
}

void TextEditorMarginWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    editor_->paintMargin(painter);
    dirty_ = false;
}

void TextEditorMarginWidget::_updateConfiguration()
{
    Debug::entry();
    QPalette colors = palette();
    for (const auto& [role, setting] : {std::pair(QPalette::WindowText, Setting::MARGIN_FOREGROUND),
                                        std::pair(QPalette::Window, Setting::MARGIN_BACKGROUND)}) {
        if (const auto color = XmlOptions::get().get<QColor>(setting); color.isValid())
            colors.setColor(role, color);
    }
    setPalette(colors);
}
