// The least that Qt needs to show an image: bare_viewer <width> <height> <image> [XML file to parse first]

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>

#include <cstdlib>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();

    QDomDocument document;
    QFile file(arguments.value(4));
    if (arguments.size() > 4 && !(file.open(QIODevice::ReadOnly) && document.setContent(&file)))
        return EXIT_FAILURE;

    QImageReader::setAllocationLimit(0);
    auto* label = new QLabel;
    label->setPixmap(QPixmap(arguments.value(3)));

    QScrollArea area;
    area.setWidget(label);
    area.resize(arguments.value(1).toInt(), arguments.value(2).toInt());
    area.show();
    return QApplication::exec();
}
