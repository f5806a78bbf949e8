/*
 * Lays out the parts of a report on any ReportSink, keeping a running vertical position y in page
 * units that each routine takes by reference and moves down. Every routine sets its own Arial font
 * before measuring, because line heights and widths are read from the sink's current font.
 * Routines that draw grids work out column widths from the captions and cell texts first. They
 * then wrap the captions and rule in Header and Rows marks, so that a painting sink can repeat the
 * header after a page break. PrintDataLines consumes the shared PrintLines list and empties it.
 */
#include "frame/ui/report/ReportRoutines.h"

#include "frame/core/Units.h"
#include "frame/ui/report/PrintData.h"

#include <QDateTime>

#include <algorithm>
#include <functional>

namespace velmora {

namespace {
// This is the single face every routine here asks for. The sink maps it to metric-compatible faces
// where Arial is missing.
const QString Arial = QStringLiteral("Arial");
}

ReportGrid ReportGrid::FromTexts(const QStringList& captions, std::vector<QStringList> rows) {
    ReportGrid grid;
    // Every column starts visible and without a pick list, so CellText returns the stored texts
    // unchanged.
    for (const QString& caption : captions) grid.columns.push_back({caption, true, std::nullopt});
    grid.rows = std::move(rows);
    return grid;
}

QString ReportGrid::CellText(int row, int column) const {
    // A negative index or a row past the end gives an empty string. A column past the row's length
    // also gives "" through QStringList::value.
    if (row < 0 || column < 0 || row >= static_cast<int>(rows.size())) return {};
    const QString stored = rows[static_cast<size_t>(row)].value(column);
    if (column >= static_cast<int>(columns.size()) || !columns[static_cast<size_t>(column)].pickList) return stored;
    const ReportPickList& pick = *columns[static_cast<size_t>(column)].pickList;
    const qsizetype at = pick.values.indexOf(stored);
    // For example, with items {"Left","Right"} and values {"L","R"}, the stored "R" is found at
    // index 1 and prints as "Right".
    if (at >= 0 && at < pick.items.size()) return pick.items[at];
    // A stored value that is not in the list prints the first item. It prints "" if the list has
    // no items.
    return pick.items.value(0);
}

// The text "Wg" includes a capital and a descender, so the height covers the full line of the
// current font.
int PrintLineHeight(const ReportSink& sink) { return sink.MeasureHeight(QStringLiteral("Wg")); }

// The 2 adds a gap under each line. For example, with a line height of 14, a line at y 100 puts
// the next one at 116.
int NextLineY(const ReportSink& sink, int y) { return y + PrintLineHeight(sink) + 2; }

// This is two line steps in one: with a line height of 14, y 100 becomes 132.
int LineAfterNextY(const ReportSink& sink, int y) { return y + 2 * PrintLineHeight(sink) + 4; }

void SetPrintFont(ReportSink& sink, const QString& name, bool bold, bool italic, int size) {
    // The size is clamped to 0–255 here. The sink further raises anything below 1 point to 1.
    sink.SetFont({name, bold, italic, static_cast<double>(std::clamp(size, 0, 255))});
}

namespace {
// One left-aligned line across the page width; y moves to the next line.
void PageLine(const ReportWindow& window, ReportSink& sink, int& y, const QString& text, int x = 0) {
    const int next = NextLineY(sink, y);
    // The right edge is never left of x, so text starting beyond the page width still gets a
    // rectangle that is not inverted.
    sink.DrawText({x, y, std::max(x, window.printPageWidth), next}, text, ReportAlign::Left);
    y = next;
}
}  // namespace

void PrintTitle(const ReportWindow& window, ReportSink& sink, int& y, const QString& heading,
                const QString& subheading) {
    // Both title lines, heading and subheading, are drawn between the two switch calls.
    sink.TitleSwitch(true);
    SetPrintFont(sink, Arial, true, false, 18);
    PageLine(window, sink, y, heading);
    SetPrintFont(sink, Arial, true, false, 12);
    // The subheading has its own line: what follows starts below it.
    PageLine(window, sink, y, subheading);
    sink.TitleSwitch(false);
}

ReportFont ColumnHeaderFont() { return {Arial, true, false, 8.25}; }
ReportFont NormalFont() { return {Arial, false, false, 8.25}; }

QString ReportSystemName(int mese) { return QString::fromStdString(SystemName(mese)); }

void PrintReportHeader(const ReportWindow& window, ReportSink& sink, int& y, const QString& caption) {
    // The caption is bold italic 12. The three lines below it are plain 8.
    SetPrintFont(sink, Arial, true, true, 12);
    PageLine(window, sink, y, caption);
    SetPrintFont(sink, Arial, false, false, 8);
    PageLine(window, sink, y, QStringLiteral("VELMORA"));
    // The units line appears only for windows that have a units system. A value other than 1 or 2
    // prints "  Units" after an empty name.
    if (window.mese) PageLine(window, sink, y, ReportSystemName(*window.mese) + QStringLiteral("  Units"));
    const QDateTime now = QDateTime::currentDateTime();
    // The timestamp is taken at layout time, so every render of one recording shows the same time.
    PageLine(window, sink, y, now.toString(QStringLiteral("MM-dd-yyyy HH:mm:ss")));
    // This adds a small gap between the header block and whatever follows.
    y += 3;
}

namespace {
// A heading or caption sets itself apart from the block above: an empty line
// first, then the text, then a little space before what it heads.
void CaptionLine(const ReportWindow& window, ReportSink& sink, int& y, const QString& text, int x) {
    // This skips one whole line before the text, then adds 5 units after it.
    y = NextLineY(sink, y);
    PageLine(window, sink, y, text, x);
    y += 5;
}
}  // namespace

void PrintSectionHeading(const ReportWindow& window, ReportSink& sink, int& y, const QString& text) {
    SetPrintFont(sink, Arial, true, false, 10);
    CaptionLine(window, sink, y, text, 0);
}

void PrintTextLine(const ReportWindow& window, ReportSink& sink, int& y, const QString& text) {
    PrintTextLineAt(window, sink, y, text, 0);
}

void PrintTextLineAt(const ReportWindow& window, ReportSink& sink, int& y, const QString& text, int x) {
    SetPrintFont(sink, Arial, false, false, 10);
    CaptionLine(window, sink, y, text, x);
}

// Each width is measured in the sink's current font, so the caller sets the font first.
int MaxPrintLineWidth(ReportSink& sink, int column) {
    int widest = 0;
    for (const CPrintDataLineType& line : PrintLines()) {
        // Any column number other than 1 or 2 measures the Unit texts.
        const QString& text = column == 1 ? line.Description : column == 2 ? line.Value : line.Unit;
        widest = std::max(widest, sink.MeasureWidth(text));
    }
    return widest;
}

QString UnitAfterValue(const QString& value, const QString& unit) {
    // A word in place of a number ("Centerline") takes no unit of measure.
    bool letter = false;
    for (QChar c : value) {
        // The first digit decides the case: a value such as "12.5" or "3 ft" always keeps its
        // unit.
        if (c.isDigit()) return unit;
        letter = letter || c.isLetter();
    }
    // A value with neither digits nor letters, such as "-" or "", keeps its unit.
    if (!letter) return unit;
    const std::string label = unit.trimmed().toStdString();
    for (const ValueKindInfo& kind : ValueKindTable()) {
        // A word such as "Centerline" drops its unit only when the trimmed unit equals a kind's
        // English or metric label. Any other unit is kept.
        if (!label.empty() && (label == kind.englishLabel || label == kind.metricLabel)) return QString();
    }
    return unit;
}

void PrintDataLines(const ReportWindow& /*window*/, ReportSink& sink, int& y) {
    SetPrintFont(sink, Arial, false, false, 10);
    // Widths are taken on the texts as stored, ampersands included.
    const int d = MaxPrintLineWidth(sink, 1) + 25;
    const int v = MaxPrintLineWidth(sink, 2) + 25;
    const int u = MaxPrintLineWidth(sink, 3) + 25;
    const QString equals = QStringLiteral(" = ");
    const int e = sink.MeasureWidth(equals);
    for (const CPrintDataLineType& line : PrintLines()) {
        const int b = NextLineY(sink, y);
        sink.DrawText({0, y, d, b}, RemoveAmpersand(line.Description), ReportAlign::Left);
        sink.DrawText({d, y, d + e, b}, equals, ReportAlign::Left);
        sink.DrawText({d + e, y, d + e + v, b}, line.Value, ReportAlign::Right);
        sink.DrawText({d + e + v, y, d + e + v + u, b}, UnitAfterValue(line.Value, line.Unit), ReportAlign::Left);
        y = b;
    }
    // After this call a second call prints nothing until new lines are added to PrintLines.
    ClearPrintLines();
}

int LastFilledRow(const ReportGrid& grid) {
    // The scan runs from the last row down to row 1 and stops at the first row with any non-blank
    // cell. Row 0 is never tested: it is the result when nothing below it is filled, so it is
    // always printed. For example, with five rows where rows 3 and 4 are blank, the result is 2.
    for (int r = static_cast<int>(grid.rows.size()) - 1; r > 0; --r)
        for (const QString& cell : grid.rows[static_cast<size_t>(r)])
            if (!cell.trimmed().isEmpty()) return r;
    return 0;
}

int GridColumnPrintWidth(const ReportWindow& /*window*/, ReportSink& sink, const ReportGrid& grid, int column) {
    // The font is set before the range check, so even an out-of-range call leaves bold 8 as the
    // current font.
    SetPrintFont(sink, Arial, true, false, 8);
    if (column < 0 || column >= static_cast<int>(grid.columns.size())) return 0;
    int widest = sink.MeasureWidth(grid.columns[static_cast<size_t>(column)].caption) + 30;
    for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r)
        widest = std::max(widest, sink.MeasureWidth(grid.CellText(r, column)) + 30);
    return widest;
}

void PrintResultsGrid(const ReportWindow& window, ReportSink& sink, int& y, const ReportGrid& grid) {
    // A grid with no rows still gives 0, and CellText then returns "" for each column, so one
    // blank row line is drawn.
    const int last = LastFilledRow(grid);
    SetPrintFont(sink, Arial, true, false, 8);
    y = NextLineY(sink, y);
    const int count = static_cast<int>(grid.columns.size());
    std::vector<int> widths(static_cast<size_t>(count));
    // Widths are taken for hidden columns too, but the loops below skip them without moving x.
    for (int k = 0; k < count; ++k) widths[static_cast<size_t>(k)] = GridColumnPrintWidth(window, sink, grid, k);
    SetPrintFont(sink, Arial, true, false, 8);

    // The captions and the rule below them fall between the Header and Rows marks, so a painting
    // sink can repeat them at the top of a new page.
    sink.GridMark(ReportSink::GridPart::Header);
    int x = 0;
    for (int k = 0; k < count; ++k) {
        const ReportColumn& column = grid.columns[static_cast<size_t>(k)];
        if (!column.visible) continue;
        const int w = widths[static_cast<size_t>(k)];
        sink.DrawText({x, y, x + w, NextLineY(sink, y)}, column.caption, ReportAlign::Right);
        x += w;
    }
    // After the caption loop, x holds the right edge of the last visible column, so the rule spans
    // exactly the visible columns.
    const int ruleTop = NextLineY(sink, y);
    sink.DrawRule({0, ruleTop, x, ruleTop + 1});
    y = ruleTop + 5;
    sink.GridMark(ReportSink::GridPart::Rows);

    SetPrintFont(sink, Arial, false, false, 8);
    for (int r = 0; r <= last; ++r) {
        x = 0;
        const int next = NextLineY(sink, y);
        for (int k = 0; k < count; ++k) {
            if (!grid.columns[static_cast<size_t>(k)].visible) continue;
            const int w = widths[static_cast<size_t>(k)];
            sink.DrawText({x, y, x + w, next}, grid.CellText(r, k), ReportAlign::Right);
            x += w;
        }
        y = next;
    }
    sink.GridMark(ReportSink::GridPart::End);
    y = NextLineY(sink, y);
}

void PrintGrid(const ReportWindow& window, ReportSink& sink, int& y, const ReportGrid& grid, int offset) {
    // A one-grid call to the side-by-side layout prints each cell's stored text, so pick-list
    // items are not looked up here.
    PrintGridsSideBySide(window, sink, y, {{grid, offset}});
}

void PrintGridsSideBySide(const ReportWindow& window, ReportSink& sink, int& y,
                          const std::vector<PlacedReportGrid>& grids) {
    struct Layout {
        std::vector<int> widths;
        int last = -1;  // the last row printed; -1 for a grid without rows
    };
    std::vector<Layout> layouts;
    int rows = 0;
    for (const PlacedReportGrid& placed : grids) {
        Layout layout;
        for (int k = 0; k < static_cast<int>(placed.grid.columns.size()); ++k)
            layout.widths.push_back(GridColumnPrintWidth(window, sink, placed.grid, k));
        // A grid without rows gets -1 and draws no row lines. Any other grid prints through its
        // LastFilledRow, at least row 0.
        layout.last = placed.grid.rows.empty() ? -1 : LastFilledRow(placed.grid);
        // The line count is that of the longest grid. Shorter grids leave their later lines blank.
        rows = std::max(rows, layout.last + 1);
        layouts.push_back(std::move(layout));
    }
    SetPrintFont(sink, Arial, true, false, 8);
    y = NextLineY(sink, y);
    // Draws the shown columns of one grid at the line from top to bottom.
    const auto drawLine = [&](size_t g, int top, int bottom, const std::function<QString(int column)>& text) {
        const PlacedReportGrid& placed = grids[g];
        int x = placed.offset;
        for (size_t k = 0; k < placed.grid.columns.size(); ++k) {
            if (!placed.grid.columns[k].visible) continue;
            const int w = layouts[g].widths[k];
            sink.DrawText({x, top, x + w, bottom}, text(static_cast<int>(k)), ReportAlign::Right);
            x += w;
        }
        // The returned right edge lets each grid's rule end at its last visible column.
        return x;
    };

    sink.GridMark(ReportSink::GridPart::Header);
    const int ruleTop = NextLineY(sink, y);
    std::vector<int> rights;
    for (size_t g = 0; g < grids.size(); ++g)
        rights.push_back(drawLine(g, y, ruleTop, [&](int k) { return grids[g].grid.columns[static_cast<size_t>(k)].caption; }));
    for (size_t g = 0; g < grids.size(); ++g) sink.DrawRule({grids[g].offset, ruleTop, rights[g], ruleTop + 1});
    y = ruleTop + 5;
    sink.GridMark(ReportSink::GridPart::Rows);

    SetPrintFont(sink, Arial, false, false, 8);
    for (int r = 0; r < rows; ++r) {
        const int next = NextLineY(sink, y);
        for (size_t g = 0; g < grids.size(); ++g) {
            // Grids that have run out of rows skip this line, but y still advances for the longer
            // grids.
            if (r > layouts[g].last) continue;
            const QStringList& cells = grids[g].grid.rows[static_cast<size_t>(r)];
            // The stored cell text is used as is; a column past the row's length prints "".
            drawLine(g, y, next, [&](int k) { return cells.value(k); });
        }
        y = next;
    }
    sink.GridMark(ReportSink::GridPart::End);
    y = NextLineY(sink, y);
}

void PrintGrid2(const ReportWindow& /*window*/, ReportSink& sink, int& y, const ReportGrid& grid, const QStringList& units,
                int columnWidth) {
    const int last = LastFilledRow(grid);
    const int count = static_cast<int>(grid.columns.size());
    y = NextLineY(sink, y);
    const auto drawLine = [&](int top, const std::function<QString(int column)>& text) {
        const int bottom = NextLineY(sink, top);
        // Every column is drawn in its fixed slot. The visible flag is not consulted and the page
        // width is ignored.
        for (int k = 0; k < count; ++k)
            sink.DrawText({k * columnWidth, top, (k + 1) * columnWidth, bottom}, text(k), ReportAlign::Right);
    };

    SetPrintFont(sink, Arial, true, false, 8);
    sink.GridMark(ReportSink::GridPart::Header);
    drawLine(y, [&](int k) { return grid.columns[static_cast<size_t>(k)].caption; });
    // The units line sits 2 units closer than a normal line step, so the two heading lines read as
    // one header.
    y = NextLineY(sink, y) - 2;
    drawLine(y, [&](int k) { return units.value(k); });
    const int ruleTop = NextLineY(sink, y);
    // The rule spans every column slot: for example, 4 columns of 100 give a rule from 0 to 400.
    sink.DrawRule({0, ruleTop, count * columnWidth, ruleTop + 1});
    y = ruleTop + 5;
    sink.GridMark(ReportSink::GridPart::Rows);

    SetPrintFont(sink, Arial, false, false, 8);
    // The extra bound keeps an empty grid, for which LastFilledRow is 0, from printing a row at
    // all.
    for (int r = 0; r <= last && r < static_cast<int>(grid.rows.size()); ++r) {
        drawLine(y, [&](int k) { return grid.CellText(r, k); });
        y = NextLineY(sink, y);
    }
    sink.GridMark(ReportSink::GridPart::End);
    y = NextLineY(sink, y);
}

}  // namespace velmora
