#pragma once

#include <QString>

/// The settings of the single-instance channel.
namespace Setting {

inline constexpr QLatin1StringView SERVER_HOST{"SERVER_HOST"};
inline constexpr QLatin1StringView SERVER_PORT{"SERVER_PORT"};
inline constexpr QLatin1StringView SERVER_TIMEOUT_DELAY{"SERVER_TIMEOUT_DELAY"};

} // namespace Setting
