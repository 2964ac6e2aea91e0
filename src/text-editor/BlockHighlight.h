#pragma once

#include "foundation/Counter.h"

#include <QBasicTimer>
#include <QObject>

class TextEditor;

/// Marks the paragraph of an editor's cursor as the current one, once the cursor has come to rest.
class BlockHighlight : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit BlockHighlight(TextEditor* editor);
    ~BlockHighlight() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Removes the mark. While the highlight is enabled, the cursor's own paragraph keeps it.
    void clear();

public slots:
    /// The mark leaves the old paragraph at once, and comes to the cursor's a moment later.
    void highlight();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool _cursorIsMarked() const;
    void _highlight();
    void _removeMarks();
    void _updateEditors();

    TextEditor* editor_;
    QBasicTimer timer_;
    bool enabled_ = false;
    /// No paragraph is marked, so there is no need to look.
    bool cleared_ = true;
};
