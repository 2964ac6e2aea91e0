#pragma once

#include <QFlags>
#include <QMetaType>
#include <QString>

/// A request to find or to replace a text.
class TextSelection
{
public:
    enum Flag {
        NONE = 0,
        BACKWARD = 1,
        CASE_SENSITIVE = 2,
        ENTIRE_WORD = 4,  ///< has no effect on a pattern
        REGEXP = 8,       ///< the text is a regular expression
        NO_INCREMENT = 16 ///< find as you type: the search starts at the current match and not after it
    };
    Q_DECLARE_FLAGS(Flags, Flag)

    TextSelection() = default;
    explicit TextSelection(const QString& text, const QString& replaceText = QString(), Flags flags = NONE)
        : text_(text), replaceText_(replaceText), flags_(flags)
    {
    }

    /// The latest request of the process, by which any editor or list repeats a search made in another.
    static TextSelection& last()
    {
        static TextSelection request;
        return request;
    }

    const QString& text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

    const QString& replaceText() const { return replaceText_; }
    void setReplaceText(const QString& text) { replaceText_ = text; }

    Flags flags() const { return flags_; }
    bool hasFlag(Flag flag) const { return flags_.testAnyFlag(flag); }
    void setFlag(Flag flag, bool on) { flags_.setFlag(flag, on); }

    bool operator==(const TextSelection& other) const = default;

private:
    QString text_;
    QString replaceText_;
    Flags flags_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TextSelection::Flags)
Q_DECLARE_METATYPE(TextSelection)
