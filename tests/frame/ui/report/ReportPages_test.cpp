// A report as a file: its pages numbered "Page N of M" when there is more
// than one, its PDF titled with the report's heading, the system's paper,
// and the name "Save as PDF" proposes; and the unit that a word does not take.
#include "frame/ui/report/ToolReport.h"

#include "ReportTestSupport.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace velmora;
using velmora::test::PdfText;
using velmora::test::PrintFixture;

namespace {

QString PdfInfo(const QString& path, const QString& field) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000)) return {};
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(field + ":")) return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

// A station table long enough for the given number of rows.
void TableBody(ReportWriter& w, int rows) {
    w.SectionHeading("Data Entered");
    w.Line("Length of Curve", "400.00", "ft");
    w.Line("Offset", "Centerline", "ft");
    w.DataLines();
    std::vector<QStringList> cells;
    for (int r = 0; r < rows; ++r) cells.push_back({QString("%1+00.00").arg(r), QString::number(100 + r) + ".00"});
    w.Grid(ReportGrid::FromTexts({"Station (ft)", "Elevation (ft)"}, std::move(cells)));
}

class ReportPages : public PrintFixture {
protected:
    QString Export(int rows, const QString& heading) {
        ReportEngine engine;
        previewTicked = true;
        AnswerDialog(heading, "Sub", 1, true);
        EXPECT_TRUE(RunToolReport(nullptr, engine, [] { return ReportWindow{QStringLiteral("Vertical Curves"), 1, 600}; },
                                  [rows](ReportWriter& w) { TableBody(w, rows); }));
        EXPECT_EQ(engine.Title(), heading.isEmpty() ? QString("Vertical Curves") : heading);
        EXPECT_EQ(engine.DocumentName(), "Vertical Curves");
        const QString path = dir.filePath(QString("report%1.pdf").arg(rows));
        EXPECT_TRUE(engine.ExportPdf(path));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(ReportPages, ALongReportNumbersItsPagesAndCarriesItsHeadingAsTitle) {
    const QString path = Export(120, "Main Street Profile");
    const int pages = PdfInfo(path, "Pages").toInt();
    ASSERT_GE(pages, 2);
    EXPECT_EQ(PdfInfo(path, "Title"), "Main Street Profile");
    const QString text = PdfText(path);
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(text.count(QString("Page %1 of %2").arg(page).arg(pages)), 1) << page;
    EXPECT_EQ(text.count("Page "), pages);
    // The footer sits in the margin: every table row is still there, once.
    // A station as wide as its column starts its line in the text layout: no blank before it.
    for (int r = 0; r < 120; ++r)
        EXPECT_EQ(text.count(QRegularExpression(QString("(?<!\\S)%1\\+00\\.00\\s").arg(r))), 1) << r;
}

TEST_F(ReportPages, AOnePageReportHasNoFooterAndAnEmptyHeadingTitlesItWithTheCalculator) {
    const QString path = Export(5, "");
    EXPECT_EQ(PdfInfo(path, "Pages"), "1");
    EXPECT_FALSE(PdfText(path).contains("Page 1"));
    EXPECT_EQ(PdfInfo(path, "Title"), "Vertical Curves");
}

TEST_F(ReportPages, AWordTakesNoUnitButNumbersAndTheWindowsOwnTextsKeepTheirs) {
    const QString text = PdfText(Export(5, "H"));
    QStringList lines;
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    EXPECT_TRUE(lines.contains("Offset = Centerline")) << text.toStdString();
    EXPECT_TRUE(lines.contains("Length of Curve = 400.00 ft")) << text.toStdString();
    EXPECT_EQ(UnitAfterValue("Curb Elevation", " Desc"), " Desc");
    EXPECT_EQ(UnitAfterValue("CENTERLINE DATA", "-"), "-");
    EXPECT_EQ(UnitAfterValue("", "ft"), "ft");
    EXPECT_EQ(UnitAfterValue("12.5", "m"), "m");
    EXPECT_EQ(UnitAfterValue("Centerline", "m"), "");
}

TEST(ReportPaper, IsTheSystemsDefaultAndSaveAsPdfProposesTheCalculatorsName) {
    const QPrinter printer(QPrinter::HighResolution);
    const ReportEngine engine;
    EXPECT_TRUE(engine.PageLayout().pageSize().isEquivalentTo(printer.pageLayout().pageSize()));
    EXPECT_EQ(engine.PageLayout().margins(QPageLayout::Inch), QMarginsF(0.5, 0.5, 0.5, 0.5));

    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(ProposedPdfPath("Vertical Curves"), QDir(documents).filePath("Vertical Curves.pdf"));
    EXPECT_EQ(QFileInfo(ProposedPdfPath("Traverse/Inverse")).fileName(), "Traverse-Inverse.pdf");
    EXPECT_EQ(QFileInfo(ProposedPdfPath("Benefit/Cost Ratio")).fileName(), "Benefit-Cost Ratio.pdf");
    EXPECT_EQ(QFileInfo(ProposedPdfPath("")).fileName(), "report.pdf");
}

}  // namespace
