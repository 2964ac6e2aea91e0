#pragma once

#include "foundation/Counter.h"

#include <QColor>
#include <QTextBlock>

/// What decides on the background of one paragraph. The paragraph owns it.
class TextBlockData : public QTextBlockUserData, private Counter
{
public:
    enum Flag { HAS_BACKGROUND = 1, CURRENT_BLOCK = 2 };
    Q_DECLARE_FLAGS(Flags, Flag)

    TextBlockData();
    ~TextBlockData() override;

    /// Null when the paragraph has none.
    static TextBlockData* of(const QTextBlock& block) { return dynamic_cast<TextBlockData*>(block.userData()); }
    /// The data of a valid paragraph, which gets it now if it has none.
    static TextBlockData& attachedTo(QTextBlock block);

    bool hasFlag(Flag flag) const { return flags_.testFlag(flag); }
    void setFlag(Flag flag, bool on) { flags_.setFlag(flag, on); }

    const QColor& background() const { return background_; }
    /// An invalid colour takes the background away. True when it changed.
    bool setBackground(const QColor& color);

private:
    Flags flags_;
    QColor background_;
};
