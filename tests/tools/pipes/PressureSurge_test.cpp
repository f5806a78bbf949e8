// The Pressure Surge window driven as a user drives it: the five entries, the
// restraint options, the units toolbar, Print.
#include "PipeWindowTestSupport.h"

#include "tools/pipes/PressureSurge.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::pressure_surge_test {
namespace {

const QString kWaiting = "Awaiting valid data entry...";
// The worked example in entry order: diameter, wall thickness, modulus, Poisson's ratio and
// velocity decrease step, as the report prints them.
const QStringList kExample = {"12", "0.25", "30000", "0.3", "1"};

class PressureSurgeWindow : public test::WindowTest<test::MenuWindowDriver<PressureSurge>> {
protected:
    PressureSurgeWindow() : WindowTest(ToolGroup::Hydraulics, "Pressure Surge") {}

    // Types over the entry's old text and leaves it with Return, after which the tests expect the
    // results to be recalculated.
    void Type(int entry, const QString& text) { test::TypeInto(Entry(entry), text, Qt::Key_Return, test::OldText::Erased); }
    void TypeAll(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) Type(i, values[i]);
    }
    // The wave speed is shown in the first result text edit.
    QString Speed() { return w->dxTextEdit1(0)->DisplayText(); }
    // Gives the first and last rows' decrease and head rise; any row count other than 16 comes
    // back as that count alone, so a failure shows it.
    QStringList FirstAndLast() {
        Grid* g = w->dxGrid1();
        if (g->RowCount() != 16) return {QString::number(g->RowCount())};
        return {g->CellText(0, 0), g->CellText(0, 1), g->CellText(15, 0), g->CellText(15, 1)};
    }
    // Option1(i) selects restraint type i + 1, as the report's "Restraint Type: = 2" after
    // Option1(1) shows; Settle lets the recalculation run.
    void Choose(int option) {
        QTest::mouseClick(w->Option1(option), Qt::LeftButton);
        test::Settle();
    }
};

// The step entry opens at 1.00 with its units label hidden; the grid stays empty and Print off
// until a calculation succeeds.
TEST_F(PressureSurgeWindow, OpensWithAStepOfOneAndRestraintOne) {
    EXPECT_EQ(w->windowTitle(), "Pressure Surge");
    EXPECT_EQ(w->Tag(), "HydraulicsPressureSurge");
    EXPECT_EQ(Entry(4)->DisplayText(), "1.00");
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_EQ(w->Option1(2)->text(), "3");
    EXPECT_FALSE(w->UnitsOfEntry(4)->isVisibleTo(w));
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(0), "Decrease in Velocity (fps)");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Types 2 and 3 change the wave speed. Back at type 1, a 0.6 wall gives D/t 12 / 0.6 = 20, the
// thick-wall case of the calculation test.
TEST_F(PressureSurgeWindow, TheWorkedExampleAndTheOtherRestraints) {
    TypeAll(kExample);
    EXPECT_EQ(Speed(), "3911.66");
    EXPECT_EQ(FirstAndLast(), (QStringList{"1.00", "121.48", "16.00", "1943.68"}));
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    Choose(1);
    EXPECT_EQ(Speed(), "3937.71");
    Choose(2);
    EXPECT_EQ(Speed(), "3879.82");
    Choose(0);
    Type(1, "0.6");
    EXPECT_EQ(Speed(), "4296.32");
    EXPECT_EQ(FirstAndLast(), (QStringList{"1.00", "133.43", "16.00", "2134.82"}));
}

// The entry keeps showing 0.00 while the rows are worked with a step of 1.
TEST_F(PressureSurgeWindow, AZeroStepComputesAsOneAndKeepsShowingZero) {
    TypeAll({"12", "0.25", "30000", "0.3", "0"});
    EXPECT_EQ(Entry(4)->DisplayText(), "0.00");
    EXPECT_EQ(FirstAndLast(), (QStringList{"1.00", "121.48", "16.00", "1943.68"}));
}

// A zero thickness blanks the wave speed, empties the grid, brings back the waiting status and
// turns Print off.
TEST_F(PressureSurgeWindow, ThicknessZeroFailsWithPrintDisabled) {
    TypeAll(kExample);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    Type(1, "0");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(Speed(), "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Metric converts every entry, e.g. 12 in to 304.800 and the 1 fps step to 0.305, and
// recalculates; English brings back the same figures.
TEST_F(PressureSurgeWindow, MetricConvertsAndRecalculatesAndEnglishBringsItBack) {
    TypeAll(kExample);
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(Entry(0)->DisplayText(), "304.800");
    EXPECT_EQ(Entry(1)->DisplayText(), "6.350");
    EXPECT_EQ(Entry(2)->DisplayText(), "206842.719");
    EXPECT_EQ(Entry(4)->DisplayText(), "0.305");
    EXPECT_EQ(Speed(), "1192.276");
    EXPECT_EQ(w->UnitsOfResult(0)->text(), "m/s");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Increase in Pressure Head (m)");
    EXPECT_EQ(FirstAndLast(), (QStringList{"0.305", "37.044", "4.877", "592.711"}));
    // The system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(0)->DisplayText(), "304.800");
    w->UnitsAction("miEnglish")->trigger();
    test::Settle();
    EXPECT_EQ(Entry(0)->DisplayText(), "12.00");
    EXPECT_EQ(Speed(), "3911.66");
    EXPECT_EQ(FirstAndLast(), (QStringList{"1.00", "121.48", "16.00", "1943.68"}));
}

// Each case starts from the worked example and pastes one text into one entry; succeeds says
// whether Print must stay on.
TEST_F(PressureSurgeWindow, HostileEntriesNeverShowAnUnsoundNumberAndEveryFailureDisablesPrint) {
    struct Case {
        int entry;
        QString text;
        bool succeeds;
    } cases[] = {
        {0, "", false},
        {0, ".", false},
        {1, "0", false},
        {0, "0", false},
        {2, "0", false},
        {3, "5", false},   // type 1 with a ratio above 1.25: a negative value under the root
        {3, "1.3", true},  // still a positive value under the root at D/t 48
        {4, "99999999999", false},
        {2, "0.000001", false},  // its check keeps 0: what 0 shows
    };
    for (const Case& c : cases) {
        TypeAll(kExample);
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        // Pasting passes the key filter, so texts such as "." reach the entry's check.
        test::PasteInto(Entry(c.entry), c.text);
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.succeeds) << c.entry << " " << c.text.toStdString();
        // A failed case must leave the grid empty, so no rows from before remain.
        if (!c.succeeds) { EXPECT_EQ(w->dxGrid1()->RowCount(), 0); }
        EXPECT_FALSE(test::ShowsUnsoundNumber(Speed())) << Speed().toStdString();
        // Every row still shown must be free of inf, nan, exponents and magnitudes beyond 1e12.
        for (int r = 0; r < w->dxGrid1()->RowCount(); ++r)
            for (int col = 0; col < 2; ++col) EXPECT_FALSE(test::ShowsUnsoundNumber(w->dxGrid1()->CellText(r, col)));
    }
    // Past 1e12 the check that follows the calculation refuses the value: Print goes off, the message stands.
    TypeAll(kExample);
    test::PasteInto(Entry(0), "99999999999999999999");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_TRUE(w->StatusText().startsWith("Invalid ")) << w->StatusText().toStdString();
    EXPECT_FALSE(test::ShowsUnsoundNumber(Speed())) << Speed().toStdString();
}

TEST_F(PressureSurgeWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Pressure Surge", "pressuresurge.html", hooks);
}

class PressureSurgeReport : public test::PipeReportTest<PressureSurge> {
protected:
    PressureSurgeReport() : PipeReportTest("Pressure Surge") {}
};

TEST_F(PressureSurgeReport, PrintsTheEntriesWithTheRestraintAndSixteenRows) {
    for (int i = 0; i < 5; ++i) test::TypeInto(Entry(i), kExample[i], Qt::Key_Tab, test::OldText::Erased);
    QTest::mouseClick(w->Option1(1), Qt::LeftButton);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("pressuresurge.pdf");
    const qsizetype data = lines.indexOf("Data Entry");
    ASSERT_GE(data, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.mid(data + 1, 6),
              (QStringList{"Diameter = 12.00 in", "Wall Thickness = 0.25 in", "Modulus of Elasticity = 30000.00 ksi",
                           "Poisson's Ratio = 0.300", "Restraint Type: = 2", "Velocity Decrease Inc. = 1.00 fps"}));
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GT(results, data);
    EXPECT_EQ(lines[results + 1], "Wave Speed = 3937.71 fps");
    EXPECT_EQ(lines[results + 2], "Decrease in Velocity (fps) Increase in Pressure Head (ft)");
    // All sixteen rows follow the caption line, the last being the sixteenth.
    EXPECT_EQ(lines.mid(results + 3).size(), 16);
    EXPECT_EQ(lines.last(), "16.00 1956.63");
}

}  // namespace
}  // namespace velmora::pressure_surge_test
