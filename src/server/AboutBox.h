#pragma once

#include <QCoreApplication>
#include <QMessageBox>

/// Tells the program's name, version and purpose.
class AboutBox : public QMessageBox
{
    Q_DECLARE_TR_FUNCTIONS(AboutBox)

public:
    /// Plain texts. One that is empty is left out.
    struct Content
    {
        QString name;
        QString version;
        QString versionNote;
        QString description;
        QString licenseAddress;
        QString mailAddress;
    };

    AboutBox(const Content& content, const QIcon& icon);

private:
    static QString _richText(const Content& content);
};
