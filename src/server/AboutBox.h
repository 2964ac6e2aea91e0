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

protected:
    /// Centres the box on the active window. Only now does a message box have its size.
    void showEvent(QShowEvent* event) override;

private:
    static QString _richText(const Content& content);
};
