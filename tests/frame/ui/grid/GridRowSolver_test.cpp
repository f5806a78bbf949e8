// The in-grid row solver's handlers on a test window with a weir-like
// instance: only the solved cell written (a typed cell shows its column's
// format from its commit on), a refusal before solving, Print
// only after a solve, and no copy of the focused row while a row is added.
#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/grid/GridRowSolver.h"

#include "GridTestSupport.h"
#include "TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace velmora;

namespace {

ToolDeclaration WeirDeclaration() {
    ToolDeclaration d;
    d.caption = "Row Solver Test";
    d.toolKey = "TestRowSolver";
    d.helpPage = "test.html";
    d.designSize = QSize(600, 400);
    d.entries = {{"Flow", "Flow", "Flow"}, {"Length", "Length", "Length"}, {"C", "Friction", "Misc"},
                 {"Head", "Length", "Length"}};
    d.hasGrid = true;
    for (const char* c : {"Q", "L", "C", "H"}) d.gridColumns.push_back({c, {}, 90, false});
    return d;
}

// Q = C·L·H^1.5.
InGridRowInstance WeirInstance() {
    InGridRowInstance i;
    i.relation = [](int column, const RowNumbers& v, MeasurementSystem) {
        const double h15 = CheckedPow(v[3], 1.5);
        switch (column) {
        case 0: return h15 * (v[2] * v[1]);
        case 1: return CheckedDiv(v[0], h15 * v[2]);
        case 2: return CheckedDiv(v[0], h15 * v[1]);
        default: return CheckedPow(CheckedDiv(v[0], v[1] * v[2]), 2.0 / 3.0);
        }
    };
    i.cellFormat = [](int column, MeasurementSystem s) {
        return DisplayFormatFor(s, column == 0 ? "Flow" : column == 2 ? "Friction" : "Length");
    };
    i.writesAllCells = false;
    i.refusal = [](int column, const RowNumbers& v) -> std::optional<std::string> {
        if (column != 3 && v[3] <= 0) return "Head cannot be zero or less.";
        return std::nullopt;
    };
    i.rowCopySuppressedWhileAdding = true;
    return i;
}

class RowSolverWindow : public ToolForm {
public:
    RowSolverWindow() : ToolForm(WeirDeclaration()) {
        EnsureLoaded();
        for (int r = 0; r < 100; ++r) dxGrid1()->AppendRow();
        solver = new GridRowSolver(*this, *dxGrid1(), WeirInstance(),
                                   {dxSpinEdit1(0), dxSpinEdit1(1), dxSpinEdit1(2), dxSpinEdit1(3)});
        solver->showRefusal = [this](const QString& m) { refusals << m; };
        btnPrint()->setEnabled(false);
    }
    GridRowSolver* solver;
    QStringList refusals;

protected:
    void Calculate() override {}
};

class GridRowSolverTest : public ::testing::Test {
protected:
    void SetUp() override {
        w = std::make_unique<RowSolverWindow>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        grid = w->dxGrid1();
    }
    void TypeIntoCell(int row, int column, const QString& keys) { test::TypeIntoCell(grid, row, column, keys); }
    void ClickButton(int row, int column) {
        const QRect r = grid->EditButtonRect(row, column);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
    }
    QStringList Row(int r) { return grid->RowTexts(r).mid(0, 4); }

    std::unique_ptr<RowSolverWindow> w;
    Grid* grid = nullptr;
};

TEST_F(GridRowSolverTest, TheThirdTypedCellSolvesOnlyTheEmptyOne) {
    QSignalSpy starting(grid, &Grid::CellEditStarting);
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, 1, "5"));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, 2, "3.33"));
    // Each typed cell started its edit once; Enter opened the next cell, as Tab does.
    QList<int> started;
    for (const auto& args : starting) started << args.at(1).toInt();
    EXPECT_EQ(started, (QList<int>{1, 2, 2, 3}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());  // this instance's row check leaves Print alone
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, 3, "1"));
    // The typed cells keep their values and show their columns' formats.
    EXPECT_EQ(Row(0), (QStringList{"16.65", "5.00", "3.330", "1.00"}));
    EXPECT_EQ(grid->CellValue(0, 2), "3.33");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // The same text typed again changes nothing: the flow stays as solved.
    grid->SetCellValue(0, 0, "");
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(0, 3, "1"));
    EXPECT_EQ(Row(0)[0], "");
}

TEST_F(GridRowSolverTest, ARefusalWritesNothingAndFailuresKeepTheRow) {
    grid->SetRowValues(0, {"10", "5", "", "0"});
    ClickButton(0, 2);
    EXPECT_EQ(w->refusals, QStringList{"Head cannot be zero or less."});
    EXPECT_EQ(Row(0), (QStringList{"10", "5", "", "0"}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The head itself may be solved; with C blank it divides by zero.
    ClickButton(0, 3);
    EXPECT_EQ(w->StatusText(), QString::fromUtf8(CalculationErrorText));
    EXPECT_EQ(Row(0), (QStringList{"10", "5", "", "0"}));
    grid->SetCellValue(0, 2, "2");
    ClickButton(0, 3);
    EXPECT_EQ(Row(0), (QStringList{"10", "5", "2", "1.00"}));
    EXPECT_EQ(grid->FocusedRow(), 0);
    EXPECT_EQ(grid->FocusedColumn(), 3);
}

TEST_F(GridRowSolverTest, TheFocusedRowIsCopiedExceptWhileAdding) {
    grid->SetRowValues(1, {"10", "5", "2", "1"});
    grid->SetFocusedRow(1);
    EXPECT_EQ(w->dxSpinEdit1(0)->EditValue(), "10");
    EXPECT_EQ(w->dxSpinEdit1(3)->EditValue(), "1");
    w->solver->SetAdding(true);
    grid->SetFocusedRow(2);
    w->solver->SetAdding(false);
    EXPECT_EQ(w->dxSpinEdit1(0)->EditValue(), "10");
    grid->SetFocusedRow(3);
    EXPECT_EQ(w->dxSpinEdit1(0)->EditValue(), "");
}

}  // namespace
