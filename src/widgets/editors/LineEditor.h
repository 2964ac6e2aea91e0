#pragma once

#include "foundation/Counter.h"

#include <QIcon>
#include <QLineEdit>
#include <QStyle>

class QPainter;

/// A line edit with a clear button in its right margin and a context menu that can also change the case.
///
/// While it has the button it paints its frame itself, so call setFrame() of this class and not QLineEdit's.
class LineEditor : public QLineEdit, private Counter
{
    Q_OBJECT

public:
    explicit LineEditor(QWidget* parent = nullptr);

    bool hasClearButton() const { return hasClearButton_; }
    void setHasClearButton(bool on);

    bool hasFrame() const { return hasFrame_; }
    void setFrame(bool on);

public slots:
    virtual void setText(const QString& value) { QLineEdit::setText(value); }
    virtual void clear() { QLineEdit::clear(); }

    /// These two convert the selection, and leave it on the clipboard as it was.
    void lowerCase();
    void upperCase();

signals:
    /// After every key press and click, whether or not the cursor moved.
    void cursorPositionChanged(int position);
    /// The editor counts as modified while it holds text.
    void modificationChanged(bool modified);
    /// The clear button has removed the text.
    void cleared();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    bool _clearButtonVisible() const { return clearButtonVisible_; }
    /// True when that is a change.
    virtual bool _setClearButtonVisible(bool visible);
    virtual void _paintClearButton(QPainter& painter);
    void _paintClearButton(QPainter& painter, bool onlyWhenVisible);

private:
    void _installActions();
    void _modified(const QString& text);
    void _updateActions();
    void _updateClearAction();
    void _updateSelectionActions();
    void _updatePasteAction();
    void _updateUndoRedoActions();
    /// The enabled case action that the key stands for, if any.
    QAction* _caseActionOf(const QKeyEvent& event) const;
    void _replaceSelection(const QString& text);

    int _frameWidth() const;
    void _reserveClearButton(int gap);
    void _paintPrimitive(QStyle::PrimitiveElement element, const QRect& clip);
    bool _offersClearButton() const;
    bool _isOnClearButton(const QMouseEvent& event) const;
    QRect _clearButtonRect() const;

    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* clearAction_ = nullptr;
    QAction* selectAllAction_ = nullptr;
    QAction* upperCaseAction_ = nullptr;
    QAction* lowerCaseAction_ = nullptr;

    QIcon clearIcon_;
    bool modified_ = false;
    bool hasFrame_ = true;
    bool hasClearButton_ = false;
    bool clearButtonVisible_ = false;
    bool clearButtonPressed_ = false;
};
