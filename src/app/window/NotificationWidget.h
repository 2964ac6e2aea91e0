#pragma once

#include "foundation/Counter.h"

#include <QBasicTimer>
#include <QLabel>

class QPropertyAnimation;

/// A translucent hint that floats over its parent, fades in and out, and lets every mouse event through.
///
/// setText(), clear(), show() and hide() replace those of QLabel, so call them through this class.
class NotificationWidget : public QLabel, private Counter
{
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE _setAnimatedOpacity)

public:
    explicit NotificationWidget(QWidget* parent);
    ~NotificationWidget() override;

    /// Shows the text and starts the auto-hide delay anew. An empty text hides the widget. While notifications are
    /// switched off, the text is dropped.
    void setText(const QString& text);
    void clear() { hide(); }
    /// A fade-out in progress turns back where it is.
    void show();
    void hide();

    /// The alpha of the text and of the outline, from 0 to 255.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void _setUpAnimation();
    void _updateConfiguration();
    void _setAnimatedOpacity(qreal opacity) { setOpacity(static_cast<int>(opacity)); }
    void _applyOpacity();
    bool _isFading() const;
    bool _isFadingOut() const;
    void _paintPanel(const QRegion& region);

    bool enabled_ = true;
    bool autoHide_ = true;
    int autoHideDelay_ = 0;
    QBasicTimer autoHideTimer_;
    bool animated_ = true;
    QPropertyAnimation* animation_;
    int opacity_ = 0;
};
