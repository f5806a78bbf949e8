// The reports of the circular-curve windows, printed to PDF and read back.
#include "../../frame/ui/report/ReportTestSupport.h"
#include "WindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/report/FormReport.h"
#include "tools/horizontal/CurveCalculations.h"
#include "tools/horizontal/CurveStaking.h"
#include "tools/horizontal/StakingStationList.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace velmora {
namespace {

class CurveReports : public test::ReportWindowFixture {
protected:
    void SetUp() override {
        ReportWindowFixture::SetUp();
        // Setting the system to 1 before each test makes the windows open in English units, so
        // every length in the reports reads in ft.
        App().DefaultSystem = 1;
    }

    void Show(QWidget* w) { test::ShowActive(w); }
    // Each value replaces the entry's text and is left with Tab, which runs the same check a user
    // triggers.
    static void Type(ValueEditor* e, const QString& text) { test::TypeInto(e, text, Qt::Key_Tab, test::OldText::Erased); }
    // Prints with the preview, exports the report and gives its non-empty lines.
    QStringList PrintAndRead(ToolForm& form, const QString& name) {
        // previewTicked and the preset dialog answers let the print run without waiting on a
        // person. Exactly one preview is expected per print.
        previewTicked = true;
        AnswerDialog("Route 9", "Curve 4", 1, true);
        QTest::mouseClick(form.btnPrint(), Qt::LeftButton);
        EXPECT_EQ(previews, 1);
        const QString path = dir.filePath(name);
        // The PDF is exported from the same form after the preview, and its text lines are read
        // back for comparison.
        EXPECT_TRUE(FormReportEngine(form).ExportPdf(path));
        test::KeepReportCopy(path, name);
        return test::PdfLines(path);
    }

    QTemporaryDir dir;
    test::RecordingHooks hooks;
};

TEST_F(CurveReports, CurveCalculationsPrintsResultsOnlyWithTheKnownValues) {
    auto w = std::make_unique<CurveCalculations>();
    Show(w.get());
    QTest::mouseClick(w->Check1(0), Qt::LeftButton);
    Type(w->dxSpinEdit1(0), "100");
    QTest::mouseClick(w->Check1(2), Qt::LeftButton);
    Type(w->dxSpinEdit1(2), "60.0000");
    ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();

    const QStringList lines = PrintAndRead(*w, "cc.pdf");
    ASSERT_GE(lines.size(), 18) << lines.join('\n').toStdString();
    // Curve Calculations has no "Data Entered" section. Its knowns appear only inside Results, and
    // the last line names the pair.
    EXPECT_FALSE(lines.contains("Data Entered"));
    const qsizetype at = lines.indexOf("Results");
    ASSERT_GE(at, 0) << lines.join('\n').toStdString();
    const QString deg = QString::fromUtf8("\u00B0");
    const QStringList expected = {"Radius = 100.000 ft",          "Delta = 60" + deg + "00'00\"",
                                  "Length = 104.720 ft",          "Tangent = 57.735 ft",
                                  "Chord = 100.000 ft",           "External = 15.47 ft",
                                  "Middle Ordinate = 13.40 ft",   "Section Area = 5235.99 sq ft",
                                  "Segment Area = 905.86 sq ft",  "Fillet Area = 537.51 sq ft",
                                  "Known Values = RADIUS and DELTA"};
    ASSERT_GE(lines.size(), at + 1 + expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[at + 1 + i], expected[i]);
    EXPECT_TRUE(lines.contains("Curve Calculations"));
    // The hidden degree of curve must not be printed.
    EXPECT_FALSE(lines.join(' ').contains("Degree of Curve"));
}

TEST_F(CurveReports, CurveCalculationsPrintsAKnownTangentWithThreeDecimals) {
    auto w = std::make_unique<CurveCalculations>();
    Show(w.get());
    QTest::mouseClick(w->Check1(0), Qt::LeftButton);
    Type(w->dxSpinEdit1(0), "100");
    QTest::mouseClick(w->Check1(4), Qt::LeftButton);
    // A known tangent prints with the three decimals it was typed with.
    Type(w->dxSpinEdit1(4), "57.735");
    ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();

    const QStringList lines = PrintAndRead(*w, "cc-tangent.pdf");
    EXPECT_TRUE(lines.contains("Radius = 100.000 ft")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Tangent = 57.735 ft")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Known Values = RADIUS and TANGENT")) << lines.join('\n').toStdString();
}

TEST_F(CurveReports, CurveStakingPrintsDataCurveDataAndTheTableInOrder) {
    auto w = std::make_unique<CurveStaking>();
    Show(w.get());
    // Field indices 5 and 6 are skipped, so the sixth value, 1130, goes to field 7, the occupied
    // station.
    const int order[] = {0, 1, 2, 3, 4, 7};
    const QStringList values = {"-885.56", "10.0000", "1080", "50", "2", "1130"};
    for (int i = 0; i < 6; ++i) Type(w->FieldAt(order[i]), values[i]);
    ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();

    const QStringList lines = PrintAndRead(*w, "cs.pdf");
    const qsizetype entered = lines.indexOf("Data Entered");
    const qsizetype curve = lines.indexOf("Curve Data");
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GE(entered, 0) << lines.join('\n').toStdString();
    ASSERT_GT(curve, entered);
    ASSERT_GT(results, curve);
    const QString deg = QString::fromUtf8("\u00B0");
    const QStringList data = {"Radius (neg=left) = -885.56 ft", "Delta = 10" + deg + "00'00\"",
                              "Beginning Station = 10+80.00 ft", "Station Interval = 50.00 ft",
                              "Offset (neg=left) = 2.00 ft",     "Occupied Station = 11+30.00 ft"};
    EXPECT_EQ(lines.mid(entered + 1, data.size()), data);
    // With R = 885.56 and Δ = 10° = 0.174533 rad, the length is 154.56, the tangent is 885.56·tan
    // 5° = 77.48 and the chord is 2·885.56·sin 5° = 154.36. PT is the PC 1080 plus 154.56, which
    // gives 12+34.56.
    const QStringList curveData = {"PC Station = 10+80.00 ft", "PT Station = 12+34.56 ft", "Radius = 885.56 ft Left",
                                   "Length = 154.56 ft",       "Tangent = 77.48 ft",       "Delta = 10" + deg + "00'00\"",
                                   "Chord = 154.36 ft",        "Offset = 2.00 ft Right"};
    EXPECT_EQ(lines.mid(curve + 1, curveData.size()), curveData);
    ASSERT_GE(lines.size(), results + 8);
    EXPECT_EQ(lines[results + 1],
              "Station (ft) Angle of Deflection Chord from occupied pt (ft) Chord from previous pt (ft)");
    EXPECT_TRUE(lines[results + 2].startsWith("10+80.00 1" + deg + "37'03\"")) << lines[results + 2].toStdString();
    // The occupied station's row names itself in place of a deflection angle.
    EXPECT_EQ(lines[results + 4], "11+30.00 Occupied Station 30.07");
    // The table's last row is the PT station.
    EXPECT_TRUE(lines[results + 7].startsWith("12+34.56")) << lines[results + 7].toStdString();
}

}  // namespace
}  // namespace velmora
