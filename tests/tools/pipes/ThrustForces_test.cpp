// The Thrust Forces window driven as a user drives it: the pressure entry,
// the ten legs typed into the table, Delete Row, the units toolbar, Print.
#include "PipeWindowTestSupport.h"

#include "frame/core/Checked.h"
#include "tools/pipes/ThrustForces.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::thrust_forces_test {
namespace {

const QString kOk = "Data Entry OK";
const QString kError = QString::fromUtf8(CalculationErrorText);

class ThrustForcesWindow : public test::WindowTest<test::MenuWindowDriver<ThrustForces>> {
protected:
    ThrustForcesWindow() : WindowTest(ToolGroup::Hydraulics, "Thrust Forces") {}

    Grid* G() { return w->dxGrid1(); }
    void Pressure(const QString& text) { test::TypeInto(w->FieldAt(0), text, Qt::Key_Tab, test::OldText::Erased); }
    void Leg(int row, const QStringList& cells) { ASSERT_NO_FATAL_FAILURE(test::TypePipe(G(), row, cells)); }
    QStringList Results() {
        QStringList out;
        for (int i = 1; i <= 5; ++i) out << w->FieldAt(i)->Text();
        return out;
    }
    void ExpectFailure(const QString& status) {
        EXPECT_EQ(w->StatusText(), status);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        EXPECT_EQ(Results(), QStringList(5, ""));
    }
};

TEST_F(ThrustForcesWindow, OpensWithTenEmptyLegsAndItsCaptions) {
    EXPECT_EQ(w->windowTitle(), "Thrust Forces");
    EXPECT_EQ(w->Tag(), "HydraulicsThrustForces");
    EXPECT_EQ(G()->RowCount(), 10);
    EXPECT_EQ(G()->ColumnCaption(0), "Pipe Diameter (in)");
    EXPECT_EQ(G()->ColumnCaption(1), "Horizontal Angle (d.mmss)");
    EXPECT_EQ(G()->ColumnCaption(2), "Vertical Angle (d.mmss)");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "psi");
    EXPECT_EQ(w->UnitLabelAt(1)->text(), "lbs");
    EXPECT_EQ(w->WhatAt(5)->text(), "Vertical Angle of Force");
    EXPECT_EQ(w->FieldAt(0)->accessibleName(), "Internal Pipe Pressure");
    EXPECT_EQ(w->DeleteRowButton()->objectName(), "btnDel");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    test::ExpectMenuItemAndHelpPage(*main, *w, "Thrust Forces", "thrustforces.html", hooks);
}

TEST_F(ThrustForcesWindow, TheTableTakesTheWindowsWidthButKeepsItsHeight) {
    const int height = G()->height(), width = G()->width();
    w->resize(w->width() + 120, w->height() + 200);
    test::Settle();
    EXPECT_EQ(G()->height(), height);
    EXPECT_EQ(G()->width(), width + 120);
    const QRect button = w->DeleteRowButton()->geometry();
    EXPECT_EQ(button.right(), G()->geometry().right());
    EXPECT_LE(button.bottom(), G()->geometry().top());
    // All ten legs are in view.
    EXPECT_GE(G()->viewport()->height(), 10 * G()->rowHeight(0));
}

// A refused angle in leg 2, then a key refused in the editor that leave
// opens, then the angle the cell held typed back: the thrust comes back, and
// no word of either refusal outlives that fix.
TEST_F(ThrustForcesWindow, TheFixToTheAngleTheCellHeldEndsEveryWord) {
    Pressure("150");
    Leg(0, {"12", "0.0000", "0.0000"});
    Leg(1, {"12", "45.0000", "0.0000"});
    ASSERT_EQ(Results().front(), "31,346.49");
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(G(), 1, 1, "4..5"));
    ASSERT_EQ(w->StatusText(), "Invalid Angle: Must be in d.mmss format.");
    ASSERT_NO_FATAL_FAILURE(test::Keys("x"));
    test::SettleGrid();
    const QString keyWord = w->StatusText();
    ASSERT_TRUE(keyWord.startsWith("This cell takes only")) << keyWord.toStdString();
    ASSERT_NO_FATAL_FAILURE(test::Press(Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(G(), 1, 1, "45"));
    EXPECT_EQ(Results().front(), "31,346.49");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(ThrustForcesWindow, OneLegThenABend) {
    Pressure("100");
    Leg(0, {"12", "0", "0"});
    EXPECT_EQ(Results(), (QStringList{"11,309.73", "11,309.73", "0.00", "180°00'00\"", "0°00'00\""}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    Leg(1, {"12", "90", "0"});
    EXPECT_EQ(Results(), (QStringList{"15,994.38", "15,994.38", "0.00", "225°00'00\"", "0°00'00\""}));
    // The pressure entry takes no minus sign.
    test::TypeInto(w->FieldAt(0), "-5", Qt::Key_Tab, test::OldText::Erased);
    EXPECT_EQ(w->FieldAt(0)->EditValue(), "5");
    EXPECT_EQ(w->FieldAt(0)->Text(), "5.00");
}

TEST_F(ThrustForcesWindow, FittingsOfTheMetricAndEnglishExamples) {
    struct Case {
        const char* name;
        int system;
        QString pressure;
        std::vector<QStringList> legs;
        QStringList results;
    };
    const Case cases[] = {
        {"metric leg", 2, "700", {{"300", "0", "0"}}, {"5,045.56", "5,045.56", "0.00", "180°00'00\"", "0°00'00\""}},
        {"leg at 45 30", 1, "100", {{"12", "45.3000", "0"}},
         {"11,309.73", "11,309.73", "0.00", "225°30'00\"", "0°00'00\""}},
        {"legs at 0 and 45 30", 1, "100", {{"12", "0", "0"}, {"12", "45.3000", "0"}},
         {"20,859.69", "20,859.69", "0.00", "202°45'00\"", "0°00'00\""}},
        {"vertical bend", 1, "100", {{"12", "0", "90"}, {"12", "0", "0"}},
         {"15,994.38", "11,309.73", "11,309.73", "180°00'00\"", "-45°00'00\""}},
        {"reducer", 1, "100", {{"12", "0", "0"}, {"8", "180", "0"}},
         {"6,283.19", "6,283.19", "0.00", "180°00'00\"", "0°00'00\""}},
        {"bounds", 1, "100", {{"12", "360", "-0.0001"}}, {"11,309.73", "11,309.73", "0.05", "180°00'00\"", "0°00'01\""}},
        {"both bounds", 1, "100", {{"12", "360", "-90"}}, {"11,309.73", "0.00", "11,309.73", "", "90°00'00\""}},
        {"metric riser", 2, "700", {{"300", "0", "90"}}, {"5,045.56", "0.00", "5,045.56", "", "-90°00'00\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Close();
        Open(c.system);
        ASSERT_TRUE(w);
        Pressure(c.pressure);
        for (size_t r = 0; r < c.legs.size(); ++r) Leg(static_cast<int>(r), c.legs[r]);
        EXPECT_EQ(Results(), c.results);
        EXPECT_EQ(w->StatusText(), kOk);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
}

TEST_F(ThrustForcesWindow, AStraightRunShowsNoDirectionsAndSaysSo) {
    Pressure("100");
    Leg(0, {"12", "0", "0"});
    G()->SetRowValues(0, {"12", "10.6000", "0"});
    w->RunCalculation();
    ASSERT_EQ(w->StatusText(), kError);
    Leg(0, {"12", "0", "0"});
    Leg(1, {"12", "180", "0"});
    EXPECT_EQ(Results(), (QStringList{"0.00", "0.00", "0.00", "", ""}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// A thrust with no part in plan points straight up or down: the figures that
// exist are shown under the success text with Print on, and the horizontal
// direction, which does not exist, is left empty. A leg straight up has no
// plan part at all, so the direction beside it is the other leg's axis.
TEST_F(ThrustForcesWindow, AVerticalThrustShowsItsFiguresAndNoHorizontalDirection) {
    Pressure("100");
    Leg(0, {"12", "0", "90"});
    EXPECT_EQ(Results(), (QStringList{"11,309.73", "0.00", "11,309.73", "", "-90°00'00\""}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // The entries' own bounds (h 360, v -90): a leg straight down pushes the fitting up.
    Leg(0, {"12", "360", "-90"});
    EXPECT_EQ(Results(), (QStringList{"11,309.73", "0.00", "11,309.73", "", "90°00'00\""}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // A tee with a riser: a straight run and an 8 in outlet straight up.
    Leg(0, {"12", "0", "0"});
    Leg(1, {"12", "180", "0"});
    EXPECT_EQ(Results(), (QStringList{"0.00", "0.00", "0.00", "", ""}));
    Leg(2, {"8", "0", "90"});
    EXPECT_EQ(Results(), (QStringList{"5,026.55", "0.00", "5,026.55", "", "-90°00'00\""}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // A failure in between takes Print away; the vertical thrust gives it back.
    G()->SetRowValues(3, {"12", "10.6000", "0"});
    w->RunCalculation();
    ExpectFailure(kError);
    G()->SetFocusedRow(3);
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    EXPECT_EQ(Results()[4], "-90°00'00\"");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Legs that cancel exactly in plan, each a second down: pushed up.
    Close();
    Open(1);
    ASSERT_TRUE(w);
    Pressure("100");
    Leg(0, {"8", "359.5959", "-0.0001"});
    EXPECT_EQ(w->StatusText(), kOk);
    Leg(1, {"8", "179.5959", "-0.0001"});
    EXPECT_EQ(Results(), (QStringList{"0.05", "0.00", "0.05", "", "90°00'00\""}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    Close();
    Open(2);
    ASSERT_TRUE(w);
    Pressure("1000");
    Leg(0, {"48", "270", "90"});
    EXPECT_EQ(Results()[3], "");
    EXPECT_EQ(Results()[4], "-90°00'00\"");
    EXPECT_EQ(w->StatusText(), kOk);
    // A leg nearly straight down: its part in plan, 1e-7 kg, is below the
    // smallest directed force and has no direction; 0.03 kg has one.
    Leg(1, {"0.5", "0", "-89.5959"});
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_EQ(w->FieldAt(4)->Text(), "");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    Leg(1, {"300", "0", "-89.5959"});
    EXPECT_EQ(Results(), (QStringList{"7,023.43", "0.03", "7,023.43", "180°00'00\"", "89°59'59\""}));
    EXPECT_EQ(w->StatusText(), kOk);
}

// Three legs 120 degrees apart cancel in plan exactly, though not in binary:
// beside a riser the thrust points straight down, with no horizontal direction.
TEST_F(ThrustForcesWindow, LegsThatCancelInPlanBesideARiserShowNoHorizontalDirection) {
    Pressure("100");
    Leg(0, {"24.5", "90.4259", "0"});
    Leg(1, {"24.5", "210.4259", "0"});
    Leg(2, {"24.5", "330.4259", "0"});
    Leg(3, {"8", "0", "90"});
    EXPECT_EQ(Results(), (QStringList{"5,026.55", "0.00", "5,026.55", "", "-90°00'00\""}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(ThrustForcesWindow, AnglesOutOfRangeOrUnreadableStopWithPrintDisabled) {
    Pressure("100");
    Leg(0, {"12", "360.5", "0"});
    ExpectFailure("Horizontal Angle must be between 0 and 360");
    Leg(0, {"12", "0", "0"});
    EXPECT_EQ(w->StatusText(), kOk);
    Leg(1, {"12", "0", "90.5"});
    ExpectFailure("Vertical Angle must be between -90 and 90");
    G()->SetRowValues(1, {"", "", ""});
    // An angle of 60 minutes is refused in the cell as in an angle entry: the cell keeps its value.
    Leg(2, {"12", "0", "0"});
    test::TypeIntoCell(G(), 2, 1, "10.6000", Qt::Key_Tab);
    ExpectFailure("Invalid Angle: Minutes and seconds must be less than 60.");
    EXPECT_EQ(G()->CellValue(2, 1), "0");
}

// A text no angle entry takes as an angle is refused at the leg's cell with
// the angle kind's word, left with Tab or Enter: more decimals than seconds
// ("0.00004", no calculation's failure), minutes or seconds of 60 however
// few digits name them. The cell keeps its value, no figure stands, Print is
// off; the fix gives the thrust back.
TEST_F(ThrustForcesWindow, AnAngleCellRefusesWhatNoAngleIs) {
    const QString noAngle = "Invalid Angle: Must be in d.mmss format.";
    const QString sixty = "Invalid Angle: Minutes and seconds must be less than 60.";
    Pressure("100");
    Leg(0, {"12", "0", "0"});
    Leg(1, {"12", "90", "0"});
    ASSERT_EQ(Results()[0], "15,994.38");
    struct Case {
        int column;
        QString typed;
        QString word;
    };
    const Case cases[] = {
        {2, "0.00004", noAngle}, {1, "10.00004", noAngle}, {2, "-0.00004", noAngle},
        {2, "10.7", sixty},      {1, "45.306", sixty},     {1, "45.0060", sixty},
    };
    for (const Case& c : cases) {
        for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
            SCOPED_TRACE(QString("column %1: %2 and %3")
                             .arg(c.column)
                             .arg(c.typed, leave == Qt::Key_Tab ? "Tab" : "Enter")
                             .toStdString());
            test::TypeIntoCell(G(), 0, c.column, c.typed, leave);
            ExpectFailure(c.word);
            EXPECT_EQ(G()->CellValue(0, c.column), "0");
            test::TypeIntoCell(G(), 0, c.column, "0", Qt::Key_Tab);
            EXPECT_EQ(Results()[0], "15,994.38");
            EXPECT_EQ(w->StatusText(), kOk);
            EXPECT_TRUE(w->btnPrint()->isEnabled());
        }
    }
}

TEST_F(ThrustForcesWindow, ABlankRowBetweenTwoLegsIsSkipped) {
    Pressure("100");
    Leg(0, {"12", "0", "0"});
    Leg(2, {"12", "90", "0"});
    EXPECT_EQ(Results()[0], "15,994.38");
    // Delete Row takes the focused row out; ten rows stay.
    G()->SetFocusedRow(0);
    QTest::mouseClick(w->DeleteRowButton(), Qt::LeftButton);
    EXPECT_EQ(G()->RowCount(), 10);
    EXPECT_EQ(G()->CellValue(1, 1), "90");
    EXPECT_EQ(Results()[3], "270°00'00\"");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(ThrustForcesWindow, MetricConvertsThePressureAndDiametersButNotTheAngles) {
    Pressure("100");
    Leg(0, {"12", "45.3000", "0"});
    w->UnitsAction("miMetric")->trigger();
    test::SettleGrid();
    EXPECT_EQ(w->FieldAt(0)->Text(), "689.476");
    EXPECT_EQ(G()->ColumnCaption(0), "Pipe Diameter (mm)");
    EXPECT_EQ(G()->CellText(0, 0), "304.800");
    EXPECT_EQ(G()->CellText(0, 1), "45.3000");
    EXPECT_EQ(Results()[0], "5,130.01");
    EXPECT_EQ(w->UnitLabelAt(1)->text(), "kg");
    // The system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    test::SettleGrid();
    EXPECT_EQ(G()->CellText(0, 0), "304.800");
    EXPECT_EQ(Results()[0], "5,130.01");
    w->UnitsAction("miEnglish")->trigger();
    test::SettleGrid();
    EXPECT_EQ(w->FieldAt(0)->Text(), "100.00");
    EXPECT_EQ(G()->CellText(0, 0), "12.00");
    EXPECT_EQ(Results(), (QStringList{"11,309.73", "11,309.73", "0.00", "225°30'00\"", "0°00'00\""}));
}

// The pressure's check keeps it to its decimals: the thrust shown is that of
// the pressure kept, so one that rounds to 0 shows what 0 shows.
TEST_F(ThrustForcesWindow, APressureItsCheckKeepsAsZeroShowsWhatZeroShows) {
    Pressure("100");
    Leg(0, {"12", "0", "0"});
    ASSERT_EQ(Results().front(), "11,309.73");
    Pressure("0.000001");
    EXPECT_EQ(w->FieldAt(0)->EditValue(), "0");
    EXPECT_EQ(Results(), QStringList(5, ""));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Pressure("100.000001");
    EXPECT_EQ(Results().front(), "11,309.73");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(ThrustForcesWindow, NoEntryHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    struct Case {
        QString pressure;
        QStringList leg;
        QString status;  // "" : nothing to calculate, the status kept
        bool printable;
    };
    const Case cases[] = {
        {"", {"12", "0", "0"}, "", false},
        {".", {"12", "0", "0"}, "Invalid grade: Must be numeric.", false},  // no number: refused
        {"0", {"12", "0", "0"}, "", false},
        {"100", {"", "0", "0"}, "", false},
        {"100", {".", "0", "0"}, "", false},
        {"100", {"12", "-", "0"}, "", false},
        {"100", {"12", "0", "-"}, "", false},
        {"100", {"0", "0", "0"}, kError, false},
        {"100", {"12", "10.0060", "0"}, kError, false},
        {"100", {"12", "0", "-10.6000"}, kError, false},
        {"100", {"99999999", "0", "0"}, kError, false},
        {"100", {"99999999999999999999", "0", "0"}, kError, false},
        {"99999999999999999999", {"12", "0", "0"}, test::kTooLargeRefusal, false},
        {"100", {"12", "99999999999999999999", "0"}, "Horizontal Angle must be between 0 and 360", false},
        {"100", {"0.0001", "0", "0"}, kOk, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.pressure + " / " + c.leg.join(",")).toStdString());
        w->FieldAt(0)->SetEditValue("100");
        G()->SetRowValues(0, {"12", "0", "0"});
        w->RunCalculation();
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        w->FieldAt(0)->SetEditValue(c.pressure);
        G()->SetRowValues(0, c.leg);
        w->RunCalculation();
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.printable);
        test::ExpectStatus(w->StatusText(), c.status.isEmpty() ? kOk : c.status);
        for (int i = 1; i <= 5; ++i) {
            const QString shown = w->FieldAt(i)->Text();
            EXPECT_FALSE(test::ShowsUnsoundNumber(QString(shown).remove(','))) << shown.toStdString();
            if (!c.printable) {
                EXPECT_EQ(shown, "");
            }
        }
    }
}

class ThrustForcesReport : public test::PipeReportTest<ThrustForces> {
protected:
    ThrustForcesReport() : PipeReportTest("Thrust Forces") {}
};

TEST_F(ThrustForcesReport, PrintsTheLegsInsideDataEnteredAndRenamesTheAngleColumns) {
    test::TypeInto(w->FieldAt(0), "100", Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(test::TypePipe(w->dxGrid1(), 0, {"12", "0", "90"}));
    ASSERT_NO_FATAL_FAILURE(test::TypePipe(w->dxGrid1(), 1, {"12", "45.3000", "-10.1530"}));
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("thrust.pdf");
    const qsizetype data = lines.indexOf("Data Entered");
    ASSERT_GE(data, 0) << lines.join("\n").toStdString();
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GT(results, data);
    EXPECT_EQ(lines.mid(data + 1, results - data - 1),
              (QStringList{"Internal Pipe Pressure = 100.00 psi",
                           "Pipe Diameter (in) Horizontal Angles Vertical Angles",
                           // A typed diameter prints as its column shows it.
                           "12.00 0°00'00\" 90°00'00\"", "12.00 45°30'00\" -10°15'30\""}));
    const QStringList shown = lines.mid(results + 1);
    ASSERT_EQ(shown.size(), 5) << lines.join("\n").toStdString();
    EXPECT_TRUE(shown[0].startsWith("Total Thrust Force = ")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(" lbs"));
    EXPECT_TRUE(shown[2].startsWith("Vertical Force = "));
    EXPECT_EQ(shown[3], "Horizontal Angle of Force = " + w->FieldAt(4)->Text());
    EXPECT_EQ(shown[4], "Vertical Angle of Force = " + w->FieldAt(5)->Text());
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Horiz Angles(d.mmss)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "Vert Angles(d.mmss)");
    // The shorter captions last through a change of system.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Horiz Angles(d.mmss)");
}

}  // namespace
}  // namespace velmora::thrust_forces_test
