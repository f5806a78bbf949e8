// Interpolation: a point change whose recompute (X Values or Y Values) fails
// partway down the table leaves no figure worked from the old points. Rows
// worked before the failure keep their new figures; the failing row and every
// row after it lose theirs, and what the user typed stays.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "tools/math/Interpolation.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class RecomputeDriver : public test::MenuWindowDriver<Interpolation> {
public:
    RecomputeDriver() : MenuWindowDriver(ToolGroup::Math, "Interpolation") {}
    Grid* G() { return w->dxGrid1(); }
    std::vector<QStringList> Table(int rows) {
        std::vector<QStringList> table;
        for (int r = 0; r < rows; ++r) table.push_back({G()->CellValue(r, 0), G()->CellValue(r, 1)});
        return table;
    }
    void Choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        test::Settle();
    }
};

using InterpolationFailedRecompute = test::WindowTest<RecomputeDriver>;

// The line through (0, 0) and (1, 1). Held values 1, 1e9 and 2 are typed in
// the held column, 3 in the other one (its held cell is then a figure). The
// point that makes the line steep (Y2 for X Values, X2 for Y Values) sends
// the second row's figure past 1e12: the first row is worked, the rest are not.
TEST_F(InterpolationFailedRecompute, RowsFromTheFailureOnLoseTheirOldFigures) {
    for (int held = 0; held < 2; ++held) {
        SCOPED_TRACE(held == 0 ? "X Values" : "Y Values");
        ASSERT_NO_FATAL_FAILURE(Open());
        Choose(held == 0 ? w->optHoldX() : w->optHoldY());
        for (int i = 0; i < 4; ++i)
            test::TypeInto(Entry(i), i < 2 ? "0" : "1", Qt::Key_Return, test::OldText::Erased);
        const int other = 1 - held;
        test::TypeIntoCell(G(), 0, held, "1");
        test::TypeIntoCell(G(), 1, held, "1000000000");
        test::TypeIntoCell(G(), 2, held, "2");
        test::TypeIntoCell(G(), 3, other, "3");
        const auto row = [held](const QString& heldText, const QString& otherText) {
            return held == 0 ? QStringList{heldText, otherText} : QStringList{otherText, heldText};
        };
        ASSERT_EQ(Table(4), (std::vector<QStringList>{row("1.00000", "1.00000"),
                                                      row("1000000000.00000", "1000000000.00000"),
                                                      row("2.00000", "2.00000"), row("3.00000", "3.00000")}));
        ASSERT_TRUE(w->btnPrint()->isEnabled());

        // X Values: Y2; Y Values: X2. The line's slope (or its inverse) becomes 10000.
        test::TypeInto(Entry(held == 0 ? 3 : 2), "10000", Qt::Key_Return, test::OldText::Erased);
        EXPECT_EQ(Table(5), (std::vector<QStringList>{row("1.00000", "10000.00000"), row("1000000000.00000", ""),
                                                      row("2.00000", ""), row("", "3.00000"), row("", "")}));
        EXPECT_EQ(w->StatusText(), CalculationErrorText);
        EXPECT_FALSE(w->btnPrint()->isEnabled());

        // Back to a gentle line: every row is worked again from what was typed.
        test::TypeInto(Entry(held == 0 ? 3 : 2), "2", Qt::Key_Return, test::OldText::Erased);
        const std::vector<QStringList> gentle =
            held == 0 ? std::vector<QStringList>{{"1.00000", "2.00000"},
                                                 {"1000000000.00000", "2000000000.00000"},
                                                 {"2.00000", "4.00000"},
                                                 {"1.50000", "3.00000"}}
                      : std::vector<QStringList>{{"2.00000", "1.00000"},
                                                 {"2000000000.00000", "1000000000.00000"},
                                                 {"4.00000", "2.00000"},
                                                 {"3.00000", "1.50000"}};
        EXPECT_EQ(Table(4), gentle);
        EXPECT_NE(w->StatusText(), CalculationErrorText);
    }
}

}  // namespace
}  // namespace velmora
