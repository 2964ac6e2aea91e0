#pragma once

#include <QString>

/// The element and attribute names of markers and image records.
namespace XmlTag {

inline constexpr QLatin1StringView X{"x"};
inline constexpr QLatin1StringView Y{"y"};
inline constexpr QLatin1StringView ErrorMode{"ErrorMode"};
inline constexpr QLatin1StringView Plus{"Plus"};
inline constexpr QLatin1StringView Minus{"Minus"};
inline constexpr QLatin1StringView Relative{"Relative"};
inline constexpr QLatin1StringView Valid{"Valid"};
inline constexpr QLatin1StringView Global{"Global"};
inline constexpr QLatin1StringView Local{"Local"};
inline constexpr QLatin1StringView ErrorX{"ErrorX"};
inline constexpr QLatin1StringView ErrorY{"ErrorY"};
inline constexpr QLatin1StringView ErrorSystX{"ErrorSystX"};
inline constexpr QLatin1StringView ErrorSystY{"ErrorSystY"};
inline constexpr QLatin1StringView DrawFlags{"DrawFlags"};
inline constexpr QLatin1StringView Point{"Point"};

inline constexpr QLatin1StringView ImageList{"ImageList"};
inline constexpr QLatin1StringView Image{"Image"};
inline constexpr QLatin1StringView Version{"Version"};
inline constexpr QLatin1StringView RefPoints{"RefPoints"};
inline constexpr QLatin1StringView DataSet{"DataSet"};
inline constexpr QLatin1StringView Index{"Index"};
inline constexpr QLatin1StringView Flags{"Flags"};

} // namespace XmlTag
