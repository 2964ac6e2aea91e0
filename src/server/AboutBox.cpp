/*
 * Fills a message box with a title, a picture and rich text put together from plain texts, and
 * places it when the program shows it. The constructor does the filling, showEvent() only the
 * placing.
 */
#include "server/AboutBox.h"

#include "server/HtmlLink.h"
#include "widgets/dialogs/QtUtil.h"

#include <QApplication>
#include <QIcon>
#include <QShowEvent>

namespace {

constexpr int PictureSize = 256;

QString capitalized(const QString& name)
{
    // "myTOOL" becomes "Mytool", and an empty name stays empty.
    return name.left(1).toUpper() + name.mid(1).toLower();
}

/// A version can carry the name of the toolkit as a prefix, which reads better behind it.
QString readableVersion(QString version)
{
    // "qt4_1.2" becomes "1.2 (qt4)".
    constexpr QLatin1StringView prefix{"qt4_"};
    return version.contains(prefix) ? version.remove(prefix) + " (qt4)" : version;
}

QString paragraph(const QString& html)
{
    return "<p>" + html + "</p>";
}

} // namespace

AboutBox::AboutBox(const Content& content, const QIcon& icon)
{
    setWindowTitle(tr("About %1").arg(capitalized(content.name)));
    setWindowIcon(icon);
    setIconPixmap(icon.pixmap(PictureSize));
    setTextFormat(Qt::RichText);
    setText(_richText(content));
    adjustSize();
}

void AboutBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // A spontaneous event comes from the window system, such as after being minimized, and must
    // not move a box that the user has placed elsewhere.
    if (!event->spontaneous())
        QtUtil::centerOnParent(this, QApplication::activeWindow());
}

QString AboutBox::_richText(const Content& content)
{
    QString text;
    if (!content.name.isEmpty())
        text += "<h3>" + capitalized(content.name).toHtmlEscaped() + "</h3>";

    if (!content.version.isEmpty()) {
        QString version = tr("Version ") + readableVersion(content.version);
        if (!content.versionNote.isEmpty())
            version += " (" + content.versionNote + ')';
        // Escaped as a whole, note included, because the box reads its text as HTML: a "<" would
        // otherwise start a tag.
        text += paragraph(version.toHtmlEscaped());
    }

    if (!content.description.isEmpty())
        text += paragraph(content.description.toHtmlEscaped());
    if (!content.licenseAddress.isEmpty())
        text += paragraph(htmlLink(content.licenseAddress, tr("License")));
    if (!content.mailAddress.isEmpty())
        text += paragraph(htmlLink("mailto:" + content.mailAddress, content.mailAddress));
    return text;
}
