// Interpolation: a value typed over a computed figure, a point fixed with its
// value written otherwise, and what the status bar and Print say once a run
// has worked every row. The sequences run in each option, in every row and
// both columns, and in every point.
#include "WindowTestSupport.h"

#include "tools/math/Interpolation.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString kOk = QStringLiteral("Data Entry OK");

class FixDriver : public test::MenuWindowDriver<Interpolation> {
public:
    FixDriver() : MenuWindowDriver(ToolGroup::Math, "Interpolation") {}
    Grid* G() { return w->dxGrid1(); }
    void Point(int i, const QString& text) { test::TypeInto(Entry(i), text, Qt::Key_Return, test::OldText::Erased); }
    void Points(const QStringList& xy) {
        for (int i = 0; i < xy.size(); ++i) Point(i, xy[i]);
    }
    QStringList Stored(int row) { return {G()->CellValue(row, 0), G()->CellValue(row, 1)}; }
    std::vector<QStringList> Table(int rows = 4) {
        std::vector<QStringList> table;
        for (int r = 0; r < rows; ++r) table.push_back(Stored(r));
        return table;
    }
    void Choose(int option) {
        QRadioButton* button = option == 0 ? w->optNone() : option == 1 ? w->optHoldX() : w->optHoldY();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        test::Settle();
    }
    bool PrintOn() { return w->btnPrint()->isEnabled(); }
};

using InterpolationFixes = test::WindowTest<FixDriver>;

const char* OptionName(int option) { return option == 0 ? "None" : option == 1 ? "X Values" : "Y Values"; }

// Points (10, 50) and (30, 20): X 12, 18, 24 give Y 47, 38, 29. The rows are
// typed in one column and a value is typed over the other column's figure:
// "3z5" (z refused, 35 left) or a value too large (refused, the figure kept).
// The row's typed cell, which a valid value there would work out again, is
// empty while the refusal stands, the other rows as they were; the fix with
// 35 solves it (X 35 gives Y 12.5, Y 35 gives X 20).
TEST_F(InterpolationFixes, AValueTypedOverAFigureEmptiesThePartnerItWouldRecompute) {
    const QStringList xs = {"12.00000", "18.00000", "24.00000"}, ys = {"47.00000", "38.00000", "29.00000"};
    struct Case {
        QString typed;
        bool cut;
    };
    for (int option = 0; option < 3; ++option)
        for (int typedColumn = 0; typedColumn < 2; ++typedColumn)
            for (int row = 0; row < 3; ++row)
                for (const Case& c : {Case{"3z5", true}, Case{"10000000000000", false}}) {
                    const int over = 1 - typedColumn;
                    SCOPED_TRACE(QString("%1, rows typed in column %2, row %3, %4")
                                     .arg(OptionName(option))
                                     .arg(typedColumn)
                                     .arg(row)
                                     .arg(c.typed)
                                     .toStdString());
                    ASSERT_NO_FATAL_FAILURE(Open());
                    Choose(option);
                    Points({"10", "50", "30", "20"});
                    const QStringList& typed = typedColumn == 0 ? xs : ys;
                    for (int r = 0; r < 3; ++r) test::TypeIntoCell(G(), r, typedColumn, typed[r].left(2));
                    for (int r = 0; r < 3; ++r) ASSERT_EQ(Stored(r), (QStringList{xs[r], ys[r]}));
                    ASSERT_TRUE(PrintOn());
                    std::vector<QStringList> expected = Table();
                    QStringList& changed = expected[static_cast<size_t>(row)];
                    changed[typedColumn] = "";
                    if (c.cut) changed[over] = "35";
                    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), row, over, c.typed));
                    EXPECT_EQ(Table(), expected);
                    EXPECT_FALSE(PrintOn());
                    EXPECT_NE(w->StatusText(), kOk);
                    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), row, over, "35"));
                    changed = over == 1 ? QStringList{"20.00000", "35.00000"} : QStringList{"35.00000", "12.50000"};
                    EXPECT_EQ(Table(), expected);
                    EXPECT_EQ(w->StatusText(), kOk);
                    EXPECT_TRUE(PrintOn());
                }
}

// Points 12.5 / 101.20 and 87.5 / 98.45, rows X 20, X 50 and Y 100. A point
// is refused (a value too large, "101..2"-like, a cut "1e1"), then fixed with
// its value written otherwise: nothing changed, so whatever the option, every
// figure comes back, the typed cells stay, and the window says it worked.
TEST_F(InterpolationFixes, APointFixedWithItsValueWrittenOtherwiseIsNoChange) {
    const QStringList points = {"12.5", "101.20", "87.5", "98.45"};
    const QStringList otherwise = {"12.50", "101.2", "87.50000", "98.450"};
    struct Refusal {
        QString typed;
        bool cut;
    };
    const Refusal refusals[] = {{"10000000000000", false}, {"9..5", false}, {"1e1", true}};
    for (int option = 0; option < 3; ++option)
        for (int point = 0; point < 4; ++point)
            for (const Refusal& refusal : refusals) {
                SCOPED_TRACE(QString("%1, point %2, %3").arg(OptionName(option)).arg(point).arg(refusal.typed).toStdString());
                ASSERT_NO_FATAL_FAILURE(Open());
                Choose(option);
                Points(points);
                test::TypeIntoCell(G(), 0, 0, "20");
                test::TypeIntoCell(G(), 1, 0, "50");
                test::TypeIntoCell(G(), 2, 1, "100");
                const std::vector<QStringList> before = Table();
                ASSERT_EQ(before[0][0], "20.00000");
                ASSERT_FALSE(before[2][0].isEmpty());
                Point(point, refusal.typed);
                if (refusal.cut) {
                    ASSERT_EQ(Entry(point)->EditValue(), "11");
                }
                EXPECT_FALSE(PrintOn());
                // The typed cells stay, the figures go.
                const std::vector<QStringList> refused = Table();
                EXPECT_EQ(refused[0], (QStringList{"20.00000", ""}));
                EXPECT_EQ(refused[2], (QStringList{"", "100.00000"}));
                Point(point, otherwise[point]);
                EXPECT_EQ(Table(), before);
                EXPECT_EQ(w->StatusText(), kOk);
                EXPECT_TRUE(PrintOn());
                // A point written otherwise without a refusal changes nothing either.
                Point((point + 1) % 4, otherwise[(point + 1) % 4]);
                EXPECT_EQ(Table(), before);
                EXPECT_EQ(w->StatusText(), kOk);
                EXPECT_TRUE(PrintOn());
            }
}

// Points (10, 50) and (30, 20), rows X 12, X 18 and Y 29 (X 24). Y2 becomes 30
// (the line Y = 60 - X) by a valid change, or by the fix of a refused or cut
// value. On a valid change "X Values" works Y from each X (48, 42, 36), "Y
// Values" X from each Y (13, 22, 31); after a refusal, which took the figures
// of the old line, the fix works each row from its typed cell. Either way a
// run that worked every row says so and Print comes on. "None (Clears
// Table)" empties the table and waits for data.
TEST_F(InterpolationFixes, ARunThatWorksEveryRowIsASuccess) {
    enum class Change { Valid, FixOfRefused, FixOfCut };
    for (int option = 0; option < 3; ++option)
        for (Change change : {Change::Valid, Change::FixOfRefused, Change::FixOfCut}) {
            SCOPED_TRACE(QString("%1, change %2").arg(OptionName(option)).arg(static_cast<int>(change)).toStdString());
            ASSERT_NO_FATAL_FAILURE(Open());
            Choose(option);
            Points({"10", "50", "30", "20"});
            test::TypeIntoCell(G(), 0, 0, "12");
            test::TypeIntoCell(G(), 1, 0, "18");
            test::TypeIntoCell(G(), 2, 1, "29");
            ASSERT_EQ(Table(3), (std::vector<QStringList>{
                                    {"12.00000", "47.00000"}, {"18.00000", "38.00000"}, {"24.00000", "29.00000"}}));
            if (change == Change::FixOfRefused) Point(3, "4..5");
            if (change == Change::FixOfCut) Point(3, "3x0");
            if (change != Change::Valid) {
                ASSERT_FALSE(PrintOn());
            }
            Point(3, "30");
            if (option == 0) {
                EXPECT_EQ(Table(3), (std::vector<QStringList>(3, QStringList{"", ""})));
                EXPECT_EQ(w->StatusText(), "Awaiting valid data ...");
                continue;
            }
            // The refusal took every figure worked from the old points: the
            // fix works each row from the cell typed in it.
            const std::vector<QStringList> expected =
                change != Change::Valid
                    ? std::vector<QStringList>{{"12.00000", "48.00000"}, {"18.00000", "42.00000"}, {"31.00000", "29.00000"}}
                : option == 1
                    ? std::vector<QStringList>{{"12.00000", "48.00000"}, {"18.00000", "42.00000"}, {"24.00000", "36.00000"}}
                    : std::vector<QStringList>{{"13.00000", "47.00000"}, {"22.00000", "38.00000"}, {"31.00000", "29.00000"}};
            EXPECT_EQ(Table(3), expected);
            EXPECT_EQ(w->StatusText(), kOk);
            EXPECT_TRUE(PrintOn());
        }
}

// A row whose figure is an earlier line's "No solution" (the points shared
// the coordinate typed) has no held value in the option's column: the run
// works it from the cell typed in it, so no "No solution" stands beside a
// line that gives the figure, and the run is a success.
TEST_F(InterpolationFixes, AnEarlierLinesNoSolutionIsWorkedFromTheTypedCell) {
    struct Case {
        QStringList points;
        int typedColumn;
        QString typed;
        int option;
        int point;
        QString changed;
        QStringList before, after;
    };
    const Case cases[] = {
        // X1 = X2: X 3 has no Y; X2 5 gives the line Y = X + 4.
        {{"1", "5", "1", "9"}, 0, "3", 2, 2, "5", {"3.00000", "No solution"}, {"3.00000", "7.00000"}},
        {{"1", "5", "1", "9"}, 0, "3", 1, 2, "5", {"3.00000", "No solution"}, {"3.00000", "7.00000"}},
        // Y1 = Y2: Y 7 has no X; Y2 9 gives the line X = 1 + (Y - 5) / 2.
        {{"1", "5", "3", "5"}, 1, "7", 1, 3, "9", {"No solution", "7.00000"}, {"2.00000", "7.00000"}},
        {{"1", "5", "3", "5"}, 1, "7", 2, 3, "9", {"No solution", "7.00000"}, {"2.00000", "7.00000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1, typed %2 in column %3").arg(OptionName(c.option), c.typed).arg(c.typedColumn).toStdString());
        ASSERT_NO_FATAL_FAILURE(Open());
        Choose(c.option);
        Points(c.points);
        test::TypeIntoCell(G(), 0, c.typedColumn, c.typed);
        ASSERT_EQ(Stored(0), c.before);
        Point(c.point, c.changed);
        EXPECT_EQ(Stored(0), c.after);
        EXPECT_EQ(w->StatusText(), kOk);
        EXPECT_TRUE(PrintOn());
    }
}

}  // namespace
}  // namespace velmora
