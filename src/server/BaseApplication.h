#pragma once

#include "server/BaseCoreApplication.h"

#include <QAction>
#include <QIcon>

/// The desktop side of the application object: its icon, fonts and icon theme, and the actions that every program has.
class BaseApplication : public BaseCoreApplication
{
    Q_OBJECT

public:
    BaseApplication(QObject* parent, const CommandLineArguments& arguments);
    ~BaseApplication() override;

    /// False when the arguments only ask for a text, for which a QCoreApplication is enough.
    static bool needsDisplay(const CommandLineArguments& arguments);

    bool initApplicationManager() override;
    bool realizeWidget() override;
    CommandLineParser commandLineParser(const CommandLineArguments& arguments = CommandLineArguments(),
                                        bool ignoreWarnings = true) const override;

    virtual QIcon applicationIcon() const = 0;
    /// One sentence on what the program does, for the About box.
    virtual QString applicationDescription() const = 0;

    /// Whether the text editors get the fixed-pitch font.
    bool useFixedFonts() const { return useFixedFonts_; }
    void setUseFixedFonts(bool on);

    /// @name Null until realizeWidget()
    /// @{
    QAction* aboutAction() const { return aboutAction_; }
    QAction* aboutQtAction() const { return aboutQtAction_; }
    QAction* configurationAction() const { return configurationAction_; }
    QAction* quitAction() const { return quitAction_; }
    /// @}

public slots:
    /// Shows the wait cursor until idle().
    void busy();
    void idle();

protected:
    /// An action that this object owns, and that calls the slot.
    template <typename Receiver, typename Slot>
    QAction* _makeAction(Receiver* receiver, Slot slot, const QIcon& icon, const QString& text,
                         const QKeySequence& shortcut = QKeySequence())
    {
        auto* action = new QAction(icon, text, this);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, receiver, slot);
        return action;
    }

protected slots:
    /// Runs the configuration dialog.
    virtual void _configuration() = 0;
    virtual void _aboutToQuit();
    void _aboutQt();

private:
    static CommandLineParser _desktopParser();

    void _installActions();
    void _about();
    void _updateConfiguration();
    void _updateIconTheme();
    void _updateFonts();
    void _applyDesktopFonts();
    void _applyFonts(const QString& general, const QString& fixed);

    bool useFixedFonts_ = false;
    QAction* aboutAction_ = nullptr;
    QAction* aboutQtAction_ = nullptr;
    QAction* configurationAction_ = nullptr;
    QAction* quitAction_ = nullptr;
};
