#pragma once

#include "digitizer/data/DigitizerSettings.h"
#include "foundation/XmlOptions.h"

/// Gives the digitizer's widgets their settings, in tests that run without the application.
inline void installDigitizerDefaults()
{
    using namespace Setting;
    const std::pair<QLatin1StringView, const char*> defaults[] = {{POINT_SIZE, "10"},
                                                                  {PEN_SIZE, "2"},
                                                                  {INACTIVE_POINT_COLOR, "#cccccc"},
                                                                  {POINT_COLOR, "#ff8c00"},
                                                                  {REF_POINT_COLOR, "#0000aa"},
                                                                  {SELECTED_POINT_COLOR, "#aa0000"},
                                                                  {HOVER_POINT_COLOR, "#ffd100"},
                                                                  {SHOW_INACTIVE_POINTS, "1"},
                                                                  {SHOW_REF_POINTS, "1"},
                                                                  {SHOW_SCAN_LINES, "1"},
                                                                  {ZOOM_FACTOR, "1"},
                                                                  {ZOOM_MODE, "3"},
                                                                  {DEFAULT_ERROR_X, "0"},
                                                                  {DEFAULT_ERROR_Y, "0.2"},
                                                                  {DEFAULT_ERROR_SYST_X, "0"},
                                                                  {DEFAULT_ERROR_SYST_Y, "0.25"}};
    for (const auto& [name, value] : defaults)
        XmlOptions::get().setRaw(name, value);
}
