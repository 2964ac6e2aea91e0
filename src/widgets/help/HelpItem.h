#pragma once

#include "foundation/Counter.h"

#include <QList>
#include <QString>

namespace Base {

/// A page of the handbook: its title and its HTML text.
class HelpItem : private Counter
{
public:
    using List = QList<HelpItem>;

    HelpItem() : HelpItem(QString(), QString()) {}
    HelpItem(const QString& label, const QString& text) : Counter("HelpItem"), label_(label), text_(text) {}

    const QString& label() const { return label_; }
    const QString& text() const { return text_; }

    bool operator==(const HelpItem& other) const { return label_ == other.label_ && text_ == other.text_; }

private:
    QString label_;
    QString text_;
};

} // namespace Base
