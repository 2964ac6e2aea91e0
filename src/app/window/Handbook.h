#pragma once

#include <QCoreApplication>
#include <QStringList>

/// The pages that Help shows, as tables for the help manager: a title, then its HTML text, and last a null string.
class Handbook
{
    Q_DECLARE_TR_FUNCTIONS(Handbook)

public:
    Handbook() = delete;

    static QStringList pages();

    /// The link of an empty address is left out.
    static QStringList contactPage(const QString& downloadAddress, const QString& reportAddress);

private:
    static QString _introduction();
    static QString _quickStart();
    static QString _mainWindow();
    static QString _mainMenu();
    static QString _display();
    static QString _referencePointPanel();
    static QString _markerList();
    static QString _errorDialog();
    static QString _printDialog();
};
