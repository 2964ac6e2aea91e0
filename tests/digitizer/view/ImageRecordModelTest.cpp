/*
 * Fills a table model with image records and checks the order of its rows and what each cell and
 * header gives for the display, tooltip and foreground roles. Sorting is requested before the
 * records are set, so the model has to keep the order and apply it to data that arrives later.
 */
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
        // Versions count from zero inside a record and from one in the name, so version 1 reads
        // "(v2)" and version 0 adds nothing.
        QTest::newRow("name") << 0 << Qt::AscendingOrder << "a (v2),b,c";
        QTest::newRow("path, descending") << 1 << Qt::DescendingOrder << "a (v2),c,b";
        // Records b and c share the time 1, so their names decide between them.
        QTest::newRow("time, then name") << 2 << Qt::AscendingOrder << "b,c,a (v2)";
        // A column that does not exist leaves the records in the order they were given.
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
            // Only b was marked as not valid, so no other row may have a text colour of its own.
            QCOMPARE(index.data(Qt::ForegroundRole).isValid(), names.last() == "b");
        }
        QTEST(names.join(','), "names");
    }

    void showsNameDirectoryAndTime()
    {
        ImageRecord unknown{File()};
        unknown.file().setTime(TimeStamp(-1)).setValid(false);
        ImageRecordModel model;
        model.set({ImageRecord(File("/plots/decay.png"), 2), unknown}); // the nameless first

        const auto row = [&](int row, int role) {
            QStringList cells;
            // Goes one column too far on purpose: the cell past the end has to be empty, which
            // gives the last "" in each expected row.
            for (int column = 0; column <= model.columnCount(); ++column)
                cells << model.index(row, column).data(role).toString();
            return cells;
        };
        QCOMPARE(row(1, Qt::DisplayRole).mid(0, 2), QStringList({"decay.png (v3)", "/plots"}));
        // The time of this record was not set by the test, so only its format can be checked.
        QVERIFY(QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d$)").match(row(1, Qt::DisplayRole)[2]).hasMatch());
        QCOMPARE(row(1, Qt::ToolTipRole),
                 QStringList({"/plots/decay.png", "/plots/decay.png", "/plots/decay.png", ""}));
        QCOMPARE(row(0, Qt::DisplayRole), QStringList({"untitled", "", "Unknown", ""}));
        // The exact flags: rows can be selected but not edited, even for a record without a usable
        // file.
        QCOMPARE(model.index(0, 0).flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(),
                 QPalette().color(QPalette::Disabled, QPalette::Text));

        QStringList titles;
        for (int section = 0; section <= model.columnCount(); ++section)
            titles << model.headerData(section, Qt::Horizontal).toString();
        QCOMPARE(titles, QStringList({"File", "Path", "Last Accessed", ""}));
        QVERIFY(!model.headerData(0, Qt::Vertical).isValid() &&
                !model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
};

DRAVINOTE_TEST_MAIN(ImageRecordModelTest)
#include "ImageRecordModelTest.moc"
