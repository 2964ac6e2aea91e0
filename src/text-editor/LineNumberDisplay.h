#pragma once

#include "foundation/Counter.h"

#include <QList>
#include <QObject>

class QPainter;
class TextEditor;

/// Paints the line numbers of an editor, and knows how wide a margin they need.
///
/// Only the numbers are kept between paints. Where a paragraph lies is asked of the document each time, because
/// nearly any edit can move it.
class LineNumberDisplay : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit LineNumberDisplay(TextEditor* editor);
    ~LineNumberDisplay() override;

    int width() const { return width_; }
    /// True when this many paragraphs need another width.
    bool updateWidth(int count);

    /// The painter works in document coordinates.
    void paint(QPainter& painter);

    void clear();
    /// For an editor that has just taken over the document of the other display's editor.
    void synchronize(const LineNumberDisplay& other);

public slots:
    /// Has the paragraphs numbered anew at the next paint.
    void needUpdate() { needUpdate_ = true; }

private:
    void _connectDocument();
    void _contentsChanged();
    void _numberParagraphs();

    TextEditor* editor_;
    bool needUpdate_ = true;
    int width_ = 0;
    /// By paragraph.
    QList<int> lineNumbers_;
};
