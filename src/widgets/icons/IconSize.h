#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QSize>

/// One of the named, square sizes of icons.
class IconSize : public QSize
{
    Q_DECLARE_TR_FUNCTIONS(IconSize)

public:
    /// The value is the side in pixels. Default is the size that the style gives to tool bars.
    enum Size : int { Default = 0, Small = 16, Medium = 22, Large = 32, Huge = 48, Oversized = 128, Maximum = 256 };

    explicit IconSize(Size size);

    /// The names that the user sees.
    static const QMap<Size, QString>& map();
};
