#pragma once

#include <QSize>

class QStyle;

/// The look that the user chose for tool buttons. The style decides where the settings give no valid choice.
namespace ToolButtonSettings {

QSize iconSize(const QStyle& style);
Qt::ToolButtonStyle buttonStyle(const QStyle& style);

} // namespace ToolButtonSettings
