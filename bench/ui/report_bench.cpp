// Laying out a report with a large result grid, and rendering one to PDF.
// The program's main for these benchmarks is in BenchMain.cpp.
#include "frame/ui/report/ReportEngine.h"
#include "frame/ui/report/ToolReport.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

// Row i gets a station of i / 100, "+", and i % 100 padded to two digits (row 1234 reads
// "12+34.00"), an elevation of 100 + i * 0.01 with two decimals ("112.34"), and the same grade
// text in every row.
ReportGrid StationTable(int rows) {
    std::vector<QStringList> cells;
    cells.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i)
        cells.push_back({QStringLiteral("%1+%2.00").arg(i / 100).arg(i % 100, 2, 10, QLatin1Char('0')),
                         QString::number(100.0 + i * 0.01, 'f', 2), QStringLiteral("1.50 %")});
    // The three headers name the columns of each row's three texts; the cells are moved in rather
    // than copied.
    return ReportGrid::FromTexts({"Station (ft)", "Elevation (ft)", "Grade (%)"}, std::move(cells));
}

void BuildGridReport(benchmark::State& state) {
    // The grid is built once, outside the timed loop, so each pass times only the building of the
    // report.
    const ReportGrid grid = StationTable(static_cast<int>(state.range(0)));
    ReportEngine engine;
    for (auto _ : state) {
        // Every pass rebuilds the report in the same engine from the same grid.
        BuildReport(engine, ReportWindow{QStringLiteral("Vertical Curves"), 1, 600},
                    [&](ReportWriter& w) { w.Grid(grid); });
        // Reading the item count keeps the optimizer from dropping the build.
        benchmark::DoNotOptimize(engine.Items().size());
    }
}
// Each argument is the table's row count: 9, 1000 and 100,000.
BENCHMARK(BuildGridReport)->Arg(9)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void RenderGridReportToPdf(benchmark::State& state) {
    const ReportGrid grid = StationTable(static_cast<int>(state.range(0)));
    ReportEngine engine;
    // The report is built once before timing, so each pass times only the PDF export.
    BuildReport(engine, ReportWindow{QStringLiteral("Vertical Curves"), 1, 600}, [&](ReportWriter& w) { w.Grid(grid); });
    QTemporaryDir dir;
    // Every pass writes the same file in the temporary directory, which the directory removes when
    // it goes out of scope.
    for (auto _ : state) benchmark::DoNotOptimize(engine.ExportPdf(dir.filePath("bench.pdf")));
}
BENCHMARK(RenderGridReportToPdf)->Arg(9)->Arg(1000)->Unit(benchmark::kMillisecond);

// The pass that counts the pages before they are drawn ("Page N of M").
void CountReportPages(benchmark::State& state) {
    const ReportGrid grid = StationTable(static_cast<int>(state.range(0)));
    ReportEngine engine;
    BuildReport(engine, ReportWindow{QStringLiteral("Vertical Curves"), 1, 600}, [&](ReportWriter& w) { w.Grid(grid); });
    QTemporaryDir dir;
    // The writer is set up once, outside the loop, at 1200 dots per inch and the engine's own page
    // layout.
    QPdfWriter writer(dir.filePath("count.pdf"));
    writer.setResolution(1200);
    writer.setPageLayout(engine.PageLayout());
    for (auto _ : state) {
        // A default-constructed QPainter, not begun on any device, is what the sink is given here.
        QPainter idle;
        PainterSink counter(idle, writer);
        // Counting mode is set before the replay that each pass times.
        counter.CountPagesOnly();
        engine.ReplayInto(counter);
        benchmark::DoNotOptimize(counter.PageCount());
    }
}
BENCHMARK(CountReportPages)->Arg(9)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
