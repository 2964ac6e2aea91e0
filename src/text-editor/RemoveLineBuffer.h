#pragma once

#include "foundation/Counter.h"

#include <QObject>
#include <QString>

/// Collects lines that are removed one after the other, to put them on the clipboard as one text.
class RemoveLineBuffer : public QObject, private Counter
{
    Q_OBJECT

public:
    explicit RemoveLineBuffer(QObject* parent);

    /// Takes the text as a cursor gives it, with paragraph separators for line feeds.
    void append(const QString& text);

public slots:
    /// Moves the lines, if there are any, to the clipboard.
    void clear();

private:
    QString buffer_;
};
