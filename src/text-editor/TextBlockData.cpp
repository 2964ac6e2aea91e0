/*
 * Attaches data to paragraphs on demand and keeps HAS_BACKGROUND in step with the validity of the
 * colour.
 */
#include "text-editor/TextBlockData.h"

#include "foundation/Debug.h"

TextBlockData::TextBlockData() : Counter("TextBlockData")
{
    Debug::entry(2);
}

TextBlockData::~TextBlockData()
{
    Debug::entry(2);
}

TextBlockData& TextBlockData::attachedTo(QTextBlock block)
{
    // User data of another class counts as none here and is replaced.
    if (!of(block))
        block.setUserData(new TextBlockData);
    return *static_cast<TextBlockData*>(block.userData());
}

bool TextBlockData::setBackground(const QColor& color)
{
    // Going from one invalid colour to another is no change.
    if (color == background_ || (!color.isValid() && !background_.isValid()))
        return false;

    background_ = color;
    setFlag(HAS_BACKGROUND, color.isValid());
    return true;
}
