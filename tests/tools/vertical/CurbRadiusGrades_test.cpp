// The Curb Radius Grades window driven as a user drives it: typing into the
// entries, Enter and Tab, the split box, the units toolbar and Print.
#include "WindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/report/FormReport.h"
#include "tests/frame/ui/report/ReportTestSupport.h"
#include "tools/vertical/CurbRadiusGrades.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Rows of the curve table in display order, so Cell(PiSta, 1) reads the seventh row; the thirteen
// values match the RowCount of 13 checked on opening and the loop bound in Column.
enum Row { BegSta, BegElev, Len, MidOrd, Back, Ahead, PiSta, PiTan, PiCorr, HLSta, HLElev, EndSta, EndElev };

// Opens the window through the Streets menu and types as a user types.
class CurbDriver : public test::MenuWindowDriver<CurbRadiusGrades> {
public:
    CurbDriver() : MenuWindowDriver(ToolGroup::Streets, "Curb Radius Grades") {}

    // Tabs into the entry, replaces its text and leaves it with the key.
    void Type(int entry, const QString& text, Qt::Key leave = Qt::Key_Tab) {
        // The old text is erased first, so the entry ends up holding exactly text. An empty string
        // therefore empties the entry, which EmptyingAnEntryEmptiesEveryResult relies on. Leaving
        // with Tab by default means each entry is left in turn, as a user would leave it.
        test::TypeInto(Entry(entry), text, leave, test::OldText::Erased);
    }

    // Beginning station, elevation, grade, length, ending elevation, grade.
    void TypeReturn(const QStringList& values) {
        // Values go into entries from 0 upward, so a shorter list fills only the first entries and
        // leaves the rest as they were; the Enter test passes five values to keep the ending grade
        // for typing by hand.
        for (int i = 0; i < values.size(); ++i) Type(i, values[i]);
    }
    // The examples' PC: 10+00.00 at 100.00 on +2 %.
    void TypeExample(const QString& length, const QString& ptElevation, const QString& endGrade) {
        // With these inputs, the beginning grade line is 100 + 0.02x and the ending grade line is
        // PT elevation + (−endGrade/100)(length − x). For 40, 99.80 and −3 they meet where 0.05x =
        // 1.0, so x = 20, which puts the PI midway.
        TypeReturn({"1000", "100", "2", length, ptElevation, endGrade});
    }

    QString Cell(int row, int column) { return w->dxGrid1()->CellText(row, column); }
    QStringList Column(int column) {
        QStringList texts;
        // Reads all thirteen rows of one column, in Row order, so comparisons can be made against
        // whole lists.
        for (int r = 0; r < 13; ++r) texts << Cell(r, column);
        return texts;
    }
    QStringList ProfileStations() {
        QStringList texts;
        // The nine profile stations sit in the What labels 7 to 15; What(6) is the "Station"
        // heading above them.
        for (int k = 7; k <= 15; ++k) texts << w->What(k)->text();
        return texts;
    }
    QStringList ProfileElevations() {
        QStringList texts;
        // Elevations are in dxTextEdit1 1 to 9; index 0 holds the "Curb Elevation" heading and is
        // left out.
        for (int k = 1; k <= 9; ++k) texts << w->dxTextEdit1(k)->text();
        return texts;
    }
    // Both the column's own visible flag and the view's hidden state must agree, so a column that
    // is flagged but hidden, or the reverse, does not count as shown.
    bool SecondColumnShown() { return w->dxGrid1()->Column(2).visible && !w->dxGrid1()->isColumnHidden(2); }
    // A real click toggles the box, and the tests rely on that click to recalculate at once;
    // clicking twice restores the cleared state.
    void ClickSplitBox() { QTest::mouseClick(w->checkSplitSharpCurve(), Qt::LeftButton); }

    void ExpectAllResultsEmpty() {
        // QStringList(13, QString()) is thirteen empty strings, one for each row of the column.
        for (int c = 1; c <= 2; ++c) EXPECT_EQ(Column(c), QStringList(13, QString())) << "column " << c;
        EXPECT_EQ(ProfileStations(), QStringList(9, QString()));
        EXPECT_EQ(ProfileElevations(), QStringList(9, QString()));
    }
};

using CurbRadiusGradesWindow = test::WindowTest<CurbDriver>;

TEST_F(CurbRadiusGradesWindow, OpensWithItsDesignedCaptionsAndPrintDisabled) {
    EXPECT_EQ(w->windowTitle(), "Curb Radius Grades");
    EXPECT_EQ(w->Tag(), "StreetsCurbRadiusGrades");
    // mese reads 1 with English units checked; the metric tests show it turn to 2.
    EXPECT_EQ(w->mese, 1);
    EXPECT_TRUE(w->UnitsAction("miEnglish")->isChecked());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_FALSE(w->btnCalculate()->isVisible());
    EXPECT_EQ(w->checkSplitSharpCurve()->text(), "&Allow VC Length < 10 feet (3 meters)");
    EXPECT_FALSE(w->checkSplitSharpCurve()->isChecked());
    const QStringList what = {"Beginning Station", "Beginning Elevation", "Beginning Grade",
                              "Length of Curve",   "Ending Elevation",    "Ending Grade"};
    const QStringList units = {"ft", "ft", "%", "ft", "ft", "%"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w->What(i)->text(), what[i]);
        EXPECT_EQ(w->Units(i)->text(), units[i]);
        EXPECT_EQ(Entry(i)->objectName(), QString("dxSpinEdit1(%1)").arg(i));
    }
    // The curb-profile block as designed.
    EXPECT_EQ(w->What(6)->text(), "Station");
    EXPECT_EQ(w->dxTextEdit1(0)->text(), "Curb Elevation");
    EXPECT_TRUE(w->Units(6)->isHidden());
    EXPECT_EQ(w->Units(6)->text(), " Desc");
    // Before any calculation, the station labels show their design-time captions rather than being
    // empty; a units switch empties them.
    EXPECT_EQ(ProfileStations(), (QStringList{"cs1", "cs2", "cs3", "cs4", "cs5", "cs6", "cs7", "cs8", "cs9"}));
    const QStringList points = {" PC", " 1/8", " 1/4", " 3/8", " 1/2", " 5/8", " 3/4", " 7/8", " PT"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(w->Units(7 + k)->text(), points[k]);
    EXPECT_EQ(ProfileElevations(), QStringList(9, QString()));
    // The curve table: 13 labelled rows, both curve columns shown.
    Grid* grid = w->dxGrid1();
    ASSERT_EQ(grid->RowCount(), 13);
    EXPECT_EQ(grid->ColumnCaption(0), "Data");
    EXPECT_EQ(grid->ColumnCaption(1), "VC 1");
    EXPECT_EQ(grid->ColumnCaption(2), "VC 2");
    EXPECT_TRUE(SecondColumnShown());
    EXPECT_EQ(Cell(0, 0), "Beginning Station");
    EXPECT_EQ(Cell(12, 0), "End Elevation");
}

TEST_F(CurbRadiusGradesWindow, PiMidwayGivesOneCurveOverTheReturn) {
    TypeExample("40", "99.80", "-3");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->btnCalculate()->text(), "Recalculate");
    EXPECT_EQ(Entry(0)->text(), "10+00.00");
    EXPECT_EQ(Column(1), (QStringList{"10+00.00", "100.00", "40.00", "-0.25", "2.00 %", "-3.00 %", "10+20.00",
                                      "100.40", "100.15", "10+16.00", "100.16", "10+40.00", "99.80"}));
    EXPECT_FALSE(SecondColumnShown());
    EXPECT_EQ(ProfileStations(), (QStringList{"10+00.00", "10+05.00", "10+10.00", "10+15.00", "10+20.00", "10+25.00",
                                              "10+30.00", "10+35.00", "10+40.00"}));
    EXPECT_EQ(ProfileElevations()[0], "100.00");
    EXPECT_EQ(ProfileElevations()[4], "100.15");
    EXPECT_EQ(ProfileElevations()[8], "99.80");
}

// The grade lines meet where 0.05x = 1.85, so x = 37, only 3 from the PT. The end pair places
// 10-foot curves with their PIs 5 in from each end, at 100.10 and 100.80, giving a connecting
// grade of 0.70/30 = 2.33 %. Curve 2 then peaks 0.0233·10/0.0533 ≈ 4.38 past 10+30.
TEST_F(CurbRadiusGradesWindow, PiNearAnEndGivesTheEndPairAndTheBoxASingleShortCurve) {
    TypeExample("40", "100.65", "-3");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(SecondColumnShown());
    EXPECT_EQ(Cell(PiSta, 1), "10+05.00");
    EXPECT_EQ(Cell(Len, 1), "10.00");
    EXPECT_EQ(Cell(Ahead, 1), "2.33 %");
    EXPECT_EQ(Cell(PiSta, 2), "10+35.00");
    EXPECT_EQ(Cell(Len, 2), "10.00");
    EXPECT_EQ(Cell(Back, 2), "2.33 %");
    EXPECT_EQ(Cell(HLSta, 2), "10+34.38");
    EXPECT_EQ(Cell(HLElev, 2), "100.73");

    // Ticking the box recalculates at once: one curve centred on the PI.
    ClickSplitBox();
    ASSERT_TRUE(w->checkSplitSharpCurve()->isChecked());
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_FALSE(SecondColumnShown());
    EXPECT_EQ(Cell(PiSta, 1), "10+37.00");
    EXPECT_EQ(Cell(PiTan, 1), "100.74");
    // A curve centred on the PI at 37 can reach only 3 to the PT, so its length is 2·3 = 6.
    EXPECT_EQ(Cell(Len, 1), "6.00");
    EXPECT_EQ(Cell(PiSta, 2), "");

    // Clearing it brings the pair back.
    ClickSplitBox();
    EXPECT_TRUE(SecondColumnShown());
    EXPECT_EQ(Cell(PiSta, 2), "10+35.00");
}

TEST_F(CurbRadiusGradesWindow, ShortReturnFailsTheMinimumUnlessTheBoxIsTicked) {
    TypeExample("40", "99.80", "-3");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // After the return length becomes 8, the PI falls where 0.05x = 0.14, once the elevation 99.90
    // is typed, which is x = 2.8. An 8-foot curve is under the 10-foot minimum, so the calculation
    // fails.
    Type(3, "8");
    Type(4, "99.90");
    EXPECT_EQ(w->StatusText(), "Curve Length < 10");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    ExpectAllResultsEmpty();

    ClickSplitBox();
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // With the box ticked, the curve is centred on the PI at 2.80 and reaches back to the PC, so
    // it is 2·2.80 = 5.60 long.
    EXPECT_EQ(Cell(Len, 1), "5.60");
    EXPECT_EQ(Cell(PiSta, 1), "10+02.80");
    EXPECT_FALSE(SecondColumnShown());
}

TEST_F(CurbRadiusGradesWindow, GradeLinesThatDoNotMeetGiveTheQuarterPairWithoutHighOrLowPoint) {
    // The line from 100 at +2 % and the line back from 101.00 at +1 % never cross within the 40
    // feet. The quarter pair therefore puts PIs at 10 and 30, at 100.20 and 100.90, joined by a
    // 0.70/20 = 3.5 % grade. Each curve runs between two rising grades, so neither has a high or
    // low point.
    TypeExample("40", "101.00", "1");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(SecondColumnShown());
    EXPECT_EQ(Cell(PiSta, 1), "10+10.00");
    EXPECT_EQ(Cell(PiSta, 2), "10+30.00");
    EXPECT_EQ(Cell(Len, 1), "20.00");
    EXPECT_EQ(Cell(Len, 2), "20.00");
    EXPECT_EQ(Cell(Ahead, 1), "3.50 %");
    EXPECT_EQ(Cell(Back, 2), "3.50 %");
    for (int c = 1; c <= 2; ++c) {
        EXPECT_EQ(Cell(HLSta, c), "None");
        EXPECT_EQ(Cell(HLElev, c), "None");
    }
}

TEST_F(CurbRadiusGradesWindow, EndCurvesThatWouldOverlapFallBackToTheQuarterPair) {
    // The PI lies 2.80 from the PC of a return of 15: two 10-foot end curves
    // would overlap, so the quarter pair is laid and fails the minimum.
    TypeExample("15", "100.10", "-3");
    EXPECT_EQ(w->StatusText(), "Curve Length < 10");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    ExpectAllResultsEmpty();
}

// Figures on a half of the hundredth beside larger ones: a middle ordinate of
// 0.045 near 0+00, one of 0.075 at a survey station, and a low point and PI
// correction of -0.055 between elevations of 1.65. Each shows the digit away
// from zero (each showed the one toward it).
TEST_F(CurbRadiusGradesWindow, SmallFiguresOnAHalfShowTheDigitAwayFromZero) {
    // The first return starts 0.4 below 30+00, which makes the PC a station near a station
    // boundary.
    TypeReturn({"2999.6", "-0.11", "-24.3", "90", "-21.8", "-23.85"});
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Cell(MidOrd, 1), "0.05");
    EXPECT_EQ(Cell(PiCorr, 1), "-12.22");

    TypeReturn({"4392457.54", "1.77", "12.5", "48.8", "8.17", "13.737"});
    EXPECT_EQ(Cell(PiSta, 1), "43924+82.09");
    EXPECT_EQ(Cell(MidOrd, 1), "0.08");

    // The ending grade of 25 is the negative of the beginning grade, which is what gives this
    // return its low point.
    TypeReturn({"8203875.49", "1.65", "-25", "37.92", "4.31", "25"});
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Cell(PiCorr, 1), "-0.06");
    EXPECT_EQ(Cell(HLSta, 1), "82038+89.13");
    EXPECT_EQ(Cell(HLElev, 1), "-0.06");
    EXPECT_EQ(ProfileElevations(), (QStringList{"1.65", "0.67", "0.10", "-0.05", "0.20", "0.87", "1.94", "3.13", "4.31"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(CurbRadiusGradesWindow, EnterCalculatesOnItsKeyDownBeforeMovingOn) {
    // Only five values are typed, so the ending grade is still empty and the window waits for
    // valid data.
    TypeReturn({"1000", "100", "2", "40", "99.80"});
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    ValueEditor* last = Entry(5);
    last->setFocus(Qt::TabFocusReason);
    // Focus arrives through the event loop, so the test waits for it before typing; otherwise the
    // keys could reach another widget.
    ASSERT_TRUE(QTest::qWaitFor([&] { return last->hasFocus(); }));
    QTest::keyClicks(last, "-3");
    QTest::keyClick(last, Qt::Key_Return);
    // Still in the entry (the move to the next field is queued), the curve is already there.
    EXPECT_TRUE(last->hasFocus());
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Cell(PiSta, 1), "10+20.00");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Settle lets the queued focus move run, after which the entry loses focus and the result
    // stays in place.
    Settle();
    EXPECT_FALSE(last->hasFocus());
    EXPECT_EQ(w->StatusText(), "Data entry okay");
}

TEST_F(CurbRadiusGradesWindow, EmptyingAnEntryEmptiesEveryResult) {
    TypeExample("40", "99.80", "-3");
    // Clearing a single entry is enough to fail the data check, and a failed check blanks both
    // curve columns and the profile.
    Type(4, "");
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    ExpectAllResultsEmpty();
}

TEST_F(CurbRadiusGradesWindow, UnitsSwitchInAFreshWindowEmptiesTheProfileCaptions) {
    // With nothing entered, switching units has no data to recalculate and only relabels: the
    // profile captions are cleared and the unit labels become metres.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(ProfileStations(), QStringList(9, QString()));
    EXPECT_EQ(w->Units(0)->text(), "m");
    EXPECT_EQ(w->Units(2)->text(), "%");
    // The grid's captions carry no units.
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "VC 1");
    EXPECT_EQ(w->dxTextEdit1(0)->text(), "Curb Elevation");
}

TEST_F(CurbRadiusGradesWindow, MetricAndBackConvertEntriesAndRecalculate) {
    // The conversion uses 0.3048: 1000 ft becomes 304.800 m, which is shown as station 0+304.800
    // with three decimals. Likewise 40 ft becomes 12.192 and 99.80 becomes 30.419. The grade stays
    // at 2.00 because a percent needs no conversion.
    TypeExample("40", "99.80", "-3");
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    EXPECT_EQ(Entry(0)->text(), "0+304.800");
    EXPECT_EQ(Entry(1)->text(), "30.480");
    EXPECT_EQ(Entry(2)->text(), "2.00");
    EXPECT_EQ(Entry(3)->text(), "12.192");
    EXPECT_EQ(Entry(4)->text(), "30.419");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    // The same curve in metres: 1.5 m from the ends is still far enough.
    EXPECT_FALSE(SecondColumnShown());
    EXPECT_EQ(Cell(PiSta, 1), "0+310.896");
    EXPECT_EQ(Cell(PiTan, 1), "30.602");
    EXPECT_EQ(Cell(Len, 1), "12.192");
    // The middle ordinate is −0.05 × 12.192 / 8 = −0.0762, which rounds to −0.076. The corrected
    // PI is 30.602 − 0.076 = 30.526.
    EXPECT_EQ(Cell(MidOrd, 1), "-0.076");
    EXPECT_EQ(Cell(Back, 1), "2.000 %");
    EXPECT_EQ(ProfileStations()[4], "0+310.896");
    EXPECT_EQ(ProfileElevations()[4], "30.526");

    w->UnitsAction("miEnglish")->trigger();
    // EditValue is compared rather than text, to show the round trip returns the raw value 1000
    // and not a drifted figure.
    EXPECT_EQ(Entry(0)->EditValue(), "1000");
    EXPECT_EQ(Entry(4)->text(), "99.80");
    EXPECT_EQ(Column(1), (QStringList{"10+00.00", "100.00", "40.00", "-0.25", "2.00 %", "-3.00 %", "10+20.00",
                                      "100.40", "100.15", "10+16.00", "100.16", "10+40.00", "99.80"}));
    EXPECT_EQ(ProfileElevations()[4], "100.15");
}

TEST_F(CurbRadiusGradesWindow, MetricExampleGivesTheMetricEndPair) {
    Close();
    // Reopening with 2 starts a fresh window in metric, as the checked miMetric entry shows, so
    // the typed values are taken as metres from the start.
    Open(2);
    EXPECT_TRUE(w->UnitsAction("miMetric")->isChecked());
    // The PI falls where 0.05x = 0.55, so x = 11, 1 m from the PT. The metric end pair uses 3 m
    // curves with their PIs 1.5 in from each end, at 100.03 and 100.235, giving a grade of 0.205/9
    // = 2.278 %.
    TypeReturn({"1000", "100", "2", "12", "100.190", "-3"});
    EXPECT_EQ(Entry(0)->text(), "1+000.000");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(SecondColumnShown());
    EXPECT_EQ(Cell(PiSta, 1), "1+001.500");
    EXPECT_EQ(Cell(PiSta, 2), "1+010.500");
    EXPECT_EQ(Cell(Len, 1), "3.000");
    EXPECT_EQ(Cell(Len, 2), "3.000");
    EXPECT_EQ(Cell(Ahead, 1), "2.278 %");
    // A metric return too short for the pair reports the metric minimum.
    Type(3, "2");
    EXPECT_EQ(w->StatusText(), "Curve Length < 3");
}

TEST_F(CurbRadiusGradesWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    // hooks.opened gathers every URL the window asked to open, so exactly one entry means a single
    // request was made.
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/curbradiusgrades.html"));
    EXPECT_TRUE(QFile::exists(hooks.opened[0].toLocalFile()));
}

// No entry, however wrong, hangs the window or shows inf, nan, an exponent or
// a number that only rounding produced.
TEST_F(CurbRadiusGradesWindow, HostileEntriesNeverShowNonsense) {
    // The list covers zero, negatives, overflow, a bare sign, malformed numbers, tiny values,
    // symbols and an in-range 25, each typed over every entry in turn.
    const QStringList hostile = {"0",   "-0",  "-40", "99999999999999999999999999999", "1e999", "-", "..",
                                 "1-2.3.4", "0.0000001", "abc!@#", "25", "-1000000"};
    // The entry just typed into may keep the user's own text (a refused entry
    // keeps it for correcting); everything the window writes is checked.
    auto check = [&](const QString& where, int edited) {
        QStringList written = Column(1) + Column(2) + ProfileStations() + ProfileElevations();
        for (int i = 0; i < 6; ++i)
            if (i != edited) written << Entry(i)->text();
        for (const QString& s : written + QStringList{w->StatusText()}) {
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s, Qt::CaseInsensitive))
                << where.toStdString() << ": " << s.toStdString();
        }
        // Twenty characters is the longest text allowed anywhere the window writes.
        for (const QString& s : written) EXPECT_LE(s.size(), 20) << where.toStdString() << ": " << s.toStdString();
        // A failure never leaves Print paired with what is shown.
        if (w->StatusText() != "Data entry okay") {
            EXPECT_FALSE(w->btnPrint()->isEnabled()) << where.toStdString();
        }
    };
    for (int entry = 0; entry < 6; ++entry) {
        for (const QString& text : hostile) {
            // Each case starts from the near-end example, so the end pair is on screen before the
            // bad entry. Ticking and clearing the box then checks both branches, and the box ends
            // cleared for the next case.
            TypeExample("40", "100.65", "-3");
            Type(entry, text);
            check(QString("entry %1 = %2").arg(entry).arg(text), entry);
            ClickSplitBox();
            check(QString("entry %1 = %2, box ticked").arg(entry).arg(text), entry);
            ClickSplitBox();
        }
    }
    // Pasted text arrives whole, past the key filter.
    const QStringList pasted = {"1e999", "-1e308", "1e-320", "nan", "inf", "12+34.5", "1,000", "--", "4e15"};
    for (int entry = 0; entry < 6; ++entry) {
        for (const QString& text : pasted) {
            TypeExample("40", "100.65", "-3");
            // Pasting inserts the whole string at once and bypasses the per-key filter, so values
            // like "1e999" reach the parser intact.
            Paste(entry, text);
            check(QString("entry %1 pasted %2").arg(entry).arg(text), entry);
        }
    }
}

// ---------------------------------------------------------------------------
// The report.

class CurbRadiusGradesReport : public test::WindowReportTest<CurbDriver> {
protected:
    QStringList PrintedLines() {
        // Ticking preview and arranging the dialog's answers ahead of the click lets Print run
        // without stopping. The answers become the first two printed lines, and the test expects
        // exactly one preview.
        previewTicked = true;
        AnswerDialog("Elm Street", "NE corner", 1, true);
        QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
        EXPECT_EQ(previews, 1);
        const QString path = dir.filePath("curb.pdf");
        // The PDF is exported separately from the same window into the fixture's temporary
        // directory, and its text is then split into lines for comparison.
        EXPECT_TRUE(FormReportEngine(*w).ExportPdf(path));
        test::KeepReportCopy(path);
        return test::PdfLines(path);
    }
};

// Expected layout: entries 0–4 are headings, 6 is "Data Entered", 7–12 are the six entries, 13 is
// "Results" and 14 is the profile heading. Entries 15–23 are the nine profile points, 24 is the
// grid header and 25–37 are the thirteen grid rows, for 38 in all.
TEST_F(CurbRadiusGradesReport, SingleCurvePrintsEntriesProfileAndTheDataAndVc1Columns) {
    TypeExample("40", "99.80", "-3");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines();
    ASSERT_GE(lines.size(), 38) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Elm Street");
    EXPECT_EQ(lines[1], "NE corner");
    EXPECT_EQ(lines[2], "Curb Radius Grades");
    EXPECT_EQ(lines[3], "VELMORA");
    EXPECT_EQ(lines[4], "English Units");
    EXPECT_EQ(lines[6], "Data Entered");
    const QStringList entered = {"Beginning Station = 10+00.00 ft", "Beginning Elevation = 100.00 ft",
                                 "Beginning Grade = 2.00 %",        "Length of Curve = 40.00 ft",
                                 "Ending Elevation = 99.80 ft",     "Ending Grade = -3.00 %"};
    for (int i = 0; i < entered.size(); ++i) EXPECT_EQ(lines[7 + i], entered[i]);
    EXPECT_EQ(lines[13], "Results");
    EXPECT_EQ(lines[14], "Station = Curb Elevation Desc");
    EXPECT_EQ(lines[15], "10+00.00 = 100.00 PC");
    EXPECT_EQ(lines[19], "10+20.00 = 100.15 1/2");
    EXPECT_EQ(lines[23], "10+40.00 = 99.80 PT");
    // The hidden VC 2 column is left out.
    EXPECT_EQ(lines[24], "Data VC 1");
    EXPECT_EQ(lines[25], "Beginning Station 10+00.00");
    EXPECT_EQ(lines[30], "Ahead Grade -3.00 %");
    EXPECT_EQ(lines[34], "H/L Station 10+16.00");
    EXPECT_EQ(lines[37], "End Elevation 99.80");
    EXPECT_EQ(lines.size(), 38);
}

TEST_F(CurbRadiusGradesReport, EndPairPrintsBothCurveColumnsInMetric) {
    w->UnitsAction("miMetric")->trigger();
    TypeReturn({"1000", "100", "2", "12", "100.190", "-3"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines();
    ASSERT_GE(lines.size(), 38) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[4], "Metric Units");
    EXPECT_EQ(lines[7], "Beginning Station = 1+000.000 m");
    // Because both curve columns are shown, the grid header lists VC 2 and every row carries two
    // values, as the PI Station row shows.
    EXPECT_EQ(lines[24], "Data VC 1 VC 2");
    EXPECT_EQ(lines[31], "PI Station 1+001.500 1+010.500");
}

}  // namespace
}  // namespace velmora
