// A report written to a PDF file and read back as text, as a user would see it.
#include "frame/ui/report/ToolReport.h"

#include "ReportTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace velmora;
using velmora::test::PdfText;
using velmora::test::PrintFixture;

namespace {

// A report of the same shape as the vertical curve's: header before title, entries, results and its table.
void VerticalCurveShapedBody(ReportWriter& w) {
    w.SectionHeading("Data Entered");
    w.Line("PI Station", "10+00.00", "ft");
    w.Line("PI Elevation", "100.00", "ft");
    w.Line("Beginning Grade", "2.00", "%");
    w.Line("Ending Grade", "-2.00", "%");
    w.Line("Length of Curve", "400.00", "ft");
    w.Line("Station Interval", "50.00", "ft");
    w.DataLines();
    w.SectionHeading("Results");
    w.Line("Beginning Station", "8+00.00", "ft");
    w.Line("Ending Station", "12+00.00", "ft");
    w.Line("Vert. Correction at PI", "-2.00", "ft");
    w.Line("High Point Station", "10+00.00", "ft");
    w.Line("High Point Elevation", "98.00", "ft");
    w.DataLines();
    w.Grid(ReportGrid::FromTexts({"Station (ft)", "Elevation (ft)", "Grade (%)"},
                                 {{"8+00.00", "96.00", "2.00 %"},
                                  {"8+50.00", "96.88", "1.50 %"},
                                  {"9+00.00", "97.50", "1.00 %"},
                                  {"9+50.00", "97.88", "0.50 %"},
                                  {"10+00.00", "98.00", "0.00 %"},
                                  {"10+50.00", "97.88", "-0.50 %"},
                                  {"11+00.00", "97.50", "-1.00 %"},
                                  {"11+50.00", "96.88", "-1.50 %"},
                                  {"12+00.00", "96.00", "-2.00 %"}}));
}

class ReportPdf : public PrintFixture {
protected:
    QTemporaryDir dir;
};

// previewTicked makes the fixture's PreviewTicked hook answer true, so the run goes to the preview
// hook, which counts it in previews.
TEST_F(ReportPdf, PrintedReportReadsBackInOrderWithAlignedColumns) {
    previewTicked = true;
    ReportEngine engine;
    // When the print dialog shows, it gets the heading and subheading, one copy, and a press on
    // Print.
    AnswerDialog("Main Street Profile", "Crest at 10+00", 1, true);
    // With HeaderFirst, the window caption, product and unit lines and the date come before the
    // dialog's heading and subheading, as the expected list below shows.
    ASSERT_TRUE(RunToolReport(nullptr, engine,
                              [] { return ReportWindow{QStringLiteral("Vertical Curves"), 1, 600}; },
                              VerticalCurveShapedBody, ReportOrder::HeaderFirst));
    ASSERT_EQ(previews, 1);
    const QString path = dir.filePath("report.pdf");
    ASSERT_TRUE(engine.ExportPdf(path));
    // VELMORA_REPORT_OUT keeps a copy to look at.
    if (qEnvironmentVariableIsSet("VELMORA_REPORT_OUT")) QFile::copy(path, qEnvironmentVariable("VELMORA_REPORT_OUT"));
    // PdfText returns an empty text if pdftotext does not finish within 30 s or writes nothing, so
    // an empty text fails here before any line is compared.
    const QString text = PdfText(path);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext gave nothing";

    // Blank lines are dropped and runs of spaces are collapsed to one, so the expected entries are
    // single-spaced words; the column spacing is checked apart, on the raw text.
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    // The entry "<date>" is not compared as text: the loop below matches it against a dd-dd-dddd
    // hh:mm:ss pattern.
    const QStringList expected = {
        "Vertical Curves", "VELMORA", "English Units", "<date>", "Main Street Profile", "Crest at 10+00",
        "Data Entered", "PI Station = 10+00.00 ft", "PI Elevation = 100.00 ft", "Beginning Grade = 2.00 %",
        "Ending Grade = -2.00 %", "Length of Curve = 400.00 ft", "Station Interval = 50.00 ft", "Results",
        "Beginning Station = 8+00.00 ft", "Ending Station = 12+00.00 ft", "Vert. Correction at PI = -2.00 ft",
        "High Point Station = 10+00.00 ft", "High Point Elevation = 98.00 ft",
        "Station (ft) Elevation (ft) Grade (%)", "8+00.00 96.00 2.00 %", "8+50.00 96.88 1.50 %",
        "9+00.00 97.50 1.00 %", "9+50.00 97.88 0.50 %", "10+00.00 98.00 0.00 %", "10+50.00 97.88 -0.50 %",
        "11+00.00 97.50 -1.00 %", "11+50.00 96.88 -1.50 %", "12+00.00 96.00 -2.00 %"};
    // The count is checked first, so indexing lines[i] below stays in range; a failure prints the
    // whole text.
    ASSERT_EQ(lines.size(), expected.size()) << text.toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (expected[i] == "<date>")
            EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d$").match(lines[i]).hasMatch())
                << lines[i].toStdString();
        else
            EXPECT_EQ(lines[i], expected[i]);
    }

    // In the layout text the values of one block end in one column, and so do the table's columns.
    QStringList raw = text.split('\n');
    // endOf gives the column just past the first occurrence of needle in any raw layout line, or
    // -1 if it is absent; equal results mean two texts end in one column.
    auto endOf = [&](const QString& needle) {
        for (const QString& line : raw) {
            const qsizetype at = line.indexOf(needle);
            if (at >= 0) return at + needle.size();
        }
        return qsizetype(-1);
    };
    // "PI Station = 10+00.00 ft" and "PI Elevation = 100.00 ft" share a block, so their
    // right-aligned values and the units after them end together.
    EXPECT_EQ(endOf("10+00.00 ft") , endOf("100.00 ft"));
    // "100.00" is first found in the PI Elevation line and "400.00" in Length of Curve, both in
    // the first block, so this compares value ends without the units.
    EXPECT_EQ(endOf("100.00"), endOf("400.00"));
    // Both needles are elevation cells of five characters, so equal ends mean the elevation column
    // is aligned from row to row.
    EXPECT_EQ(endOf("96.88    "), endOf("97.50    "));
}

// 300 two-cell rows are more than one page holds, so the grid must break across pages.
TEST_F(ReportPdf, LongGridRunsOverSeveralPagesWithEveryRow) {
    ReportEngine engine;
    std::vector<QStringList> rows;
    for (int i = 0; i < 300; ++i) rows.push_back({QString::number(i), QStringLiteral("row%1").arg(i)});
    // With std::nullopt as the window's second field, the header has no unit-system line; the last
    // check of this test relies on that.
    BuildReport(engine, ReportWindow{QStringLiteral("Long"), std::nullopt, 600},
                [&](ReportWriter& w) { w.Grid(ReportGrid::FromTexts({"N", "Text"}, rows)); });
    const QString path = dir.filePath("long.pdf");
    ASSERT_TRUE(engine.ExportPdf(path));
    if (qEnvironmentVariableIsSet("VELMORA_REPORT_OUT"))
        QFile::copy(path, qEnvironmentVariable("VELMORA_REPORT_OUT") + ".long.pdf");
    const QString text = PdfText(path);
    // pdftotext ends each page with a form feed; SkipEmptyParts drops the empty piece after the
    // last one.
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 4);
    // Each page that continues the grid starts with its header again; every row is printed once, in order.
    QStringList printed;
    for (const QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split('\n'))
            if (!line.trimmed().isEmpty()) lines << line.simplified();
        // The first page is not checked, because it opens with the report header, not the grid's
        // captions.
        if (page == pages.front()) continue;
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.front(), "N Text");
    }
    // The word boundaries keep the match to whole tokens such as "row12"; globalMatch walks the
    // text in page order, so printed holds the row numbers in the order they appear.
    const QRegularExpression row("\\brow(\\d+)\\b");
    for (auto it = row.globalMatch(text); it.hasNext();) printed << it.next().captured(1);
    // Exactly 300 matches means that no row is lost or repeated at a page break.
    ASSERT_EQ(printed.size(), 300);
    for (int i = 0; i < 300; ++i) EXPECT_EQ(printed[i], QString::number(i));
    EXPECT_FALSE(text.contains("Units"));
}

TEST_F(ReportPdf, AFileThatCannotBeWrittenIsReported) {
    ReportEngine engine;
    BuildReport(engine, ReportWindow{QStringLiteral("X"), 1, 600}, nullptr);
    // The folder does not exist, and ExportPdf must report that by returning false.
    EXPECT_FALSE(engine.ExportPdf(dir.filePath("no/such/folder/r.pdf")));
}

}  // namespace
