#include "digitizer/view/ImageRecordModel.h"
#include "support/SandboxTest.h"

class ImageRecordModelTest : public SandboxTest
{
    Q_OBJECT

private slots:
    void sorts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("names");
        QTest::newRow("name") << 0 << Qt::AscendingOrder << "a (v2),b,c";
        QTest::newRow("path, descending") << 1 << Qt::DescendingOrder << "a (v2),c,b";
        QTest::newRow("time, then name") << 2 << Qt::AscendingOrder << "b,c,a (v2)";
        QTest::newRow("unknown column") << 9 << Qt::DescendingOrder << "c,a (v2),b";
    }
    void sorts()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QList<ImageRecord> records{ImageRecord(File("/y/c")), ImageRecord(File("/z/a"), 1), ImageRecord(File("/x/b"))};
        records[0].file().setTime(TimeStamp(1));
        records[2].file().setTime(TimeStamp(1)).setValid(false);

        ImageRecordModel model;
        model.sort(column, order);
        model.set(records);

        QStringList names;
        for (const QModelIndex& index : model.indexes()) {
            names << index.data().toString();
            QCOMPARE(index.data(Qt::ForegroundRole).isValid(), names.last() == "b");
        }
        QTEST(names.join(','), "names");
    }
};

DRAVINOTE_TEST_MAIN(ImageRecordModelTest)
#include "ImageRecordModelTest.moc"
