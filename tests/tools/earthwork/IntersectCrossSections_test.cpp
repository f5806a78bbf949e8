// The Intersect Cross-Sections window driven as a user drives it: typing points
// into its two grids and values into its entries, moving between rows, the
// Delete Row buttons, the units toolbar, Print and the caption strip.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/ui/AppState.h"
#include "tools/earthwork/IntersectCrossSections.h"

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using Points = std::vector<QStringList>;

const Points kGround = {{"-50", "100"}, {"-25", "100"}, {"0", "100"}, {"25", "100"}, {"50", "100"}};
const Points kDesign = {{"-12", "0"}, {"0", "0.24"}, {"12", "0"}};

class XsDriver : public test::MenuWindowDriver<IntersectCrossSections> {
public:
    // Opened as the user opens it: Earthwork, then Intersect Cross-Sections.
    XsDriver() : MenuWindowDriver(ToolGroup::Earthwork, "Intersect Cross-Sections") {}

    Grid* Existing() { return w->dxGridXSec(1); }
    Grid* Design() { return w->dxGridXSec(0); }
    Grid* Crossings() { return w->dxGridIntersectionResult(); }
    ValueEditor* Total(int i) { return w->FieldAt(i); }
    QString Status() { return w->StatusText(); }
    bool PrintEnabled() { return w->btnPrint()->isEnabled(); }

    static void TypeCell(Grid* grid, int row, int column, const QString& text) {
        test::TypeIntoCell(grid, row, column, text);
    }
    static void TypePoints(Grid* grid, const Points& points, int firstRow = 0) {
        for (int r = 0; r < static_cast<int>(points.size()); ++r)
            for (int c = 0; c < 2; ++c)
                if (!points[r][c].isEmpty()) {
                    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, firstRow + r, c, points[r][c]));
                }
    }
    void Type(int entry, const QString& text) { test::TypeInto(Entry(entry), text, Qt::Key_Tab, test::OldText::Erased); }
    void TypeEntries(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) Type(i, values[i]);
    }
    // The worked example's ground and design, all slopes 2, at the control elevation.
    void TypeExample(const QString& controlElevation) {
        ASSERT_NO_FATAL_FAILURE(TypePoints(Existing(), kGround));
        ASSERT_NO_FATAL_FAILURE(TypePoints(Design(), kDesign));
        TypeEntries({"2", "2", "2", "2", controlElevation});
    }
    static QStringList Row(Grid* grid, int r) { return grid->RowTexts(r); }
    // Every text the window shows in its result grids and total boxes.
    QStringList ShownResults() {
        QStringList shown{Total(6)->text(), Total(7)->text()};
        for (Grid* g : {w->dxGridExistResult(), w->dxGridDesignResult(), Crossings()})
            for (int r = 0; r < g->RowCount(); ++r) shown << g->RowTexts(r);
        return shown;
    }
    bool ResultsEmpty() {
        return Crossings()->RowCount() == 0 && w->dxGridExistResult()->RowCount() == 0 &&
               w->dxGridDesignResult()->RowCount() == 0 && Total(6)->text().isEmpty() && Total(7)->text().isEmpty();
    }
};

using XsWindow = test::WindowTest<XsDriver>;

TEST_F(XsWindow, OpensWithTwoHundredRowPointGridsAndEnglishCaptions) {
    EXPECT_EQ(w->windowTitle(), "Intersect Cross-Sections");
    EXPECT_EQ(w->Tag(), "EarthworkIntersectCrossSections");
    EXPECT_EQ(w->mese, 1);
    EXPECT_EQ(Existing()->RowCount(), 100);
    EXPECT_EQ(Design()->RowCount(), 100);
    EXPECT_EQ(Existing()->objectName(), "dxGridXSec(1)");
    EXPECT_EQ(Existing()->ColumnCaption(0), "Offset Distance (ft)");
    EXPECT_EQ(Existing()->ColumnCaption(1), "Elevation (ft)");
    EXPECT_EQ(Design()->ColumnCaption(1), "Elevation Difference (ft)");
    EXPECT_EQ(w->dxGridExistResult()->ColumnCaption(1), "Offset Elevation (ft)");
    EXPECT_EQ(Crossings()->ColumnCaption(0), "Intersection Distance (ft)");
    EXPECT_EQ(Crossings()->ColumnCaption(1), "Intersection Elevation(ft)");
    EXPECT_EQ(Crossings()->ColumnCaption(2), "Intersect Area ( sq ft)");
    EXPECT_EQ(Crossings()->ColumnCaption(3), "Cut/Fill");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "H:V");
    EXPECT_EQ(w->UnitLabelAt(4)->text(), "ft");
    EXPECT_EQ(w->UnitLabelAt(6)->text(), "sq ft");
    EXPECT_EQ(w->WhatAt(7)->text(), "Total Fill Area");
    EXPECT_EQ(Entry(3)->accessibleName(), "End Fill Slope");
    EXPECT_EQ(w->DeleteRowButton(0)->objectName(), "btnDel(0)");
    EXPECT_EQ(w->DeleteRowButton(0)->text(), "Delete Row");
    EXPECT_NE(w->DeleteRowButton(0)->accessibleName(), w->DeleteRowButton(1)->accessibleName());
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(XsWindow, WorkedExampleInFillThenInCut) {
    TypeExample("102");
    ASSERT_EQ(Crossings()->RowCount(), 2) << Status().toStdString();
    EXPECT_EQ(Row(Crossings(), 0), (QStringList{"-16.0", "100.0", "", ""}));
    EXPECT_EQ(Row(Crossings(), 1), (QStringList{"16.0", "100.0", "58.9", "Fill"}));
    EXPECT_EQ(Total(6)->text(), "0.0");
    EXPECT_EQ(Total(7)->text(), "58.9");
    EXPECT_EQ(Row(w->dxGridDesignResult(), 1), (QStringList{"0.0", "102.2"}));
    EXPECT_EQ(w->dxGridExistResult()->RowCount(), 5);
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());
    EXPECT_EQ(w->btnCalculate()->text(), "Recalculate");

    Type(4, "97");
    EXPECT_EQ(Entry(4)->text(), "97.00");
    ASSERT_EQ(Crossings()->RowCount(), 2);
    EXPECT_EQ(Row(Crossings(), 0)[0], "-18.0");
    EXPECT_EQ(Row(Crossings(), 1), (QStringList{"18.0", "100.0", "87.1", "Cut"}));
    EXPECT_EQ(Total(6)->text(), "87.1");
    EXPECT_EQ(Total(7)->text(), "0.0");
    EXPECT_EQ(Status(), "Data Entry OK");
}

TEST_F(XsWindow, SlopeAndControlElevationLimits) {
    TypeExample("102");
    ASSERT_EQ(Status(), "Data Entry OK");
    // Both ends are in fill: the cut slopes may take their limits without moving a crossing.
    Type(0, "0.01");
    Type(2, "99.99");
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_EQ(Entry(0)->text(), "0.0100");

    Type(1, "0.009");
    Type(3, "100");
    EXPECT_EQ(Status(), "Cross sections do not intersect");
    EXPECT_TRUE(w->EntryMarked(1));
    EXPECT_FALSE(w->EntryMarked(3));
    EXPECT_FALSE(PrintEnabled());
    EXPECT_EQ(Crossings()->RowCount(), 2);  // the results on show stay

    Type(1, "2");
    Type(3, "2");
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_FALSE(w->EntryMarked(1));
    Type(4, "9999.99");
    EXPECT_NE(Status(), "Control elevation out of range");
    Type(4, "10000");
    EXPECT_EQ(Status(), "Control elevation out of range");
    EXPECT_TRUE(w->EntryMarked(4));
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(XsWindow, EleventhCrossingAndSectionsThatDoNotIntersectDisablePrint) {
    // Ground zigzagging across the flat template: ten crossings inside, one on the side slope.
    Points zigzag;
    for (int i = 0; i <= 12; ++i) zigzag.push_back({QString::number(-60 + 10 * i), i % 2 == 0 ? "99" : "101"});
    TypePoints(Existing(), zigzag);
    TypePoints(Design(), {{"-50", "0"}, {"50", "0"}});
    TypeEntries({"2", "2", "2", "2", "100"});
    EXPECT_EQ(Status(), "Too many intersections");
    EXPECT_TRUE(ResultsEmpty());
    EXPECT_FALSE(PrintEnabled());

    // Narrower: ten crossings are shown.
    TypeCell(Design(), 0, 0, "-40");
    TypeCell(Design(), 1, 0, "40");
    Type(4, "100");
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_EQ(Crossings()->RowCount(), 10);

    // Far above the ground with the flattest fill slopes: no crossing at all.
    TypeEntries({"99.99", "99.99", "99.99", "99.99", "9999"});
    EXPECT_EQ(Status(), "Design section does not intersect");
    EXPECT_TRUE(ResultsEmpty());
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(XsWindow, CrossingOnAGroundExtensionDoesNotIntersect) {
    TypePoints(Existing(), {{"-10", "100"}, {"10", "100"}});
    TypePoints(Design(), kDesign);
    TypeEntries({"2", "2", "2", "2", "102"});
    EXPECT_EQ(Status(), "Design section does not intersect");
    EXPECT_TRUE(ResultsEmpty());
    EXPECT_FALSE(PrintEnabled());
    EXPECT_EQ(w->btnCalculate()->text(), "Calculate");
}

TEST_F(XsWindow, RowsResortWhenTheFocusMovesToAnotherRow) {
    TypeExample("102");
    // A new offset typed in the middle of the ground stays put while its row is edited.
    TypeCell(Existing(), 7, 0, "-40");
    EXPECT_EQ(Existing()->CellValue(7, 0), "-40");
    EXPECT_EQ(Existing()->FocusedColumn(), 1);  // Enter moved on within the row
    // Enter at the row's end moves on to the next row, which puts the row in its place.
    TypeCell(Existing(), 7, 1, "100");
    EXPECT_EQ(Existing()->CellValue(1, 0), "-40");
    EXPECT_EQ(Existing()->CellText(1, 0), "-40.00");
    // Not a number: typed, it is refused, and nothing stays printable.
    TypeCell(Existing(), 9, 0, "1-2");
    EXPECT_EQ(Existing()->CellValue(9, 0), "");
    EXPECT_FALSE(PrintEnabled());
    // A text that reached the cell another way goes last.
    Existing()->SetCellValue(9, 0, "1-2");

    // Moving to another row orders both grids, then recalculates.
    TypeCell(Design(), 5, 0, "-20");
    EXPECT_EQ(test::ColumnTexts(Existing(), 0).mid(0, 7),
              (QStringList{"-50.00", "-40.00", "-25.00", "0.00", "25.00", "50.00", ""}));
    EXPECT_EQ(Existing()->CellValue(9, 0), "1-2");  // among the rows without a number, in its old place
    EXPECT_EQ(Existing()->CellText(1, 1), "100.00");
    EXPECT_EQ(Design()->FocusedRow(), 5);  // its row had not moved yet
    Design()->SetFocusedRow(6);
    test::Settle();
    EXPECT_EQ(test::ColumnTexts(Design(), 0).mid(0, 5), (QStringList{"-20.00", "-12.00", "0.00", "12.00", ""}));
    EXPECT_EQ(Design()->FocusedRow(), 6);
    // The design row without an elevation is passed over; the ground point at -40 counts.
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());
    EXPECT_EQ(w->dxGridExistResult()->RowCount(), 6);
}

TEST_F(XsWindow, CellEditsShowTheLengthFormatAndDisablePrint) {
    TypeExample("102");
    ASSERT_TRUE(PrintEnabled());
    TypeCell(Existing(), 10, 0, "12.5");
    EXPECT_EQ(Existing()->CellText(10, 0), "12.50");
    EXPECT_EQ(Existing()->CellValue(10, 0), "12.5");
    EXPECT_EQ(Existing()->CellText(10, 1), "");
    EXPECT_FALSE(PrintEnabled());
    EXPECT_EQ(Status(), "Data Entry OK");  // no calculation on the edit itself
    // Letters never reach a cell; what they cut is worked from once it is typed whole.
    TypeCell(Existing(), 11, 0, "7a+b");
    EXPECT_EQ(Existing()->CellValue(11, 0), "7");
    TypeCell(Existing(), 11, 0, "7");

    // Moving on to another row recalculates: the ground point at 0 dropped to 90 moves the catch points out.
    TypeCell(Existing(), 2, 1, "90");
    EXPECT_EQ(Row(Crossings(), 0), (QStringList{"-20.0", "98.0", "", ""}));
    test::FocusEntry(Entry(0));
    test::Settle();
    EXPECT_EQ(Row(Crossings(), 0), (QStringList{"-20.0", "98.0", "", ""}));
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());
}

// A point a refused key cut is read by no run; its fix works the points as
// they now stand at once, though an edit of a point waits for its row to be left.
TEST_F(XsWindow, FixOfACutPointWorksThePointsAtOnce) {
    TypeExample("102");
    ASSERT_TRUE(PrintEnabled());
    TypeCell(Existing(), 7, 0, "3q");
    test::Settle();
    EXPECT_EQ(Existing()->CellValue(7, 0), "3");
    EXPECT_TRUE(ResultsEmpty());
    EXPECT_FALSE(PrintEnabled());
    // Moving on to another row works nothing while the cut stands.
    Existing()->SetFocusedRow(9);
    test::Settle();
    EXPECT_TRUE(ResultsEmpty());

    TypeCell(Existing(), 7, 0, "4");
    test::Settle();
    EXPECT_EQ(Existing()->CellValue(7, 0), "4");
    ASSERT_EQ(Crossings()->RowCount(), 2) << Status().toStdString();
    EXPECT_EQ(Row(Crossings(), 1), (QStringList{"16.0", "100.0", "58.9", "Fill"}));
    EXPECT_EQ(Status(), "Data Entry OK");
    EXPECT_TRUE(PrintEnabled());
}

TEST_F(XsWindow, EntriesTakeOnlyTheirKeys) {
    Type(0, "-2a.5");
    EXPECT_EQ(Entry(0)->EditValue(), "2.5");
    Type(4, "-97b");
    EXPECT_EQ(Entry(4)->EditValue(), "-97");
    // The refused last key's word stands over the wait the leaving shows.
    EXPECT_EQ(Status(), "This entry takes only digits, \"-\" and \".\".");
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(XsWindow, ResultGridsTakeTheHeightGrowthAndNothingShrinksBelowTheLoadSize) {
    const QSize load = w->size();
    const int inputHeight = Existing()->height();
    const int resultHeight = Crossings()->height();
    const int inputWidth = Existing()->width();
    w->resize(load + QSize(300, 200));
    test::Settle();
    EXPECT_EQ(Existing()->height(), inputHeight);
    EXPECT_GE(Crossings()->height(), resultHeight + 190);
    EXPECT_EQ(w->dxGridExistResult()->height(), Crossings()->height());
    EXPECT_GT(Existing()->width(), inputWidth + 100);
    EXPECT_NEAR(Existing()->width(), Design()->width(), 1);
    w->resize(load - QSize(200, 200));
    test::Settle();
    EXPECT_EQ(w->size(), load);
}

TEST_F(XsWindow, DeleteRowRemovesTheFocusedRowOnlyAndKeepsTheResults) {
    TypeExample("102");
    ASSERT_EQ(Crossings()->RowCount(), 2);
    Existing()->SetFocusedRow(1);
    test::Settle();
    Entry(4)->setFocus();
    test::Settle();
    QTest::mouseClick(w->DeleteRowButton(1), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(Existing()->RowCount(), 99);
    EXPECT_EQ(test::ColumnTexts(Existing(), 0).mid(0, 5), (QStringList{"-50.00", "0.00", "25.00", "50.00", ""}));
    EXPECT_EQ(Design()->RowCount(), 100);
    EXPECT_EQ(Crossings()->RowCount(), 2);
    EXPECT_TRUE(PrintEnabled());
}

TEST_F(XsWindow, MetricConvertsEveryNumericCellAndRecalculates) {
    TypeExample("102");
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    EXPECT_EQ(Existing()->CellText(0, 0), "-15.240");
    EXPECT_EQ(Existing()->CellText(0, 1), "30.480");
    EXPECT_EQ(Existing()->CellText(2, 0), "0.000");
    EXPECT_EQ(Existing()->CellText(5, 0), "");
    EXPECT_EQ(Design()->CellText(1, 1), "0.073");
    EXPECT_EQ(Entry(4)->text(), "31.090");
    EXPECT_EQ(Entry(0)->text(), "2.0000");
    EXPECT_EQ(Existing()->ColumnCaption(0), "Offset Distance (m)");
    EXPECT_EQ(Crossings()->ColumnCaption(1), "Intersection Elevation(m)");
    EXPECT_EQ(Crossings()->ColumnCaption(2), "Intersect Area ( sq m)");
    EXPECT_EQ(w->UnitLabelAt(6)->text(), "sq m");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "H:V");
    ASSERT_EQ(Crossings()->RowCount(), 2);
    EXPECT_EQ(Row(Crossings(), 0), (QStringList{"-4.9", "30.5", "", ""}));
    EXPECT_EQ(Row(Crossings(), 1), (QStringList{"4.9", "30.5", "5.5", "Fill"}));
    EXPECT_EQ(Total(7)->text(), "5.5");
    EXPECT_EQ(Status(), "Data Entry OK");

    // The system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Existing()->CellText(0, 0), "-15.240");

    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Existing()->CellText(0, 0), "-50.00");
    EXPECT_EQ(Design()->CellText(1, 1), "0.24");
    EXPECT_EQ(Entry(4)->text(), "102.00");
    EXPECT_EQ(Row(Crossings(), 1), (QStringList{"16.0", "100.0", "58.9", "Fill"}));
    EXPECT_EQ(Total(7)->text(), "58.9");
}

TEST_F(XsWindow, SwitchBeforeAnyCalculationConvertsTheTypedCells) {
    TypeCell(Existing(), 0, 0, "10");
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Existing()->CellText(0, 0), "3.048");
    EXPECT_EQ(Existing()->CellText(0, 1), "");
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Existing()->CellText(0, 0), "10.00");
    EXPECT_TRUE(ResultsEmpty());
}

TEST_F(XsWindow, SwitchingThereAndBackKeepsEveryDigitOfACell) {
    TypeCell(Existing(), 0, 0, "0.987654321");
    TypeCell(Design(), 0, 1, "123456.789012");
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Existing()->CellText(0, 0), "0.301");
    w->UnitsAction("miEnglish")->trigger();
    w->UnitsAction("miMetric")->trigger();
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Existing()->CellValue(0, 0), "0.987654321");
    EXPECT_EQ(Existing()->CellText(0, 0), "0.99");
    EXPECT_EQ(Design()->CellValue(0, 1), "123456.789012");
}

TEST_F(XsWindow, DesignCellThatIsNotANumberTakesTheErrorPath) {
    TypeExample("102");
    // A text that reached the cell another way takes the error path (typed, it is refused: below).
    const QString kept = Design()->CellValue(1, 1);
    Design()->SetCellValue(1, 1, "1-2");
    Type(4, "102");
    EXPECT_EQ(Status(), QString::fromUtf8(CalculationErrorText));
    EXPECT_FALSE(PrintEnabled());
    // Failed before it cleared the results: what the last run showed goes all the same.
    EXPECT_TRUE(ResultsEmpty());
    // Typed, the cell refuses it and keeps its value.
    Design()->SetCellValue(1, 1, kept);
    Type(4, "102");
    ASSERT_TRUE(PrintEnabled());
    TypeCell(Design(), 1, 1, "1-2");
    EXPECT_EQ(Design()->CellValue(1, 1), kept);
    EXPECT_TRUE(Status().endsWith(": Must be numeric.")) << Status().toStdString();
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(XsWindow, ClosingWithACellBeingEditedIsSafe) {
    TypeExample("102");
    Existing()->setFocus();
    Existing()->SetFocusedRow(6);
    test::Settle();
    QTest::keyClicks(Existing(), "5");
    ASSERT_NE(QApplication::focusWidget(), Existing());
    delete w.data();  // the open editor commits while the window goes
    test::Settle();
    EXPECT_TRUE(w.isNull());
}

TEST_F(XsWindow, HelpOpensFromTheCaptionStrip) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    const QString path = hooks.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith("/help/intersectcrosssections.html")) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(hooks.messages.empty());
}

// Whatever is typed or pasted: no hang, nothing shown with inf, nan, an
// exponent or a number beyond 1e12, and Print disabled on every failure.
TEST_F(XsWindow, HostileInputsNeverShowBadNumbersAndFailuresDisablePrint) {
    struct Case {
        const char* what;
        Points ground;
        Points design;
        QStringList entries;
        QString status;
    };
    Points incomplete;
    for (int r = 0; r < 100; ++r) incomplete.push_back({QString::number(r), ""});
    const QStringList slopes = {"2", "2", "2", "2", "102"};
    const QString failed = QString::fromUtf8(CalculationErrorText);
    const QString awaiting = "Awaiting valid data ...";
    const Case cases[] = {
        {"empty", {}, {}, slopes, failed},
        {"empty entries", kGround, kDesign, {"", "", "", "", ""}, awaiting},
        // No number: refused in the entry's own words.
        {"point entry", kGround, kDesign, {".", "2", "2", "2", "102"}, "Invalid grade: Must be numeric."},
        {"1-2 entry", kGround, kDesign, {"2", "2", "2", "2", "1-2"}, "Invalid grade: Must be numeric."},
        {"huge entry", kGround, kDesign, {"2", "2", "2", "2", "99999999999999999999"}, test::kTooLargeRefusal},
        {"point cells", {{".", "100"}, {"-", "."}}, kDesign, slopes, failed},
        {"1-2 ground cell", {{"-50", "100"}, {"1-2", "100"}}, kDesign, slopes, failed},
        {"huge ground", {{"-99999999999999999999", "100"}, {"99999999999999999999", "100"}}, kDesign, slopes, failed},
        {"huge elevations", {{"-50", "99999999999999"}, {"50", "-99999999999999"}}, kDesign, slopes, failed},
        {"beyond what is shown", {{"-5000000000000", "100"}, {"5000000000000", "100"}}, kDesign, slopes, failed},
        {"equal ground offsets", {{"-50", "100"}, {"0", "100"}, {"0", "101"}, {"50", "100"}}, kDesign, slopes, failed},
        {"equal design offsets", kGround, {{"-12", "0"}, {"0", "1"}, {"0", "2"}, {"12", "0"}}, slopes, failed},
        {"one ground point", {{"0", "100"}}, kDesign, slopes, failed},
        {"template beyond the ground", {{"-50", "100"}, {"-20", "100"}}, {{"0", "0"}, {"10", "0"}}, slopes, failed},
        {"100 rows without a complete row", incomplete, kDesign, slopes, failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cells set directly (typing 100 rows per case would only repeat the typing tests).
        for (Grid* g : {Existing(), Design()})
            for (int r = 0; r < g->RowCount(); ++r) g->SetRowValues(r, {"", ""});
        for (int r = 0; r < static_cast<int>(c.ground.size()); ++r) Existing()->SetRowValues(r, c.ground[r]);
        for (int r = 0; r < static_cast<int>(c.design.size()); ++r) Design()->SetRowValues(r, c.design[r]);
        for (int i = 0; i < 5; ++i) Entry(i)->SetEditValue(QString());
        for (int i = 0; i < 4; ++i) Entry(i)->SetEditValue(c.entries[i]);
        test::PasteInto(Entry(4), c.entries[4].isEmpty() ? QString(" ") : c.entries[4]);
        test::ExpectSoundNumberTexts(ShownResults());
        test::ExpectStatus(Status(), c.status);
        EXPECT_FALSE(PrintEnabled()) << Status().toStdString();
    }
}

// The report: the point grids side by side under their swapped labels, the
// entries, the totals, the result grids side by side, then the crossings.
class XsReport : public test::WindowReportTest<XsDriver> {};

TEST_F(XsReport, PrintsBothGridPairsSideBySideAndTheCrossings) {
    TypeExample("102");
    ASSERT_TRUE(PrintEnabled()) << Status().toStdString();
    const QStringList lines = PrintToPdfLines(*w, "xs.pdf", "Route 9", "Station 12+00");
    ASSERT_EQ(previews, 1);
    const QStringList expected = {"Intersect Cross-Sections",
                                  "Data Entered",
                                  "Existing Cross Section Design Typical Section",
                                  "Offset Distance (ft) Elevation (ft) Offset Distance (ft) Elevation Difference (ft)",
                                  "-50.00 100.00 -12.00 0.00",
                                  "-25.00 100.00 0.00 0.24",
                                  "0.00 100.00 12.00 0.00",
                                  "25.00 100.00",
                                  "50.00 100.00",
                                  "Beginning Cut Slope = 2.0000 H:V",
                                  "End Fill Slope = 2.0000 H:V",
                                  "Control Elevation = 102.00 ft",
                                  "Results",
                                  "Total Cut Area = 0.0 sq ft",
                                  "Total Fill Area = 58.9 sq ft",
                                  "Existing Typical Section Design Cross Section",
                                  "Offset Distance (ft) Offset Elevation (ft) Offset Distance (ft) Offset Elevation (ft)",
                                  "-50.0 100.0 -12.0 102.0",
                                  "50.0 100.0",
                                  "Intersection Areas",
                                  "Intersection Distance (ft) Intersection Elevation(ft) Intersect Area ( sq ft) Cut/Fill",
                                  "-16.0 100.0",
                                  "16.0 100.0 58.9 Fill"};
    test::ExpectLinesInOrder(lines, expected);
}

// A design point the control elevation puts exactly on the ground (99.40 +
// 0.20 against 99.60) is a crossing: five crossings and a cut of 0.2, where
// the binary sum, one unit above the ground, lost it. The first area, 0.15
// cut, goes toward zero.
TEST_F(XsWindow, ADesignPointOnTheGroundIsACrossing) {
    ASSERT_NO_FATAL_FAILURE(TypePoints(Existing(), {{"-60", "100.00"}, {"-56", "99.60"}, {"-43.50", "99.60"},
                                                    {"-18.50", "99.60"}}));
    ASSERT_NO_FATAL_FAILURE(TypePoints(Design(), {{"-41.00", "0.00"}, {"-39.50", "0.25"}, {"-37.00", "0.20"},
                                                  {"-36.00", "0.50"}, {"-35.00", "0.00"}}));
    TypeEntries({"1.50", "0.50", "1.00", "1.50", "99.40"});
    EXPECT_EQ(Status(), "Data Entry OK");
    ASSERT_EQ(Crossings()->RowCount(), 5);
    EXPECT_EQ(Row(Crossings(), 1), (QStringList{"-39.8", "99.6", "0.1", "Cut"}));
    EXPECT_EQ(Row(Crossings(), 2), (QStringList{"-37.0", "99.6", "0.1", "Fill"}));
    EXPECT_EQ(Total(6)->text(), "0.2");
    EXPECT_EQ(Total(7)->text(), "0.3");
    EXPECT_TRUE(PrintEnabled());
}

}  // namespace
}  // namespace velmora
