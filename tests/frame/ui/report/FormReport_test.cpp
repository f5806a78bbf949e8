// A calculator window's Print button through the whole chain: the Vertical
// Curves window is filled in as a user would, printed to a PDF and read back.
#include "frame/ui/AppState.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/vertical/VerticalCurves.h"

#include "ReportTestSupport.h"
#include "WindowTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace velmora;
using velmora::test::PdfText;
using velmora::test::PrintFixture;

namespace {

// Fixture around a Vertical Curves window. The window is made after the base fixture's SetUp and
// destroyed before its TearDown, so it exists only inside whatever the base fixture sets up. The
// temporary directory holds the exported PDF.
class FormReport : public test::ReportWindowFixture {
protected:
    void SetUp() override {
        ReportWindowFixture::SetUp();
        window = std::make_unique<VerticalCurves>();
        ASSERT_NO_FATAL_FAILURE(test::ShowActive(window.get()));
    }
    void TearDown() override {
        window.reset();
        ReportWindowFixture::TearDown();
    }

    // Types the way a user does: mouse-style focus on the entry, the keys, then Tab to leave the
    // field.
    void Type(int entry, const QString& text) {
        ValueEditor* editor = window->dxSpinEdit1(entry);
        editor->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Tab);
    }

    // PI station 1000, PI elevation 100, grades 2 and -2, curve length 400 and interval 50. The
    // PDF test expects these back on its "Data Entered" lines.
    void EnterFirstExample() {
        Type(0, "1000");
        Type(1, "100");
        Type(2, "2");
        Type(3, "-2");
        Type(4, "400");
        Type(5, "50");
    }

    std::unique_ptr<VerticalCurves> window;
    QTemporaryDir dir;
};

// A 400 ft curve centred on station 10+00 runs from 8+00 to 12+00. At 50 ft steps that is (1200 -
// 800) / 50 + 1 = 9 grid rows, which the first assertion needs before Print is tried.
TEST_F(FormReport, VerticalCurvesFirstExamplePrintsToPdfWithHeaderAboveTitle) {
    EnterFirstExample();
    ASSERT_EQ(window->dxGrid1()->RowCount(), 9) << window->StatusText().toStdString();
    ASSERT_TRUE(window->btnPrint()->isEnabled());

    // With the preview tick set, the Print click goes to a preview and not a print job, so
    // previews must be 1.
    previewTicked = true;
    AnswerDialog("Main Street Profile", "Crest at Sta. 10+00", 1, true);
    QTest::mouseClick(window->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);

    const QString path = dir.filePath("vc.pdf");
    // The PDF comes straight from the window's report engine. Setting VELMORA_REPORT_OUT keeps a
    // copy for inspection.
    ASSERT_TRUE(FormReportEngine(*window).ExportPdf(path));
    if (qEnvironmentVariableIsSet("VELMORA_REPORT_OUT")) QFile::copy(path, qEnvironmentVariable("VELMORA_REPORT_OUT"));
    const QString text = PdfText(path);
    QStringList lines;
    // Blank lines are dropped and runs of whitespace collapsed, so the indexes below do not depend
    // on the spacing the PDF text extraction produces.
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    ASSERT_GE(lines.size(), 29) << text.toStdString();

    EXPECT_EQ(lines[0], "Vertical Curves");
    EXPECT_EQ(lines[1], "VELMORA");
    EXPECT_EQ(lines[2], "English Units");
    // The date line is only checked for its shape: two digits, two digits, a four-digit year, then
    // a time.
    EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d$").match(lines[3]).hasMatch())
        << lines[3].toStdString();
    EXPECT_EQ(lines[4], "Main Street Profile");
    EXPECT_EQ(lines[5], "Crest at Sta. 10+00");
    EXPECT_EQ(lines[6], "Data Entered");
    const QStringList entered = {"PI Station = 10+00.00 ft", "PI Elevation = 100.00 ft", "Beginning Grade = 2.00 %",
                                 "Ending Grade = -2.00 %",   "Length of Curve = 400.00 ft",
                                 "Station Interval = 50.00 ft"};
    for (qsizetype i = 0; i < entered.size(); ++i) EXPECT_EQ(lines[7 + i], entered[i]);
    EXPECT_EQ(lines[13], "Results");
    EXPECT_EQ(lines[14], "Beginning Station = 8+00.00 ft");
    EXPECT_EQ(lines[15], "Ending Station = 12+00.00 ft");
    EXPECT_EQ(lines[16], "Vert. Correction at PI = -2.00 ft");
    EXPECT_EQ(lines[17], "High Point Station = 10+00.00 ft");
    EXPECT_EQ(lines[18], "High Point Elevation = 98.00 ft");
    EXPECT_EQ(lines[19], "Station (ft) Elevation (ft) Grade (%)");
    const QStringList rows = {"8+00.00 96.00 2.00 %",    "8+50.00 96.88 1.50 %",    "9+00.00 97.50 1.00 %",
                              "9+50.00 97.88 0.50 %",    "10+00.00 98.00 0.00 %",   "10+50.00 97.88 -0.50 %",
                              "11+00.00 97.50 -1.00 %",  "11+50.00 96.88 -1.50 %",  "12+00.00 96.00 -2.00 %"};
    // Exactly 20 header and result lines plus the nine station rows: the report holds nothing
    // else.
    ASSERT_EQ(lines.size(), 20 + rows.size()) << text.toStdString();
    for (qsizetype i = 0; i < rows.size(); ++i) EXPECT_EQ(lines[20 + i], rows[i]);
}

// Three copies without preview make three print jobs. A second Print answered with Cancel leaves
// both counters where they were.
TEST_F(FormReport, PrintWithoutPreviewSendsTheCopiesAndCancelSendsNothing) {
    EnterFirstExample();
    AnswerDialog("", "", 3, true);
    QTest::mouseClick(window->btnPrint(), Qt::LeftButton);
    EXPECT_EQ(printJobs, 3);
    EXPECT_EQ(previews, 0);

    AnswerDialog("x", "y", 2, false);
    QTest::mouseClick(window->btnPrint(), Qt::LeftButton);
    EXPECT_EQ(printJobs, 3);
    EXPECT_EQ(previews, 0);
}

// Shift held on the Print click previews even though the preview tick is off. The dialog hides its
// copies field in that case.
TEST_F(FormReport, ShiftOnThePrintButtonPreviews) {
    EnterFirstExample();
    AnswerDialog("", "", 2, true);
    QTest::mouseClick(window->btnPrint(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(PrintState().PrintShiftHeld);
    EXPECT_FALSE(dialogCopiesVisible);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printJobs, 0);
}

// After the switch to metric, the third previewed line names the system (with two spaces, as the
// report writes it). DescribeForm reports the caption, a mese of 2 and a page width of 600.
TEST_F(FormReport, MetricWindowNamesItsSystemAndAWindowWithoutUnitsHasNoLine) {
    EnterFirstExample();
    window->UnitsSwitch("miMetric");
    previewTicked = true;
    AnswerDialog("", "", 1, true);
    QTest::mouseClick(window->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);
    ASSERT_GE(lastPreviewed.size(), 3u);
    EXPECT_EQ(lastPreviewed[2], "Metric  Units");

    ReportWindow described = DescribeForm(*window);
    EXPECT_EQ(described.caption, "Vertical Curves");
    EXPECT_EQ(described.mese, 2);
    EXPECT_EQ(described.printPageWidth, 600);
}

// A window without a units toolbar, with the standard report or one of its own.
ToolDeclaration PlainDeclaration() {
    ToolDeclaration d;
    d.caption = "Plain Tool";
    d.toolKey = "MathPlainTool";
    d.helpPage = "plain.html";
    d.designSize = QSize(400, 300);
    // No units toolbar, so the standard report has no unit line after the date.
    d.hasUnits = false;
    // The "&" in "&Radius" does not reach the report, which prints "Radius  =  ".
    d.entries = {{"&Radius", "Length", ""}, {"Count", "Length", ""}};
    d.results = {{"Area", "Length", ""}};
    return d;
}

// Calculate only reports success, so the window counts as calculated without any arithmetic.
class PlainTool : public ToolForm {
public:
    PlainTool() : ToolForm(PlainDeclaration()) { EnsureLoaded(); }

protected:
    void Calculate() override { CalculationSucceeded(); }
};

// Being a ReportingForm as well, this window asks for the header first and writes its own section
// and grid in place of the standard report.
class OwnReportTool : public PlainTool, public ReportingForm {
public:
    ReportOrder ReportHeaderOrder() const override { return ReportOrder::HeaderFirst; }
    void WriteReport(ReportWriter& w) override {
        w.SectionHeading("Conversions List");
        w.Grid(ReportGrid::FromTexts({"From", "To"}, {{"1", "2"}}));
    }
};

TEST_F(FormReport, WindowWithoutUnitsPrintsTheStandardReportWithoutAUnitLine) {
    PlainTool plain;
    plain.dxSpinEdit1(0)->SetEditValue(QStringLiteral("12.5"));
    plain.dxTextEdit1(0)->SetWrittenText(QStringLiteral("490.87"));
    PrintState().PrintHeadings[0] = "H";
    ReportEngine& engine = FormReportEngine(plain);
    BuildReport(engine, DescribeForm(plain), [&](ReportWriter& w) { StandardFormReport(plain, w); });
    const auto lines = engine.LineTexts(" ");
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "H");
    EXPECT_EQ(lines[2], "Plain Tool");
    EXPECT_EQ(lines[3], "VELMORA");
    EXPECT_NE(lines[4].indexOf(':'), -1);  // the date and time straight after the product line
    EXPECT_EQ(lines[5], "Data Entered");
    EXPECT_TRUE(lines[6].startsWith("Radius  =  ")) << lines[6].toStdString();
    EXPECT_EQ(lines[8], "Results");
    EXPECT_TRUE(lines[9].startsWith("Area  =  490.87")) << lines[9].toStdString();
    // A second lookup returns the same engine object.
    EXPECT_EQ(&FormReportEngine(plain), &engine);  // one engine for the window's life
}

TEST_F(FormReport, AWindowWithItsOwnReportWritesIt) {
    OwnReportTool own;
    own.show();
    own.btnPrint()->setEnabled(true);
    previewTicked = true;
    AnswerDialog("Title", "", 1, true);
    QTest::mouseClick(own.btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);
    ASSERT_EQ(lastPreviewed.size(), 8u);
    EXPECT_EQ(lastPreviewed[0], "Plain Tool");  // header first, as the window asks
    EXPECT_EQ(lastPreviewed[3], "Title");
    EXPECT_EQ(lastPreviewed[5], "Conversions List");
    EXPECT_EQ(lastPreviewed[6], "From | To");
}

// Column B is hidden, so only A and C are printed. Of the four appended rows only two are filled,
// and only those two appear in the expected output.
TEST_F(FormReport, GridColumnsHiddenInTheWindowAreLeftOut) {
    Grid grid;
    grid.AddColumn("A");
    grid.AddColumn("B");
    grid.AddColumn("C");
    grid.SetColumnVisible(1, false);
    for (int r = 0; r < 4; ++r) grid.AppendRow();
    grid.SetRowValues(0, {"1", "2", "3"});
    grid.SetRowValues(1, {"4", "5", "6"});
    RecordingSink sink;
    int y = 0;
    PrintResultsGrid(ReportWindow{}, sink, y, GridForReport(grid));
    EXPECT_EQ(sink.LineTexts(), (std::vector<QString>{"A | C", "1 | 3", "4 | 6"}));
}

}  // namespace
