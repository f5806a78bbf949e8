// The Weirs window driven as a user drives it: the entries with their Solve
// buttons, Add, rows typed and solved in the table, the cells' edit buttons,
// the units toolbar, Print.
#include "SolveTableTestSupport.h"

#include "frame/core/Checked.h"
#include "tools/channels/Weirs.h"

#include <QLabel>

namespace velmora::weirs_test {
namespace {

const QString kOk = "Data Entry OK";
const QString kFailed = "There was a problem with calculation";
const QString kHead = "Head cannot be zero or less.";
const QString kFallback = QString::fromUtf8(CalculationErrorText);

class WeirsWindow : public test::SolveTableTest<Weirs> {
protected:
    WeirsWindow() : SolveTableTest(ToolGroup::Hydraulics, "Weirs") {}
    QStringList Boxes() const {
        QStringList out;
        for (const auto& m : hooks.messages) out << m.text;
        return out;
    }
};

TEST_F(WeirsWindow, OpensWithAddEnabledAndEditButtonsInEveryColumn) {
    EXPECT_EQ(w->Tag(), "HydraulicsWeirs");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 100);
    EXPECT_EQ(test::ColumnCaptions(w->dxGrid1()),
              (QStringList{"Flow (cfs)", "Length (ft)", "Weir Coefficient", "Head (ft)"}));
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(),
              "Enter three variables and then \"solve\" for the remaining value by clicking solve button.");
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(w->dxGrid1()->Column(c).editButton) << c;
    EXPECT_TRUE(w->cmdAdd()->isEnabled());
}

TEST_F(WeirsWindow, TheWorkedWeirSolvesEachWay) {
    TypeAll({"", "10", "3.33", "1"});
    Solve(0);
    EXPECT_EQ(Entry(0)->DisplayText(), "33.300");
    EXPECT_EQ(w->StatusText(), kOk);
    TypeAll({"33.3", "10", "3.33", ""});
    Solve(3);
    EXPECT_EQ(Entry(3)->DisplayText(), "1.000");
    TypeAll({"33.3", "", "3.33", "1"});
    Solve(1);
    EXPECT_EQ(Entry(1)->DisplayText(), "10.000");
    EXPECT_TRUE(w->cmdAdd()->isEnabled());
}

TEST_F(WeirsWindow, AHeadSolvedWithTheFocusInItShowsTheSolvesDigits) {
    struct Case {
        QString units;
        QStringList typed;
        QString shown;
    };
    const Case cases[] = {
        {"miMetric", {"2.5", "4", "1.84", ""}, "0.487"},
        {"miEnglish", {"73.411", "12", "3.33", ""}, "1.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units.toStdString());
        Units(c.units);
        TypeAll(c.typed);
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(3)));
        // Solve pressed without taking the focus from Head (as an assistive tool presses it).
        w->cmdSolve(3)->click();
        ASSERT_TRUE(Entry(3)->hasFocus());
        EXPECT_EQ(Entry(3)->text(), c.shown);
        // The value itself keeps every digit of the solve.
        EXPECT_GT(Entry(3)->EditValue().size(), 10) << Entry(3)->EditValue().toStdString();
    }
}

TEST_F(WeirsWindow, AHeadOfNoughtComesUpInABoxAndALengthOfNoughtFailsTheHead) {
    TypeAll({"", "10", "3.33", "0"});
    Solve(0);
    EXPECT_EQ(Boxes(), QStringList{kHead});
    EXPECT_EQ(Entry(0)->EditValue(), "");
    TypeAll({"33.3", "0", "3.33", ""});
    Solve(3);
    EXPECT_EQ(w->StatusText(), kFailed);
    EXPECT_EQ(Entry(3)->EditValue(), "");
    EXPECT_EQ(Boxes().size(), 1);
}

TEST_F(WeirsWindow, ThreeCellsTypedIntoAnEmptyRowSolveTheFourth) {
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 2, "3.33"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 1, "10"));
    EXPECT_EQ(grid->CellText(0, 0), "");
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 3, "1"));
    // The typed cells show their columns' formats and keep their values.
    EXPECT_EQ(Row(0), (QStringList{"33.30", "10.00", "3.330", "1.00"}));
    EXPECT_EQ(grid->CellValue(0, 2), "3.33");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // An accepted edit in a full row solves nothing.
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 3, "2"));
    EXPECT_EQ(Row(0)[0], "33.30");
    // The head's edit button recomputes it from the other three.
    ASSERT_NO_FATAL_FAILURE(ClickEditButton(0, 3));
    EXPECT_EQ(Row(0)[3], "1.00");
    // A row solve of the head with a length of 0 fails with the shared text and Print disabled.
    grid->SetRowValues(1, {"33.3", "0", "3.33", "1"});
    ASSERT_NO_FATAL_FAILURE(ClickEditButton(1, 3));
    EXPECT_EQ(w->StatusText(), kFallback);
    EXPECT_EQ(Row(1)[3], "1");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // A head of 0: the box, nothing written.
    grid->SetRowValues(2, {"", "10", "3.33", "0"});
    ASSERT_NO_FATAL_FAILURE(ClickEditButton(2, 0));
    EXPECT_EQ(Boxes(), QStringList{kHead});
    EXPECT_EQ(Row(2)[0], "");
}

TEST_F(WeirsWindow, AddWritesTheEntriesInTheColumnsFormatsAndAChosenRowComesBack) {
    TypeAll({"", "10", "3.33", "1"});
    Solve(0);
    Add();
    // Each column in its one format, as a typed row or a switch writes it;
    // the solved entry keeps its three decimals.
    EXPECT_EQ(Row(0), (QStringList{"33.30", "10.00", "3.330", "1.00"}));
    EXPECT_EQ(w->dxGrid1()->FocusedRow(), 1);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Entry(0)->DisplayText(), "33.300");
    ChooseRow(0);
    EXPECT_FALSE(w->cmdAdd()->isEnabled());
    EXPECT_EQ(Entry(1)->EditValue(), "10.00");
    // A refused entry disables Add; were Add run, the entry would not be written.
    ChooseRow(3);
    test::PasteInto(Entry(1), "-5");
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(w->cmdAdd()->isEnabled());
    w->AddToTable();
    EXPECT_EQ(Row(3), QStringList(4, ""));
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Add on the last row leaves the focus there.
    ChooseRow(99);
    TypeAll({"", "10", "3.33", "1"});
    Solve(0);
    Add();
    EXPECT_EQ(w->dxGrid1()->FocusedRow(), 99);
    EXPECT_EQ(Row(99)[0], "33.30");
}

TEST_F(WeirsWindow, MetricConvertsTheCoefficientWithTheRootOfAFootAndBack) {
    Grid* grid = w->dxGrid1();
    for (int c = 0; c < 4; ++c)
        ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, c, QStringList{"33.30", "10.00", "3.33", "1.00"}[c]));
    EXPECT_EQ(Row(0), (QStringList{"33.30", "10.00", "3.330", "1.00"}));
    ChooseRow(5);
    Type(2, "3.33");
    Units("miMetric");
    EXPECT_EQ(Row(0), (QStringList{"0.943", "3.048", "1.838", "0.305"}));
    EXPECT_EQ(Entry(2)->DisplayText(), "1.838");
    EXPECT_EQ(test::ColumnCaptions(grid), (QStringList{"Flow (cms)", "Length (m)", "Weir Coefficient", "Head (m)"}));
    ASSERT_NO_FATAL_FAILURE(ClickEditButton(0, 0));
    EXPECT_EQ(Row(0)[0], "0.943");
    Units("miEnglish");
    EXPECT_EQ(Row(0), (QStringList{"33.30", "10.00", "3.330", "1.00"}));
    EXPECT_EQ(Entry(2)->DisplayText(), "3.330");
}

// A cell that would run beyond what a field shows in the other system is
// emptied and the switch fails; it is never left in the old unit.
TEST_F(WeirsWindow, ACellTooLargeForTheOtherSystemIsEmptiedAndTheSwitchFails) {
    Units("miMetric");
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 0, "999999999999"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 1, "2"));
    Units("miEnglish");
    EXPECT_EQ(Row(0)[0], "");
    EXPECT_EQ(Row(0)[1], "6.56");
    EXPECT_EQ(w->StatusText(), kFallback);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(WeirsWindow, NoHostileEntryOrCellHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    hooks.answer = QMessageBox::Ok;
    test::SolveEveryHostileEntry(*this, {"33.3", "10", "3.33", "1"}, kOk);
    Grid* grid = w->dxGrid1();
    const QStringList texts = test::HostileTexts();
    for (int c = 0; c < 4; ++c) {
        for (const QString& text : texts) {
            SCOPED_TRACE((QString("cell %1 = '%2'").arg(c).arg(text)).toStdString());
            grid->SetRowValues(0, {"33.3", "10", "3.33", "1"});
            ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(grid, 0, c, text));
            for (int solve = 0; solve < 4; ++solve) {
                if (solve == c) continue;
                w->btnPrint()->setEnabled(true);
                ASSERT_NO_FATAL_FAILURE(ClickEditButton(0, solve));
                if (w->StatusText() == kFallback || w->StatusText() == kHead) {
                    EXPECT_FALSE(w->btnPrint()->isEnabled());
                }
                test::ExpectSoundCellsOrAsTyped(grid, {{{0, c}, text}});
                w->SetStatusText("");
            }
        }
    }
    for (const char* key : {"miMetric", "miEnglish"}) {
        Units(key);
        test::ExpectSoundCellsOrAsTyped(grid, {{{0, 3}, texts.last()}});
    }
}

TEST_F(WeirsWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Weirs", "weirs.html", hooks);
}

class WeirsReport : public test::PipeReportTest<Weirs> {
protected:
    WeirsReport() : PipeReportTest("Weirs") {}
};

TEST_F(WeirsReport, PrintsTheTableUpToItsLastFilledRow) {
    w->dxGrid1()->SetRowValues(0, {"33.30", "10.00", "3.33", "1.00"});
    w->dxGrid1()->SetRowValues(2, {"", "20", "3.33", "1"});
    ASSERT_NO_FATAL_FAILURE(test::ClickCellEditButton(w->dxGrid1(), 2, 0));
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("weirs.pdf");
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GE(results, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.mid(results + 1), (QStringList{"Flow (cfs) Length (ft) Weir Coefficient Head (ft)",
                                                   "33.30 10.00 3.33 1.00", "66.60 20 3.33 1"}));
}

}  // namespace
}  // namespace velmora::weirs_test
