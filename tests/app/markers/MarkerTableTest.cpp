/*
 * Checks that a set of markers gives the same error sizes in each printed form and in the table
 * model. One mixed set feeds all the tests: it has a fractional error on a negative coordinate and
 * an error that only the other marker has. The C form is also compiled and run, which proves its
 * syntax and a few of its values.
 */
#include "app/markers/MarkerTable.h"
#include "app/markers/RefPointModel.h"
#include "support/SandboxTest.h"

#include <QProcess>

namespace {

using Kind = RefPoint::ErrorKind;

// Works on its own copy of the marker and returns it. The bar ends are set one pixel off in both
// directions whatever the size, so expected sizes must come from plus and minus and not from the
// bar.
RefPoint withError(RefPoint marker, Kind kind, double plus, double minus, bool relative = false)
{
    RefPoint::Error& error = marker.error(kind);
    error.mode = RefPoint::Error::Asymmetric;
    error.plus = plus;
    error.minus = minus;
    error.relative = relative;
    error.plusPoint = marker.global() + QPointF(1, 1);
    error.minusPoint = marker.global() - QPointF(1, 1);
    return marker;
}

/// The first marker has a fractional x error on a negative coordinate, the second a systematic y error only.
RefPoint::List mixedSet()
{
    return {withError(RefPoint({5, 5}, {-20, 2}), Kind::X, 0.1, 0.3, true),
            withError(RefPoint({9, 9}, {3, 4.5}), Kind::SystY, 0.5, 0.25)};
}

} // namespace

class MarkerTableTest : public SandboxTest
{
    Q_OBJECT

private slots:
    // A fraction of a negative coordinate swaps sides: for x = -20, plus 0.1 reaches -22 and minus
    // 0.3 reaches -14, which prints as +6 and -2. Columns appear for the errors that at least one
    // marker has. A marker without that error gets bare signs, or 0 in the C form.
    void prints_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("raw") << int(MarkerTable::Raw) << ""
                             << "x      x_stat         y    y_syst        \n"
                                "-20.0  +6.00, -2.00   2.0  +, -          \n"
                                "3.0    +, -           4.5  +0.50, -0.25  \n\n";
        QTest::newRow("LaTeX") << int(MarkerTable::LaTeX) << "set2"
                               << "\\begin{tabular}{c|c|c|c}\n"
                                  " x\\_set2 & x\\_stat\\_set2    & y\\_set2 & y\\_syst\\_set2    \\\\\n"
                                  "\\hline\n"
                                  " $-20.0$ & $+6.00$, $-2.00$ & $2.0$   & $+$, $-$         \\\\\n"
                                  " $3.0$   & $+$, $-$         & $4.5$   & $+0.50$, $-0.25$ \\\\\n"
                                  "\\end{tabular}\n\n";
        QTest::newRow("C") << int(MarkerTable::C) << ""
                           << "    const int n_points  = 2;\n"
                              "    double x[2] = { -20.0, 3.0 };\n"
                              "    double x_err_plus[2] = { 6.00, 0 };\n"
                              "    double x_err_minus[2] = { 2.00, 0 };\n"
                              "    double y[2] = { 2.0, 4.5 };\n"
                              "    double y_err_syst_plus[2] = { 0, 0.50 };\n"
                              "    double y_err_syst_minus[2] = { 0, 0.25 };\n\n";
        QTest::newRow("no form") << -1 << ""
                                 << "";
    }
    void prints()
    {
        QFETCH(int, form);
        QFETCH(QString, name);
        QTEST(MarkerTable(mixedSet(), name, "%.1f", "%.2f").print(MarkerTable::Form(form)), "text");
        // Without markers no form prints anything, not even a header.
        QCOMPARE(MarkerTable({}, name, "%.1f", "%.2f").print(MarkerTable::Form(form)), "");
    }

    void cFormCompiles()
    {
        // Both tables share one function body, so the set names have to keep their variables
        // apart. The second table gets formats that print no number, and y_set2[1] must still be
        // 4.5.
        const QString tables = MarkerTable(mixedSet(), "set1", "%.3f", "%e").print(MarkerTable::C) +
                               MarkerTable(mixedSet(), "set2", "%s", "").print(MarkerTable::C);
        const QString body = "return n_points_set1 == 2 && x_err_plus_set1[0] == 6 && y_set2[1] == 4.5 ? 0 : 1;";
        const File source = makeFile("table.c", ("int main(void) {\n" + tables + body + "}\n").toUtf8());

        QCOMPARE(QProcess::execute("gcc", {"-std=c99", "-pedantic-errors", source, "-o", homeFile("table")}), 0);
        QCOMPARE(QProcess::execute(homeFile("table"), {}), 0);
    }

    void modelShowsTheSameSizes()
    {
        RefPointModel model;
        model.set(mixedSet());
        model.setLocalFormat("%.1f");
        // Asks for a descending sort, after which the rows must still stand in the order of the
        // set, with x = -20 first.
        model.sort(RefPointModel::LocalColumn, Qt::DescendingOrder);

        // Joins all cells of a row, so empty error cells show as adjacent bars and a value in the
        // wrong column is noticed.
        const auto row = [&model](int number) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(number, column).data().toString();
            return cells.join('|');
        };
        QCOMPARE(row(0), "0|(5,5)|(-20.0,2.0)|( +6, -2 )|||");
        QCOMPARE(row(1), "1|(9,9)|(3.0,4.5)||||( +0.5, -0.25 )");

        // The text colour is set only while the markers are invalid; otherwise the view's own
        // colour applies.
        QVERIFY(!model.index(0, 0).data(Qt::ForegroundRole).isValid());
        model.setValid(false);
        QVERIFY(model.index(0, 0).data(Qt::ForegroundRole).isValid());
    }
};

DRAVINOTE_TEST_MAIN(MarkerTableTest)
#include "MarkerTableTest.moc"
