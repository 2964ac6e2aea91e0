/*
 * Takes the frame over from QLineEdit to make room for a button that clears the text, and handles
 * the mouse and the painting for both. The margins keep the text out of the button's place, while
 * _clearButtonRect() works that place out afresh for hit tests and painting alike. Clicks, the
 * cursor shape and painting depend on _offersClearButton(), so the button goes as soon as the text
 * is empty or read-only.
 */
#include "widgets/editors/LineEditor.h"

#include "foundation/Debug.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include <utility>

namespace {

/// Pixels between the text and the clear button: at first, and once setFrame() has changed the frame.
constexpr int InitialGap = 3;
constexpr int ReframedGap = 1;

} // namespace

void LineEditor::setHasClearButton(bool on)
{
    Debug::line(1, "LineEditor::setHasClearButton - value: ", int(on));
    if (on == hasClearButton_)
        return;

    if (on) {
        // hasFrame_ has to take over QLineEdit's setting before the next line turns that frame
        // off, or _frameWidth() would go by an old value.
        setFrame(QLineEdit::hasFrame());
        QLineEdit::setFrame(false);
        _reserveClearButton(InitialGap);
    } else {
        QLineEdit::setFrame(hasFrame_);
        setContentsMargins(0, 0, 0, 0);
    }
    hasClearButton_ = on;
    update();
}

void LineEditor::setFrame(bool on)
{
    Debug::line(1, "LineEditor::setFrame - value: ", int(on));
    if (on == hasFrame_)
        return;

    hasFrame_ = on;
    // QLineEdit's own frame stays off while the button is there, so only the margins follow the
    // new width.
    if (hasClearButton_)
        _reserveClearButton(ReframedGap);
    else
        QLineEdit::setFrame(on);
}

int LineEditor::_frameWidth() const
{
    return hasFrame_ ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
}

void LineEditor::_reserveClearButton(int gap)
{
    const int frame = _frameWidth();
    // With a frame of 2, a line spacing of 16 and InitialGap, the right margin is 2 + 16 + 3 = 21
    // pixels.
    setContentsMargins(frame, frame, frame + fontMetrics().lineSpacing() + gap, frame);
}

bool LineEditor::_offersClearButton() const
{
    return hasClearButton_ && !isReadOnly() && !text().isEmpty();
}

bool LineEditor::_isOnClearButton(const QMouseEvent& event) const
{
    return _offersClearButton() && _clearButtonRect().contains(event.position().toPoint());
}

QRect LineEditor::_clearButtonRect() const
{
    const int frame = _frameWidth();
    QRect square = hasFrame_ ? rect().adjusted(0, frame, -frame - 1, -frame) : rect();
    // A widget of 100 by 24 with a frame of 2 leaves a right edge of 96 and a height of 20, so the
    // button starts at x = 76.
    square.setLeft(square.right() - square.height());
    return square;
}

void LineEditor::mousePressEvent(QMouseEvent* event)
{
    Debug::entry();
    // QLineEdit does not see this press, so the cursor and the selection stay as they are.
    if (_isOnClearButton(*event))
        clearButtonPressed_ = true;
    else
        QLineEdit::mousePressEvent(event);
}

void LineEditor::mouseReleaseEvent(QMouseEvent* event)
{
    Debug::entry();
    // The exchange comes first, so that every release ends the press. Sliding off the button
    // before letting go leaves the text alone.
    if (std::exchange(clearButtonPressed_, false) && _isOnClearButton(*event)) {
        clear();
        emit cleared();
    } else {
        QLineEdit::mouseReleaseEvent(event);
        emit cursorPositionChanged(cursorPosition());
    }
}

void LineEditor::mouseMoveEvent(QMouseEvent* event)
{
    const bool showsBeam = cursor().shape() == Qt::IBeamCursor;
    if (_isOnClearButton(*event)) {
        if (showsBeam)
            unsetCursor();
        return;
    }

    if (hasClearButton_ && !showsBeam)
        setCursor(Qt::IBeamCursor);
    QLineEdit::mouseMoveEvent(event);
}

void LineEditor::paintEvent(QPaintEvent* event)
{
    if (isReadOnly() || !hasClearButton_) {
        QLineEdit::paintEvent(event);
        return;
    }

    _setClearButtonVisible(_offersClearButton());
    // The painter in _paintPrimitive() ends before QLineEdit opens its own, as a widget takes only
    // one active painter at a time.
    _paintPrimitive(QStyle::PE_PanelLineEdit, event->rect());
    QLineEdit::paintEvent(event);
    // The background of the text has covered the inner edge of the frame.
    if (hasFrame_)
        _paintPrimitive(QStyle::PE_FrameLineEdit, contentsRect());

    QPainter painter(this);
    _paintClearButton(painter);
}

void LineEditor::_paintPrimitive(QStyle::PrimitiveElement element, const QRect& clip)
{
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = _frameWidth();
    panel.state |= QStyle::State_Sunken;

    QPainter painter(this);
    painter.setClipRect(clip);
    style()->drawPrimitive(element, &panel, &painter, this);
}

bool LineEditor::_setClearButtonVisible(bool visible)
{
    return std::exchange(clearButtonVisible_, visible) != visible;
}

void LineEditor::_paintClearButton(QPainter& painter)
{
    _paintClearButton(painter, true);
}

void LineEditor::_paintClearButton(QPainter& painter, bool onlyWhenVisible)
{
    if (onlyWhenVisible && !clearButtonVisible_)
        return;

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    clearIcon_.paint(&painter, _clearButtonRect(), Qt::AlignRight | Qt::AlignVCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
