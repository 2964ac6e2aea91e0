#pragma once

#include "text-editor/TextEditor.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTest>

/// A shown, focused editor in a fixed-pitch font, and a user's hands on it.
class TestEditor : public TextEditor
{
public:
    enum Source { Elsewhere, ThisEditor };

    explicit TestEditor(const QString& text = QString())
    {
        QFont font(QStringLiteral("DejaVu Sans Mono"));
        font.setPixelSize(14);
        font.setHintingPreference(QFont::PreferNoHinting); // a character is then no whole number of pixels wide
        setFont(font);
        setPlainText(text);
        resize(400, 300);
        show();
        activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(this));
    }

    using TextEditor::_findForward;
    using TextEditor::_setTabSize;

    void select(int anchor, int position) { setTextCursor(TextRange{anchor, position}.cursorIn(document())); }
    void moveTo(int position) { select(position, position); }
    QString selected() const { return textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'); }
    /// Anchor and position.
    QPoint span() const { return {textCursor().anchor(), textCursor().position()}; }

    /// The left edge of a character in the viewport, also where the text has none.
    QPoint cell(int column, int row) const
    {
        const QRect origin = cursorRect(QTextCursor(document()));
        const int lineHeight = qRound(document()->firstBlock().layout()->boundingRect().height());
        const double x = column * QFontMetricsF(font()).horizontalAdvance(u' ');
        return {origin.left() + qRound(x), origin.center().y() + row * lineHeight};
    }

    /// With the left button. Unlike the functions of QTest, this does not mind an event that is ignored.
    void sendMouse(QEvent::Type type, const QPoint& point, Qt::KeyboardModifiers modifiers = {})
    {
        const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, point, viewport()->mapToGlobal(point), changed, held, modifiers);
        QApplication::sendEvent(viewport(), &event);
    }

    void drawBox(int column, int row, int endColumn, int lastRow)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, Qt::ControlModifier, cell(column, row));
        sendMouse(QEvent::MouseMove, cell(endColumn, lastRow), Qt::ControlModifier);
        QTest::mouseRelease(viewport(), Qt::LeftButton, Qt::ControlModifier, cell(endColumn, lastRow));
    }

    /// Goes through the shortcuts, as a real key does.
    void press(QKeyCombination key) { QTest::keyClick(this, key.key(), key.keyboardModifiers()); }

    void drop(const QString& text, bool isBox, const QPoint& point, Source source)
    {
        QMimeData data;
        data.setText(text);
        if (isBox)
            data.setData(BoxSelection::mimeType, text.toLatin1());
        source_ = source;

        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &enter);
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &drop);
    }

    QAction& action(const QString& text) const
    {
        const QList<QAction*> all = actions();
        const auto found = std::ranges::find(all, text, &QAction::text);
        if (found == all.end())
            qFatal("no action %s", qPrintable(text));
        return **found;
    }

protected:
    /// Only a real drag gives an event a source, and there is none without a display.
    bool _isOwnDrag(const QDropEvent&) const override { return source_ == ThisEditor; }

private:
    Source source_ = Elsewhere;
};

inline QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}
