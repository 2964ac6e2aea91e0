/*
 * Holds the names that the XML reader and writer of markers share, so that both sides agree.
 * Changing a text makes elements already stored under the old one unrecognized.
 */
#pragma once

#include <QString>

/// The element and attribute names of markers.
namespace XmlTag {

inline constexpr QLatin1StringView X{"x"};
inline constexpr QLatin1StringView Y{"y"};
inline constexpr QLatin1StringView ErrorMode{"ErrorMode"};
inline constexpr QLatin1StringView Plus{"Plus"};
inline constexpr QLatin1StringView Minus{"Minus"};
inline constexpr QLatin1StringView Relative{"Relative"};
inline constexpr QLatin1StringView Valid{"Valid"};
// Also selects rounded numbers when a position is written, unlike Local.
inline constexpr QLatin1StringView Global{"Global"};
inline constexpr QLatin1StringView Local{"Local"};
inline constexpr QLatin1StringView ErrorX{"ErrorX"};
inline constexpr QLatin1StringView ErrorY{"ErrorY"};
inline constexpr QLatin1StringView ErrorSystX{"ErrorSystX"};
inline constexpr QLatin1StringView ErrorSystY{"ErrorSystY"};
inline constexpr QLatin1StringView DrawFlags{"DrawFlags"};
inline constexpr QLatin1StringView Point{"Point"};

} // namespace XmlTag
