#include "app/DefaultOptions.h"

#include "app/ApplicationSettings.h"
#include "foundation/Util.h"
#include "foundation/XmlOptions.h"

#include <QColor>

#include <initializer_list>
#include <utility>

namespace {

template <typename T>
void setAll(std::initializer_list<std::pair<QLatin1StringView, T>> settings)
{
    for (const auto& [name, value] : settings)
        XmlOptions::get().set(name, value);
}

} // namespace

void installDefaultOptions()
{
    using namespace Setting;

    Options& options = XmlOptions::get();
    options.setAutoDefault(true);

    setAll<int>({
        {MAIN_WINDOW_HEIGHT, 750},
        {MAIN_WINDOW_WIDTH, 700},
        {REFPOINT_LIST_MASK, 5},
        {REFPOINT_LIST_SORT_COLUMN, 2},
        {POINT_SIZE, 10},
        {PEN_SIZE, 2},
        {ZOOM_MODE, 3},
        {AUTO_HIDE_DELAY, 3000},
        {ANIMATION_DURATION, 200},
        {PRINT_FORMAT, 2},
        {DB_SIZE, 0},
    });
    setAll<bool>({
        {REFPOINT_TOOLBAR, true},
        {SHOW_INACTIVE_POINTS, true},
        {SHOW_REF_POINTS, true},
        {SHOW_SCAN_LINES, true},
        {SHOW_NOTIFICATIONS, true},
        {AUTO_HIDE_NOTIFICATIONS, true},
        {ANIMATE_NOTIFICATIONS, true},
    });
    setAll<QColor>({
        {SCROLL_AREA_COLOR, QColor(0x666666)},
        {INACTIVE_POINT_COLOR, QColor(0xcccccc)},
        {POINT_COLOR, QColor(0xff8c00)},
        {REF_POINT_COLOR, QColor(0x0000aa)},
        {SELECTED_POINT_COLOR, QColor(0xaa0000)},
        {HOVER_POINT_COLOR, QColor(0xffd100)},
    });
    setAll<double>({
        {ZOOM_FACTOR, 1.0},
        {DEFAULT_ERROR_X, 0.0},
        {DEFAULT_ERROR_Y, 0.2},
        {DEFAULT_ERROR_SYST_X, 0.0},
        {DEFAULT_ERROR_SYST_Y, 0.25},
    });
    setAll<QString>({{GLOBAL_FORMAT, "%.3f"}, {LOCAL_FORMAT, "%.3f"}, {ERROR_FORMAT, "%.3f"}});

    // Not recordable: the file does not name itself.
    options.set(RC_FILE, Option(File(".dravinoterc").addPath(Util::home()), Option::None));

    options.setAutoDefault(false);
}

void loadOptions()
{
    XmlOptions::get() = Options();
    XmlOptions::get().installDefaultOptions();
    installDefaultOptions();
    XmlOptions::setFile(XmlOptions::get().raw(Setting::RC_FILE));
    XmlOptions::read();

    // The file can name another one for the records. Were it to name none, they could not be saved.
    if (XmlOptions::get().raw(Setting::RC_FILE).isEmpty())
        XmlOptions::get().set(Setting::RC_FILE, Option(XmlOptions::file(), Option::None));
}
