/*
 * Gives read-only access to fixed character sets through one shared instance.
 */
#pragma once

#include <QChar>
#include <QSet>

/// The characters that separate words.
class TextSeparator
{
public:
    static const TextSeparator& get();

    /// White space.
    const QSet<QChar>& base() const { return base_; }
    /// Punctuation.
    const QSet<QChar>& extended() const { return extended_; }
    const QSet<QChar>& all() const { return all_; }

private:
    TextSeparator();

    QSet<QChar> base_;
    QSet<QChar> extended_;
    // Stays declared after the two sets it unites, as members are initialised in this order.
    QSet<QChar> all_;
};
