/*
 * Gives the application object its desktop side: window icon, fonts, icon theme and the standard
 * actions. The constructor ties one signal, configurationChanged(), to three updates, so that
 * these follow a change of the settings. A start goes through initApplicationManager(), which sets
 * the icon and hands over to the core class, and comes to realizeWidget() when the instance may
 * run; the actions are made there. The command line parser is the core one with two of Qt's
 * options added, and needsDisplay() uses it without an object.
 */
#include "server/BaseApplication.h"

#include "foundation/Debug.h"
#include "foundation/FontText.h"
#include "foundation/Util.h"
#include "foundation/XmlOptions.h"
#include "server/AboutBox.h"
#include "server/Addresses.h"
#include "server/AppEventFilter.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSettings>

#include <utility>

namespace {

/// Below the home directory. Where both exist, the second holds.
constexpr const char* DesktopFontFiles[] = {"/.kde4/share/config/kdeglobals", "/.kde/share/config/kdeglobals"};

} // namespace

BaseApplication::BaseApplication(QObject* parent, const CommandLineArguments& arguments)
    : BaseCoreApplication(parent, arguments)
{
    Debug::entry();
    // Slots run in the order in which they were connected: the icon engine reloads first, then the
    // fonts change, and the icon theme comes last.
    connect(this, &ConfigurationSource::configurationChanged, this, &BaseApplication::_updateConfiguration);
    connect(this, &ConfigurationSource::configurationChanged, this, &BaseApplication::_updateFonts);
    connect(this, &ConfigurationSource::configurationChanged, this, &BaseApplication::_updateIconTheme);
}

BaseApplication::~BaseApplication()
{
    Debug::entry();
}

bool BaseApplication::needsDisplay(const CommandLineArguments& arguments)
{
    // Either flag is enough, whatever else is on the line: "-v -style fusion" gives false.
    CommandLineParser parser = _desktopParser();
    parser.parse(arguments);
    return !parser.hasFlag(HelpFlag) && !parser.hasFlag(VersionFlag);
}

bool BaseApplication::initApplicationManager()
{
    Debug::entry();
    // A run that only prints a text may have a plain QCoreApplication, which has no window icon.
    // The icon is set before the call of the base class, since that can build the window at once.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setWindowIcon(applicationIcon());
    return BaseCoreApplication::initApplicationManager();
}

bool BaseApplication::realizeWidget()
{
    Debug::entry();
    // The base class returns true for the first call only. Without this test, a second call would
    // connect aboutToQuit() twice and make a second set of actions.
    if (!BaseCoreApplication::realizeWidget())
        return false;

    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &BaseApplication::_aboutToQuit);
    _updateIconTheme();
    _installActions();
    return true;
}

CommandLineParser BaseApplication::commandLineParser(const CommandLineArguments& arguments, bool ignoreWarnings) const
{
    CommandLineParser parser = _desktopParser();
    // Without arguments the parser comes back with its options registered and nothing parsed. The
    // core class calls this override during the start, and so accepts the desktop options too.
    return arguments.isEmpty() ? parser : parser.parse(arguments, ignoreWarnings);
}

CommandLineParser BaseApplication::_desktopParser()
{
    Debug::line(1, "BaseApplication::commandLineParser");

    // Qt reads these itself. They are registered to be accepted, and to be in the usage text.
    CommandLineParser parser = _coreParser();
    // The core parser arrives with the application group selected, so the group changes before
    // Qt's options are registered.
    parser.setGroup(CommandLineParser::qtGroup());
    parser.registerOption("-style", tr("string"), tr("Qt widget style"));
    parser.registerOption("-graphicssystem", tr("string"), tr("Qt drawing backend (native|raster)"));
    return parser;
}

void BaseApplication::setUseFixedFonts(bool on)
{
    // The old value is compared with the new one, so only a real change sets the fonts: a call
    // with false on a new object does nothing.
    if (std::exchange(useFixedFonts_, on) != on)
        _updateFonts();
}

void BaseApplication::busy()
{
    // Qt keeps override cursors on a stack, so each busy() needs an idle() of its own. Processing
    // events lets the cursor show before the long work begins, but it also runs whatever is
    // pending: slots can be called from in here.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
}

void BaseApplication::idle()
{
    QApplication::restoreOverrideCursor();
}

void BaseApplication::_installActions()
{
    using Self = BaseApplication;
    const QIcon qtLogo = IconEngine::get(IconNames::QtLogo, IconEngine::UseCache | IconEngine::Reserved);

    aboutAction_ = _makeAction(this, &Self::_about, applicationIcon(), tr("About %1").arg(applicationName()));
    aboutQtAction_ = _makeAction(this, &Self::_aboutQt, qtLogo, tr("About Qt"));
    quitAction_ =
        _makeAction(this, &Self::quit, IconEngine::get(IconNames::ApplicationExit), tr("Exit"), QKeySequence::Quit);
    // The slot is pure virtual here; the pointer to it still calls the derived class's dialog.
    configurationAction_ = _makeAction(this, &Self::_configuration, IconEngine::get(IconNames::Configure),
                                       tr("Configure %1...").arg(applicationName()));
}

void BaseApplication::_aboutToQuit()
{
    Debug::entry();
}

void BaseApplication::_aboutQt()
{
    Debug::entry();
    // The filter is a local object, so it lasts as long as the message box, which blocks until it
    // is closed.
    Server::AppEventFilter filter;
    QMessageBox::aboutQt(nullptr);
}

void BaseApplication::_about()
{
    Debug::entry();
    AboutBox box({.name = applicationName(),
                  .version = applicationVersion(),
                  .versionNote = applicationVersionNote(),
                  .description = applicationDescription(),
                  .licenseAddress = Addresses::License,
                  .mailAddress = Addresses::ContactMail},
                 applicationIcon());

    Server::AppEventFilter filter;
    box.exec();
}

void BaseApplication::_updateConfiguration()
{
    Debug::entry();
    const QIcon icon = applicationIcon();
    QApplication::setWindowIcon(icon);
    // The application's icon serves windows that have none of their own. The loop also reaches
    // those that were given one.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->setWindowIcon(icon);

    IconEngine::get().reload();
}

void BaseApplication::_updateIconTheme()
{
    Debug::entry();
    const Options& options = XmlOptions::get();
    if (!options.get<bool>(Setting::USE_ICON_THEME))
        return;

    // This replaces the whole list of search paths, so the configured directory is in place before
    // the theme is named.
    QIcon::setThemeSearchPaths({options.text(Setting::ICON_THEME_PATH)});
    QIcon::setThemeName(options.text(Setting::ICON_THEME));
}

void BaseApplication::_updateFonts()
{
    Debug::entry();
    const Options& options = XmlOptions::get();
    if (options.get<bool>(Setting::USE_SYSTEM_FONT))
        _applyDesktopFonts();
    else
        _applyFonts(options.text(Setting::FONT_NAME), options.text(Setting::FIXED_FONT_NAME));
}

void BaseApplication::_applyDesktopFonts()
{
    bool found = false;
    for (const char* name : DesktopFontFiles) {
        // The settings read whatever is there, and a pipe or a device would keep the start waiting.
        const File file(Util::home() + name);
        if (!QFileInfo(file).isFile())
            continue;

        // In an INI file, keys without a section's name are those of the General section, where
        // "font" and "fixed" are looked up.
        QSettings settings(file, QSettings::IniFormat);
        settings.sync();
        // To QSettings, a font's description is a list.
        const QString general = settings.value("font").toStringList().join(',');
        // An entry such as Sans,10,-1 is read as three strings and joined to the same text again.
        // A missing key gives an empty text.
        const QString fixed = settings.value("fixed").toStringList().join(',');
        Debug::line(1, "BaseApplication::_updateFonts - font: ", general);
        Debug::line(1, "BaseApplication::_updateFonts - fixed: ", fixed);
        _applyFonts(general, fixed);
        found = true;
    }

    if (!found) {
        // Not QFont(), which is the application's present font: the one that the user has just given up.
        const QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QApplication::setFont(font);
        QApplication::setFont(font, "QTextEdit");
    }
}

void BaseApplication::_applyFonts(const QString& general, const QString& fixed)
{
    QFont font = fontFromText(general);
    // Without a class name, setFont() drops the fonts that were set for single classes, so the
    // calls for the editors must come after it.
    QApplication::setFont(font);

    if (useFixedFonts_)
        font = fontFromText(fixed, font);
    // With useFixedFonts_ off, this is still the general font, which is how the editors get it
    // back. Classes derived from the two editors are covered as well.
    QApplication::setFont(font, "QTextEdit");
    QApplication::setFont(font, "QPlainTextEdit");
}
