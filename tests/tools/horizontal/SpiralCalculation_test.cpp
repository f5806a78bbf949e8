// The Spiral Calculation window driven as a user drives it: the mode
// options, typing into the entries, Enter and Tab, the units toolbar, Print.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/report/FormReport.h"
#include "tools/horizontal/SpiralCalculation.h"

#include "../../frame/ui/report/ReportTestSupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace velmora::spiral_calculation_test {
namespace {

// Makes a QString from a UTF-8 literal holding the degree sign, for comparing angles shown as
// d°mm'ss".
QString Deg(const char* dms) { return QString::fromUtf8(dms); }

// The tests use previews, previewTicked, AnswerDialog, dir, hooks and Entry through this base
// fixture, and none of them is declared in this file.
class SpiralCalculationWindow : public test::WindowReportTest<test::MenuWindowDriver<SpiralCalculation>> {
protected:
    // Opened as the user opens it: Streets, then Spiral Calculation.
    SpiralCalculationWindow() : WindowReportTest(ToolGroup::Streets, "Spiral Calculation") {}

    // Reads the grid through sc on each call, so it stays correct after a test reopens the window.
    Grid* G() { return sc->dxGrid1(); }
    QStringList Row(int r) { return G()->RowTexts(r); }
    QStringList Column(int c) { return test::ColumnTexts(G(), c); }

    // Clicks the option button as a user would, then processes events so the handlers of the click
    // have run before the test reads entries or grid.
    void ChooseMode(int mode) {
        QTest::mouseClick(sc->optMode(mode), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // Tabs into the entry (its text selected), types and leaves it with the key.
    void Type(int entry, const QString& text, Qt::Key leave = Qt::Key_Return) { test::TypeInto(Entry(entry), text, leave); }

    // Every text the window shows: entries, warning, grid cells, status.
    QStringList Shown() {
        // Collects the entries first, then the warning and the status, then every grid row, so one
        // loop in the hostile-input test can scan every text on screen.
        QStringList shown;
        for (int i = 0; i < sc->EntryCount(); ++i) shown << Entry(i)->text();
        shown << sc->lblDeltaWarning()->text() << sc->StatusText();
        for (int r = 0; r < G()->RowCount(); ++r) shown << Row(r);
        return shown;
    }

    // The window under test, by the name these tests give it.
    QPointer<SpiralCalculation>& sc = w;
};

TEST_F(SpiralCalculationWindow, OpensInSingleSpiralModeWithTenEmptyRowsUnderOneBand) {
    EXPECT_EQ(sc->windowTitle(), "Spiral Calculation");
    EXPECT_EQ(sc->Tag(), "StreetsSpiralCalculation");
    EXPECT_EQ(sc->Mode(), 1);
    EXPECT_TRUE(sc->optMode(1)->isChecked());
    EXPECT_EQ(sc->optMode(4)->text(), "Curve with spiral at one end only");
    EXPECT_EQ(sc->edtData4()->text(), "Single Spiral");
    ASSERT_EQ(G()->RowCount(), 10);
    ASSERT_EQ(G()->ColumnCount(), 6);
    for (const QString& s : Column(1)) EXPECT_EQ(s, "");
    EXPECT_TRUE(G()->BandVisible(0));
    EXPECT_FALSE(G()->BandVisible(1));
    EXPECT_FALSE(G()->BandVisible(2));
    EXPECT_EQ(G()->BandCaption(0), "Spiral Data");
    EXPECT_FALSE(G()->isColumnHidden(1));
    EXPECT_TRUE(G()->isColumnHidden(2));
    EXPECT_TRUE(G()->isColumnHidden(5));
    // Two columns, each half the grid's width less 10.
    EXPECT_EQ(G()->columnWidth(0), G()->width() / 2 - 10);
    EXPECT_EQ(G()->columnWidth(1), G()->width() / 2 - 10);
    // The band row is shown with its caption, and assistive tools read it.
    auto* band = G()->findChild<QLabel*>("band(0)");
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(band->text(), "Spiral Data");
    // The accessible name must equal the caption so assistive tools read the band as shown.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(band);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "Spiral Data");
    EXPECT_FALSE(G()->findChild<QLabel*>("band(1)")->isVisible());
    // Entries: the second length is not applicable, the delta is closed.
    EXPECT_EQ(Entry(2)->text(), "n/a");
    EXPECT_FALSE(Entry(2)->isEnabled());
    EXPECT_FALSE(sc->What(2)->isEnabled());
    EXPECT_FALSE(Entry(3)->isEnabled());
    EXPECT_FALSE(sc->What(3)->isEnabled());
    EXPECT_FALSE(sc->lblDeltaWarning()->isVisible());
    EXPECT_EQ(sc->Units(0)->text(), "ft");
    EXPECT_EQ(sc->Units(3)->text(), "d.mmss");
    EXPECT_FALSE(sc->btnPrint()->isEnabled());
}

TEST_F(SpiralCalculationWindow, SingleSpiralExampleInEnglishAndMetric) {
    // Worked example: 200 / (2 × 1000) = 0.1 radian = 5°43'46", the spiral angle S shown in row 1.
    Type(0, "1000");
    Type(1, "200");
    EXPECT_EQ(Column(0).mid(0, 6), (QStringList{"L", "S", "X", "Y", "P", "Q"}));
    EXPECT_EQ(Column(1).mid(0, 6), (QStringList{"200.00", Deg("5°43'46\""), "6.66", "199.80", "1.67", "99.97"}));
    EXPECT_EQ(G()->ColumnCaption(0), "Spiral");
    EXPECT_EQ(G()->ColumnCaption(1), "Data");
    EXPECT_EQ(sc->StatusText(), "Data entry okay");
    EXPECT_TRUE(sc->btnPrint()->isEnabled());
    EXPECT_EQ(sc->btnCalculate()->text(), "Recalculate");

    // The switch converts each length at 0.3048 m per ft (1000 → 304.800, 200 → 60.960). Angles
    // keep d.mmss.
    sc->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(sc->mese, 2);
    EXPECT_EQ(Entry(0)->text(), "304.800");
    EXPECT_EQ(Entry(1)->text(), "60.960");
    // "n/a" is not a number: the switch leaves the field empty.
    EXPECT_EQ(Entry(2)->text(), "");
    EXPECT_EQ(sc->Units(1)->text(), "m");
    EXPECT_EQ(sc->Units(3)->text(), "d.mmss");
    EXPECT_EQ(Column(1).mid(0, 6), (QStringList{"60.960", Deg("5°43'46\""), "2.031", "60.899", "0.508", "30.470"}));
    EXPECT_EQ(G()->ColumnCaption(0), "Spiral");
    EXPECT_TRUE(sc->btnPrint()->isEnabled());

    // Typed in Metric, the same numbers show with three decimals.
    Entry(0)->SetEditValue("");
    Entry(1)->SetEditValue("");
    Type(0, "1000");
    Type(1, "200");
    EXPECT_EQ(Column(1).mid(0, 6), (QStringList{"200.000", Deg("5°43'46\""), "6.662", "199.800", "1.666", "99.967"}));

    // Back in feet, 1000 m / 0.3048 = 3280.84.
    sc->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Entry(0)->text(), "3280.84");
    EXPECT_EQ(G()->ColumnCaption(0), "Spiral");
}

TEST_F(SpiralCalculationWindow, SpiralBeyondAQuarterTurnIsRefusedWithItsReason) {
    Type(0, "100");
    Type(1, "200");
    ASSERT_EQ(sc->StatusText(), "Data entry okay");
    // R 100 with Ls 1000: a spiral angle of 286 degrees, where the series
    // would show X 307.78 for the true 261.16.
    Entry(1)->SetEditValue("");
    Type(1, "1000");
    EXPECT_EQ(sc->StatusText(), "Spiral too long: spiral angle exceeds 90 degrees");
    EXPECT_FALSE(sc->btnPrint()->isEnabled());
    for (const QString& s : Column(1)) EXPECT_EQ(s, "");
    // The same refusal holds in two equal spirals once a total delta is typed.
    ChooseMode(2);
    Type(0, "100");
    Type(1, "1000");
    Type(3, "30");
    EXPECT_EQ(sc->StatusText(), "Spiral too long: spiral angle exceeds 90 degrees");
    EXPECT_FALSE(sc->btnPrint()->isEnabled());
}

TEST_F(SpiralCalculationWindow, TwoEqualSpiralsExample) {
    ChooseMode(2);
    Type(0, "1000");
    Type(1, "200");
    // Radius and length alone: only the smallest delta, nothing to print.
    EXPECT_EQ(sc->lblDeltaWarning()->text(), Deg("Delta must be greater than 11°27'33\""));
    EXPECT_EQ(sc->StatusText(), "Data entry okay");
    for (const QString& s : Column(1)) EXPECT_EQ(s, "");
    EXPECT_FALSE(sc->btnPrint()->isEnabled());

    // 30 typed in d.mmss is shown back as 30°00'00".
    Type(3, "30");
    EXPECT_EQ(Entry(3)->text(), Deg("30°00'00\""));
    EXPECT_EQ(Row(0).mid(0, 4), (QStringList{"L", "200.00", "Radius", "1000.00"}));
    // The arc's own delta is what the two spirals leave: 30° - 11.459° = 18.541° = 18°32'27". Its
    // length is 1000 × 0.3236 rad = 323.60.
    EXPECT_EQ(Row(1).mid(0, 4), (QStringList{"S", Deg("5°43'46\""), "Delta", Deg("18°32'27\"")}));
    EXPECT_EQ(Row(2).mid(0, 4), (QStringList{"X", "6.66", "Length", "323.60"}));
    EXPECT_EQ(Row(3).mid(0, 4), (QStringList{"Y", "199.80", "Tangent", "163.23"}));
    EXPECT_EQ(Row(4).mid(0, 4), (QStringList{"P", "1.67", "Chord", "322.19"}));
    EXPECT_EQ(Row(5).mid(0, 4), (QStringList{"Q", "99.97", "", ""}));
    EXPECT_EQ(Row(6).mid(0, 4), (QStringList{"", "", "", ""}));
    EXPECT_EQ(Row(7).mid(0, 4), (QStringList{"", "", "Total Delta", Deg("30°00'00\"")}));
    EXPECT_EQ(Row(8).mid(0, 4), (QStringList{"", "", "Total Tangent", "368.36"}));
    EXPECT_TRUE(sc->btnPrint()->isEnabled());
    EXPECT_TRUE(G()->BandVisible(1));
    EXPECT_FALSE(G()->BandVisible(2));
    EXPECT_EQ(G()->findChild<QLabel*>("band(1)")->text(), "Curve Data");
    EXPECT_TRUE(G()->findChild<QLabel*>("band(1)")->isVisible());
    // Two bands give four columns, each a quarter of the width less 5.
    EXPECT_EQ(G()->columnWidth(3), G()->width() / 4 - 5);
}

TEST_F(SpiralCalculationWindow, TotalDeltaEdgesInTwoEqualSpirals) {
    ChooseMode(2);
    Type(0, "1000");
    Type(1, "200");
    struct Case {
        const char* delta;
        QString status;
        QStringList column2;  // rows 0 to 2 of column 2
        QString totalDelta;
        QString totalTangent;
    };
    // At 180 the total tangent is shown as "Infinite", not refused. Within 0.0003° of the smallest
    // delta the curve cells read "NO CURVE". An invalid d.mmss or a delta below the minimum clears
    // the grid.
    const Case cases[] = {
        {"180", "Data entry okay", {"Radius", "Delta", "Length"}, Deg("180°00'00\""), "Infinite"},
        // Within 0.0003 degrees of the smallest delta: no arc is left.
        {"11.2733", "Data entry okay", {"", "NO", "CURVE"}, Deg("11°27'33\""), "200.47"},
        // 75 minutes is no angle: refused where it is typed, never replaced by the smallest delta.
        {"12.7500", "Invalid Angle: Minutes and seconds must be less than 60.", {"", "", ""}, "", ""},
        // Below the smallest delta.
        {"10", "Awaiting valid data entry...", {"", "", ""}, "", ""},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty delta, so nothing typed in an earlier case stays in the
        // entry.
        Entry(3)->SetEditValue("");
        Type(3, c.delta);
        SCOPED_TRACE(c.delta);
        EXPECT_EQ(sc->StatusText(), c.status);
        EXPECT_EQ(Column(2).mid(0, 3), c.column2);
        EXPECT_EQ(G()->CellText(7, 3), c.totalDelta);
        EXPECT_EQ(G()->CellText(8, 3), c.totalTangent);
        // Print is on exactly when the status reads "Data entry okay".
        EXPECT_EQ(sc->btnPrint()->isEnabled(), c.status == "Data entry okay");
        // The warning depends only on radius and length, so no delta typed changes it.
        EXPECT_EQ(sc->lblDeltaWarning()->text(), Deg("Delta must be greater than 11°27'33\""));
    }
    // 12.3 is refused by the entry's check, and a refused entry is no input:
    // the calculation, which would read it as 12°30', ends on its failure path.
    Entry(3)->SetEditValue("");
    // Tab is used here instead of Return. The click on Recalculate that follows shows that an
    // entry refused by its check stays refused when recalculation is asked for.
    Type(3, "12.3", Qt::Key_Tab);
    EXPECT_EQ(sc->StatusText(), "Invalid Angle: Must be in d.mmss format.");
    EXPECT_FALSE(sc->btnPrint()->isEnabled());
    sc->btnCalculate()->click();
    EXPECT_EQ(sc->StatusText(), "Invalid Angle: Must be in d.mmss format.");
    EXPECT_FALSE(sc->btnPrint()->isEnabled());
}

TEST_F(SpiralCalculationWindow, TwoUnequalSpiralsExampleSwapsTheLengths) {
    Type(0, "999");
    ChooseMode(3);
    // The mode switch empties every entry typed before and the grid.
    EXPECT_EQ(Entry(0)->text(), "");
    EXPECT_EQ(Entry(2)->text(), "");
    EXPECT_TRUE(Entry(2)->isEnabled());
    EXPECT_TRUE(Entry(3)->isEnabled());
    EXPECT_TRUE(sc->lblDeltaWarning()->isVisible());
    EXPECT_EQ(sc->lblDeltaWarning()->text(), "Delta must be greater than _________");
    EXPECT_EQ(sc->edtData4()->text(), "Curve with two unequal spirals");
    EXPECT_EQ(G()->BandCaption(0), "First Spiral Data");
    for (int b = 0; b < 3; ++b) EXPECT_TRUE(G()->findChild<QLabel*>(QString("band(%1)").arg(b))->isVisible());
    EXPECT_EQ(G()->findChild<QLabel*>("band(2)")->text(), "Second Spiral");
    // Three bands: six columns, each a sixth of the width less 5.
    EXPECT_EQ(G()->columnWidth(5), G()->width() / 6 - 5);

    Type(0, "1000");
    Type(1, "150");
    Type(2, "200");
    Type(3, "30");
    // The smallest delta is S1 + S2 here: 150 / 2000 = 0.075 rad = 4°17'50", plus 5°43'46", gives
    // 10°01'36".
    EXPECT_EQ(sc->lblDeltaWarning()->text(), Deg("Delta must be greater than 10°01'36\""));
    // Typed as 150 then 200, the first band shows the 200 spiral and the third shows the 150, so
    // the lengths are swapped.
    EXPECT_EQ(Row(0), (QStringList{"L", "200.00", "Radius", "1000.00", "L", "150.00"}));
    // Arc delta 30° - 10°01'36" = 19°58'24".
    EXPECT_EQ(Row(1), (QStringList{"S", Deg("5°43'46\""), "Delta", Deg("19°58'24\""), "S", Deg("4°17'50\"")}));
    EXPECT_EQ(Row(2), (QStringList{"X", "6.66", "Length", "348.60", "X", "3.75"}));
    EXPECT_EQ(Row(3), (QStringList{"Y", "199.80", "Tangent", "176.09", "Y", "149.92"}));
    EXPECT_EQ(Row(4), (QStringList{"P", "1.67", "Chord", "346.84", "P", "0.94"}));
    EXPECT_EQ(Row(5), (QStringList{"Q", "99.97", "", "", "Q", "74.99"}));
    // Each spiral's own tangent is in row 6. Row 8 stays empty because this mode shows no total
    // tangent.
    EXPECT_EQ(Row(6), (QStringList{"Tan", "366.90", "", "", "Tan", "344.64"}));
    EXPECT_EQ(Row(7), (QStringList{"", "", "Total Delta", Deg("30°00'00\""), "", ""}));
    EXPECT_EQ(Row(8), (QStringList{"", "", "", "", "", ""}));

    // At half a turn the tangents divide by zero: they read "Infinite".
    Entry(3)->SetEditValue("");
    // At 180 the arc length is still finite: 1000 × (π - 0.175) = 2966.59.
    Type(3, "180");
    EXPECT_EQ(G()->CellText(6, 1), "Infinite");
    EXPECT_EQ(G()->CellText(6, 5), "Infinite");
    EXPECT_EQ(G()->CellText(2, 3), "2966.59");

    // A length of 0 in this mode is refused.
    Entry(2)->SetEditValue("");
    // A second length of 0 empties the whole grid and turns Print off.
    Type(2, "0");
    EXPECT_EQ(sc->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(Row(0), (QStringList{"", "", "", "", "", ""}));
    EXPECT_FALSE(sc->btnPrint()->isEnabled());

    // Back to two equal spirals: one band less, the second length closed again.
    ChooseMode(2);
    EXPECT_EQ(G()->BandCaption(0), "Spiral Data");
    EXPECT_FALSE(G()->BandVisible(2));
    EXPECT_FALSE(G()->findChild<QLabel*>("band(2)")->isVisible());
    EXPECT_EQ(Entry(2)->text(), "n/a");
    EXPECT_FALSE(Entry(2)->isEnabled());
}

TEST_F(SpiralCalculationWindow, SpiralAtOneEndExample) {
    ChooseMode(4);
    Type(0, "1000");
    Type(1, "200");
    Type(3, "30");
    // Only one spiral here, so the smallest delta equals S. The arc keeps 30° - 5°43'46" =
    // 24°16'14", with length 1000 × (0.5236 - 0.1) = 423.60.
    EXPECT_EQ(sc->lblDeltaWarning()->text(), Deg("Delta must be greater than 5°43'46\""));
    EXPECT_EQ(Row(1).mid(0, 4), (QStringList{"S", Deg("5°43'46\""), "Delta", Deg("24°16'14\"")}));
    EXPECT_EQ(Row(2).mid(2, 2), (QStringList{"Length", "423.60"}));
    EXPECT_EQ(Row(3).mid(2, 2), (QStringList{"Tangent", "215.02"}));
    EXPECT_EQ(Row(4).mid(2, 2), (QStringList{"Chord", "420.44"}));
    // Tan1 and Tan2 differ because only one end carries a spiral.
    EXPECT_EQ(Row(7).mid(0, 4), (QStringList{"Tan1", "365.03", "Tan2", "271.28"}));
    EXPECT_EQ(Row(8).mid(0, 4), (QStringList{"", "", "Total Delta", Deg("30°00'00\"")}));
    EXPECT_TRUE(sc->btnPrint()->isEnabled());

    Entry(3)->SetEditValue("");
    // Infinite tangents at 180 are still an accepted result: the status stays okay.
    Type(3, "180");
    EXPECT_EQ(Row(7).mid(0, 4), (QStringList{"Tan1", "Infinite", "Tan2", "Infinite"}));
    EXPECT_EQ(sc->StatusText(), "Data entry okay");
}

TEST_F(SpiralCalculationWindow, ZeroRadiusOrLengthIsRefusedInEveryMode) {
    // Mode 3 also needs a second length and modes 2 to 4 need a total delta, so every mode reaches
    // its calculation with one zero input.
    for (int mode = 1; mode <= 4; ++mode) {
        for (const auto& [r, l] : {std::pair{"0", "200"}, std::pair{"1000", "0"}}) {
            ChooseMode(mode);
            SCOPED_TRACE(mode);
            Type(0, r);
            Type(1, l);
            if (mode == 3) Type(2, "150");
            if (mode != 1) Type(3, "30");
            EXPECT_EQ(sc->StatusText(), "Awaiting valid data entry...");
            EXPECT_EQ(Row(0), (QStringList{"", "", "", "", "", ""}));
            EXPECT_FALSE(sc->btnPrint()->isEnabled());
        }
    }
}

TEST_F(SpiralCalculationWindow, TypingIntoAnEntryTurnsPrintOff) {
    Type(0, "1000");
    Type(1, "200");
    ASSERT_TRUE(sc->btnPrint()->isEnabled());
    Entry(1)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Entry(1)->hasFocus(); }));
    // End then "5" appends to 200. Print goes off at the keystroke, and Tab commits 2005 and works
    // the rows again.
    QTest::keyClick(Entry(1), Qt::Key_End);
    QTest::keyClicks(Entry(1), "5");
    EXPECT_FALSE(sc->btnPrint()->isEnabled());
    QTest::keyClick(Entry(1), Qt::Key_Tab);
    EXPECT_TRUE(sc->btnPrint()->isEnabled());
    EXPECT_EQ(G()->CellText(0, 1), "2005.00");
}

TEST_F(SpiralCalculationWindow, TwoEqualSpiralsReportPrintsTwoBandsAndTenLines) {
    ChooseMode(2);
    Type(0, "1000");
    Type(1, "200");
    Type(3, "30");
    ASSERT_TRUE(sc->btnPrint()->isEnabled());
    previewTicked = true;
    AnswerDialog("Ramp B", "Curve 3", 1, true);
    QTest::mouseClick(sc->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);

    // The font holder the banded report reads stays loaded, hidden: the quit question counts it.
    const QList<QWidget*> loaded = LoadedWindows();
    EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(),
                            [](QWidget* w) { return w->objectName() == "FontFactory" && !w->isVisible(); }));

    const ReportEngine& engine = FormReportEngine(*sc);
    // The band captions right-aligned over 170 units each, and one rule 340 long.
    std::vector<const ReportItem*> bands;
    const ReportItem* rule = nullptr;
    for (const ReportItem& item : engine.Items()) {
        if (item.kind == ReportItem::Text && (item.text == "Spiral Data" || item.text == "Curve Data"))
            bands.push_back(&item);
        if (item.kind == ReportItem::Rule) rule = &item;
    }
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0]->rect.left, 10);
    EXPECT_EQ(bands[0]->rect.right, 180);
    EXPECT_EQ(bands[1]->rect.left, 180);
    EXPECT_EQ(bands[1]->rect.right, 350);
    EXPECT_EQ(bands[0]->align, ReportAlign::Right);
    EXPECT_TRUE(bands[0]->font.bold);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->rect.left, 10);
    EXPECT_EQ(rule->rect.right, 350);

    const QString path = dir.filePath("spiral2.pdf");
    ASSERT_TRUE(engine.ExportPdf(path));
    test::KeepReportCopy(path);
    QStringList lines = test::PdfLines(path);
    // The PDF text starts at "Data Entered", which gives the mode and the typed inputs, then
    // "Results", the band line and the grid rows.
    const qsizetype at = lines.indexOf("Data Entered");
    ASSERT_GE(at, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[at + 1], "Mode = Curve with two equal spirals");
    EXPECT_EQ(lines[at + 2], "Curve Radius = 1000.00 ft");
    EXPECT_EQ(lines[at + 3], "First Spiral Length = 200.00 ft");
    EXPECT_EQ(lines[at + 4], "Results");
    EXPECT_EQ(lines[at + 5], "Spiral Data Curve Data");
    EXPECT_EQ(lines[at + 6], "L 200.00 Radius 1000.00");
    EXPECT_EQ(lines[at + 7], Deg("S 5°43'46\" Delta 18°32'27\""));
    // The Q row has no curve cells, so only its two spiral cells are printed.
    EXPECT_EQ(lines[at + 11], "Q 99.97");
    EXPECT_EQ(lines[at + 12], Deg("Total Delta 30°00'00\""));
    EXPECT_EQ(lines[at + 13], "Total Tangent 368.36");
    // Nothing may follow the Total Tangent line.
    EXPECT_EQ(lines.size(), at + 14) << lines.join("\n").toStdString();
}

TEST_F(SpiralCalculationWindow, TwoUnequalSpiralsReportPrintsThreeBandsAndSixCells) {
    ChooseMode(3);
    Type(0, "1000");
    Type(1, "150");
    Type(2, "200");
    Type(3, "30");
    previewTicked = true;
    AnswerDialog("", "", 1, true);
    QTest::mouseClick(sc->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);
    // Checked here as the engine's line texts, whose cells are split by " | " and where empty
    // cells stay as empty fields.
    const std::vector<QString> lines = FormReportEngine(*sc).LineTexts();
    auto find = [&](const QString& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == text) return static_cast<int>(i);
        return -1;
    };
    EXPECT_GE(find("Second Spiral Length |  =  | 200.00 | ft"), 0) << QStringList(lines.begin(), lines.end()).join("\n").toStdString();
    const int bands = find("First Spiral Data | Curve Data | Second Spiral");
    ASSERT_GE(bands, 0);
    EXPECT_EQ(lines[static_cast<size_t>(bands) + 1], "L | 200.00 | Radius | 1000.00 | L | 150.00");
    EXPECT_EQ(lines[static_cast<size_t>(bands) + 7], "Tan | 366.90 |  |  | Tan | 344.64");
    // The band line and then exactly ten grid rows end the report.
    EXPECT_EQ(lines.size(), static_cast<size_t>(bands) + 11);
    for (const ReportItem& item : FormReportEngine(*sc).Items()) {
        if (item.kind == ReportItem::Rule) {
            // Any rule in this report spans three bands: 3 × 170 = 510.
            EXPECT_EQ(item.rect.right - item.rect.left, 510);
        }
    }
}

TEST_F(SpiralCalculationWindow, GridTakesTheWindowsGrowthAndColumnsFollow) {
    const int gridWidth = G()->width();
    const int gridHeight = G()->height();
    sc->resize(sc->width() + 67, sc->height() + 40);
    // The grid takes all of the window's growth in both directions, and the column widths are
    // worked again from its new width.
    ASSERT_TRUE(QTest::qWaitFor([&] { return G()->width() == gridWidth + 67; })) << G()->width();
    EXPECT_EQ(G()->height(), gridHeight + 40);
    EXPECT_EQ(G()->columnWidth(0), G()->width() / 2 - 10);
    sc->resize(sc->width() - 67, sc->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return G()->width() == gridWidth; })) << G()->width();
}

TEST_F(SpiralCalculationWindow, UnitsSwitchBeforeAnyResultConvertsOnly) {
    ChooseMode(2);
    Type(0, "1000");
    EXPECT_EQ(sc->StatusText(), "Awaiting valid data entry...");
    sc->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(0)->text(), "304.800");
    EXPECT_EQ(Entry(2)->text(), "");
    EXPECT_EQ(sc->Units(0)->text(), "m");
    EXPECT_EQ(sc->StatusText(), "Awaiting valid data entry...");
    // With no result the grid stays empty, and its captions read Station and Elevation in the new
    // units.
    EXPECT_EQ(G()->CellText(0, 0), "");
    EXPECT_EQ(G()->ColumnCaption(0), "Station (m)");
}

TEST_F(SpiralCalculationWindow, HelpOpensItsPage) {
    QTest::mouseClick(sc->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/spiralcalculations.html"));
}

TEST_F(SpiralCalculationWindow, OpensInMetricWhenThatIsTheDefault) {
    App().DefaultSystem = 2;
    // Opened by its tag, so the default system read when it opens is 2. The test deletes it
    // because it is a second window beside the one the fixture opened.
    QPointer<SpiralCalculation> metric = qobject_cast<SpiralCalculation*>(OpenTool("StreetsSpiralCalculation"));
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->mese, 2);
    EXPECT_TRUE(metric->UnitsAction("miMetric")->isChecked());
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(0), "Station (m)");
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(1), "Elevation (m)");
    EXPECT_EQ(metric->Units(0)->text(), "m");
    delete metric.data();
}

TEST_F(SpiralCalculationWindow, NoInputHangsOrShowsInfNanOrHugeNumbers) {
    // Inputs covering zero, a sign, overflow, exponents, stray dots and dashes, a tiny value,
    // twelve digits, an angle-like value and symbols.
    const QStringList hostile = {"0", "-5", "99999999999999999999999999999", "1e999", "-", "..", "1-2.3.4",
                                 "0.0000000001", "123456789012", "359.5959", "abc%$#", "1e-300"};
    // The text pasted may stand as pasted where it is refused ("1e-300" is
    // no d.mmss in an angle entry); no text the program writes has an exponent.
    auto check = [&](const QString& where, const QString& pasted = {}) {
        for (const QString& s : Shown()) {
            // "Infinite" is the only shown text allowed to contain "inf".
            EXPECT_FALSE(s.contains("inf", Qt::CaseInsensitive) && !s.contains("Infinite")) << where.toStdString();
            EXPECT_FALSE(s.contains("nan", Qt::CaseInsensitive)) << where.toStdString() << ": " << s.toStdString();
            if (s != pasted) {
                EXPECT_FALSE(s.contains("e+") || s.contains("e-")) << where.toStdString() << ": " << s.toStdString();
            }
            // A value too large for the other system fails the switch with the shared text.
            if (s != QString::fromUtf8(CalculationErrorText) && !s.startsWith("Invalid value: too large.")) {
                // Apart from the shared failure text and the too-large refusal, no shown text may
                // run past 48 characters.
                EXPECT_LE(s.size(), 48) << where.toStdString() << ": " << s.toStdString();
            }
        }
    };
    for (int mode = 1; mode <= 4; ++mode) {
        for (int entry = 0; entry <= 3; ++entry) {
            // Entries a mode disables are skipped: the second length is open only in mode 3, and
            // the delta is closed in mode 1.
            if ((entry == 2 && mode != 3) || (entry == 3 && mode == 1)) continue;
            for (const QString& text : hostile) {
                ChooseMode(mode);
                Type(0, "1000");
                Type(1, "200");
                if (mode == 3) Type(2, "150");
                if (mode != 1) Type(3, "30");
                // The entry is emptied, then the text is pasted, so the whole string arrives even
                // where typed keys would be refused one by one.
                Entry(entry)->SetEditValue("");
                // Typed, or pasted where the keys would not pass.
                QGuiApplication::clipboard()->setText(text);
                Entry(entry)->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(QTest::qWaitFor([&] { return Entry(entry)->hasFocus(); }));
                Entry(entry)->paste();
                QTest::keyClick(Entry(entry), Qt::Key_Tab);
                test::Settle();
                check(QString("mode %1 entry %2 = %3").arg(mode).arg(entry).arg(text), text);
                // Each input is checked again after a switch to metric and back, since conversion
                // can produce texts of its own.
                sc->UnitsAction("miMetric")->trigger();
                check(QString("metric: mode %1 entry %2 = %3").arg(mode).arg(entry).arg(text), text);
                sc->UnitsAction("miEnglish")->trigger();
            }
        }
    }
}

}  // namespace
}  // namespace velmora::spiral_calculation_test
