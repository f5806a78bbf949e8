// Interpolation: a value a refused key cut ("1x5" leaves 15) or a refused
// value changes only its own cell or point. Every figure worked from what
// the field held goes, in whichever row (first, middle, last) or point it
// stands and whichever option is chosen, and nothing else changes; the fix
// works the figures again.
#include "WindowTestSupport.h"

#include "tools/math/Interpolation.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class CutDriver : public test::MenuWindowDriver<Interpolation> {
public:
    CutDriver() : MenuWindowDriver(ToolGroup::Math, "Interpolation") {}
    Grid* G() { return w->dxGrid1(); }
    void Points(const QStringList& xy) {
        for (int i = 0; i < xy.size(); ++i) test::TypeInto(Entry(i), xy[i], Qt::Key_Return, test::OldText::Erased);
    }
    QStringList Stored(int row) { return {G()->CellValue(row, 0), G()->CellValue(row, 1)}; }
    std::vector<QStringList> Table() {
        std::vector<QStringList> rows;
        for (int r = 0; r < 4; ++r) rows.push_back(Stored(r));
        return rows;
    }
    void Choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        test::Settle();
    }
    // Types the row's value again, which leaves the cursor in the row's other
    // cell with its editor open, then opens the cell's editor with a
    // double-click, types over its text and leaves it with Enter.
    void TypeAfterDoubleClick(int row, int column, const QString& value, const QString& text) {
        const QPoint at = G()->visualRect(G()->model()->index(row, column)).center();
        QTest::mouseClick(G()->viewport(), Qt::LeftButton, {}, at);
        test::Settle();
        test::TypeKeysIntoFocus(value, column == 0 ? Qt::Key_Tab : Qt::Key_Backtab);
        QTest::mouseDClick(G()->viewport(), Qt::LeftButton, {}, G()->visualRect(G()->model()->index(row, column)).center());
        test::Settle();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && G()->isAncestorOf(editor));
        editor->selectAll();
        test::TypeKeysIntoFocus(text, Qt::Key_Return);
    }
};

using InterpolationCut = test::WindowTest<CutDriver>;

QRadioButton* Option(Interpolation* w, int i) {
    return i == 0 ? w->optNone() : i == 1 ? w->optHoldX() : w->optHoldY();
}

// Points (2, 3) and (12, 8): X 4, 6, 8 give Y 4, 5, 6. Rows typed in X and
// rows typed in Y, a cut or too-large value in the typed cell of the first,
// the middle and the last row, typed with the cursor on the cell or after a
// double-click (the cursor left on the row's other cell).
TEST_F(InterpolationCut, ACutOrRefusedCellTakesOnlyItsRowsFigure) {
    struct Case {
        QString typed;
        bool cut;  // "x" refused: the cell holds 15; else the value is refused and the cell keeps its own
    };
    const Case cases[] = {{"1x5", true}, {"10000000000000", false}};
    const QStringList xs = {"4.00000", "6.00000", "8.00000"}, ys = {"4.00000", "5.00000", "6.00000"};
    for (int mode = 0; mode < 3; ++mode)
        for (int typedColumn = 0; typedColumn < 2; ++typedColumn)
            for (int row = 0; row < 3; ++row)
                for (bool doubleClick : {false, true})
                    for (const Case& c : cases) {
                        SCOPED_TRACE(QString("option %1, column %2, row %3, %4, %5")
                                         .arg(mode)
                                         .arg(typedColumn)
                                         .arg(row)
                                         .arg(doubleClick ? "double-click" : "cursor")
                                         .arg(c.typed)
                                         .toStdString());
                        ASSERT_NO_FATAL_FAILURE(Open());
                        Choose(Option(w, mode));
                        Points({"2", "3", "12", "8"});
                        const QStringList& typed = typedColumn == 0 ? xs : ys;
                        for (int r = 0; r < 3; ++r) test::TypeIntoCell(G(), r, typedColumn, typed[r].left(1));
                        for (int r = 0; r < 3; ++r) ASSERT_EQ(Stored(r), (QStringList{xs[r], ys[r]}));
                        std::vector<QStringList> expected = Table();
                        QStringList& changed = expected[static_cast<size_t>(row)];
                        changed[1 - typedColumn] = "";
                        if (c.cut) changed[typedColumn] = "15";
                        if (doubleClick)
                            ASSERT_NO_FATAL_FAILURE(TypeAfterDoubleClick(row, typedColumn, typed[row].left(1), c.typed));
                        else
                            ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(G(), row, typedColumn, c.typed));
                        EXPECT_EQ(Table(), expected);
                        EXPECT_FALSE(w->btnPrint()->isEnabled());
                        EXPECT_NE(w->StatusText(), "Data Entry OK");
                        // Its fix works the row again, the other rows as they were.
                        test::TypeIntoCell(G(), row, typedColumn, typed[row].left(1));
                        for (int r = 0; r < 3; ++r) EXPECT_EQ(Stored(r), (QStringList{xs[r], ys[r]})) << r;
                        EXPECT_TRUE(w->btnPrint()->isEnabled());
                    }
}

// "1x3" typed over a point leaves 13 in it: every figure worked from the
// points goes, what was typed in the table stays, and no option's rule
// (clearing the table, working it from X or Y) runs on the cut value. Its
// fix calculates: back to what it was, the figures come back.
TEST_F(InterpolationCut, ACutOrRefusedPointTakesEveryFigureAndNothingElse) {
    struct Case {
        QString typed, held;
    };
    const QStringList points = {"2", "3", "12", "8"};
    for (int mode = 0; mode < 3; ++mode)
        for (int point = 0; point < 4; ++point)
            for (int typedColumn = 0; typedColumn < 2; ++typedColumn)
                for (const Case& c : {Case{"1x3", "13"}, Case{"10000000000000", "10000000000000"}, Case{"4..5", "4..5"}}) {
                    SCOPED_TRACE(QString("option %1, point %2, column %3, %4")
                                     .arg(mode)
                                     .arg(point)
                                     .arg(typedColumn)
                                     .arg(c.typed)
                                     .toStdString());
                    ASSERT_NO_FATAL_FAILURE(Open());
                    Choose(Option(w, mode));
                    Points(points);
                    test::TypeIntoCell(G(), 0, typedColumn, "4");
                    test::TypeIntoCell(G(), 1, typedColumn, "5");
                    const std::vector<QStringList> before = Table();
                    ASSERT_EQ(before[0], (typedColumn == 0 ? QStringList{"4.00000", "4.00000"}
                                                           : QStringList{"4.00000", "4.00000"}));
                    std::vector<QStringList> expected = before;
                    for (int r = 0; r < 2; ++r) expected[static_cast<size_t>(r)][1 - typedColumn] = "";
                    test::TypeInto(Entry(point), c.typed, Qt::Key_Return, test::OldText::Erased);
                    EXPECT_EQ(Entry(point)->EditValue(), c.held);
                    EXPECT_EQ(Table(), expected);
                    EXPECT_FALSE(w->btnPrint()->isEnabled());
                    EXPECT_NE(w->StatusText(), "Data Entry OK");
                    test::TypeInto(Entry(point), points[point], Qt::Key_Return, test::OldText::Erased);
                    EXPECT_EQ(Table(), before);
                    EXPECT_EQ(w->StatusText(), "Data Entry OK");
                    EXPECT_TRUE(w->btnPrint()->isEnabled());
                }
}

// "1e3" typed into Y1 leaves 13: X1 typed over with the 0 it holds is no
// point change, so no option's rule runs (the table is not cleared, nor
// worked from X or Y on the cut value) and the word stands; X2 changed and
// changed back takes the word and works nothing; the fix of Y1 gives back
// every row, X as the user typed it.
TEST_F(InterpolationCut, APointTypedOverWithItsOwnValueChangesNothingWhileAnotherIsCut) {
    const std::vector<QStringList> typed = {{"2.50000", "25.00000"}, {"5.00000", "50.00000"}};
    const std::vector<QStringList> cut = {{"2.50000", ""}, {"5.00000", ""}};
    for (int mode = 0; mode < 3; ++mode) {
        SCOPED_TRACE(mode);
        ASSERT_NO_FATAL_FAILURE(Open());
        Choose(Option(w, mode));
        Points({"0", "0", "10", "100"});
        test::TypeIntoCell(G(), 0, 0, "2.5");
        test::TypeIntoCell(G(), 1, 0, "5");
        const std::vector<QStringList> rows = {Stored(0), Stored(1)};
        ASSERT_EQ(rows, typed);
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(1), "1e3", Qt::Key_Tab, test::OldText::Selected));
        ASSERT_EQ(Entry(1)->EditValue(), "13");
        const QString word = w->StatusText();
        EXPECT_EQ((std::vector<QStringList>{Stored(0), Stored(1)}), cut);

        for (const char* same : {"0", "0.00", "-0"}) {
            ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(0), same, Qt::Key_Tab, test::OldText::Selected));
            EXPECT_EQ((std::vector<QStringList>{Stored(0), Stored(1)}), cut) << same;
            EXPECT_EQ(w->StatusText(), word) << same;
            EXPECT_FALSE(w->btnPrint()->isEnabled()) << same;
        }
        for (const char* x2 : {"20", "10"}) {
            ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(2), x2, Qt::Key_Tab, test::OldText::Selected));
            EXPECT_EQ((std::vector<QStringList>{Stored(0), Stored(1)}), cut) << x2;
            EXPECT_NE(w->StatusText(), word) << x2;
            EXPECT_NE(w->StatusText(), "Data Entry OK") << x2;
            EXPECT_FALSE(w->btnPrint()->isEnabled()) << x2;
        }

        ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(1), "0", Qt::Key_Tab, test::OldText::Selected));
        EXPECT_EQ((std::vector<QStringList>{Stored(0), Stored(1)}), typed);
        EXPECT_EQ(G()->RowTexts(0), (QStringList{"2.50", "25.00"}));
        EXPECT_EQ(G()->RowTexts(1), (QStringList{"5.00", "50.00"}));
        EXPECT_EQ(w->StatusText(), "Data Entry OK");
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
}

}  // namespace
}  // namespace velmora
