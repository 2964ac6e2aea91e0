#pragma once

#include <QString>

#include <algorithm>

/// What the Tab key inserts: a tab character or, with emulation, blanks.
class TabStops
{
public:
    int size() const { return int(emulatedText_.size()); }
    /// A size that makes no sense counts as the nearest that does.
    void setSize(int size) { emulatedText_.fill(u' ', std::clamp(size, 1, MaximumSize)); }

    bool isEmulated() const { return emulated_; }
    void setEmulated(bool emulated) { emulated_ = emulated; }

    const QString& normalText() const { return normalText_; }
    const QString& emulatedText() const { return emulatedText_; }
    const QString& text() const { return emulated_ ? emulatedText_ : normalText_; }

    /// The text that leads from the column to the next tab stop.
    QString textFrom(int column) const { return emulated_ ? emulatedText_.mid(column % size()) : normalText_; }

private:
    static constexpr int MaximumSize = 1000;

    QString normalText_ = QStringLiteral("\t");
    QString emulatedText_ = QStringLiteral(" ");
    bool emulated_ = false;
};
