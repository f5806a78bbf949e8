#pragma once
// The report layout: title, header, block headings, aligned data lines and
// result grids, laid out from a running vertical position y (page units,
// 1/100 inch) that each routine advances.
#include "frame/ui/report/ReportSink.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velmora {

// What a report needs of the window it describes.
struct ReportWindow {
    QString caption;
    std::optional<int> mese;  // 1 English, 2 Metric; none for windows without a units toolbar
    int printPageWidth = 600;
};

// A pick-list column: the stored value of a cell selects the item text shown.
struct ReportPickList {
    QStringList items;
    QStringList values;
};

struct ReportColumn {
    QString caption;
    bool visible = true;
    std::optional<ReportPickList> pickList;
};

// A grid as printed: its columns and the cell texts of its rows (a pick-list cell holds its stored value).
struct ReportGrid {
    std::vector<ReportColumn> columns;
    std::vector<QStringList> rows;

    static ReportGrid FromTexts(const QStringList& captions, std::vector<QStringList> rows = {});
    QString CellText(int row, int column) const;  // pick-list cells as their item text; "" past the end
};

int PrintLineHeight(const ReportSink& sink);
int NextLineY(const ReportSink& sink, int y);
int LineAfterNextY(const ReportSink& sink, int y);
void SetPrintFont(ReportSink& sink, const QString& name, bool bold, bool italic, int size);

void PrintTitle(const ReportWindow& window, ReportSink& sink, int& y, const QString& heading,
                const QString& subheading);
void PrintReportHeader(const ReportWindow& window, ReportSink& sink, int& y, const QString& caption);
void PrintSectionHeading(const ReportWindow& window, ReportSink& sink, int& y, const QString& text);
void PrintTextLine(const ReportWindow& window, ReportSink& sink, int& y, const QString& text);
void PrintTextLineAt(const ReportWindow& window, ReportSink& sink, int& y, const QString& text, int x);

// 1 Description, 2 Value, 3 Unit: the widest text of that column over PrintLines.
int MaxPrintLineWidth(ReportSink& sink, int column);
// The unit printed after a data line's value: none after a word such as "Centerline".
QString UnitAfterValue(const QString& value, const QString& unit);
// Prints PrintLines as aligned description = value unit lines and empties it.
void PrintDataLines(const ReportWindow& window, ReportSink& sink, int& y);

int LastFilledRow(const ReportGrid& grid);
int GridColumnPrintWidth(const ReportWindow& window, ReportSink& sink, const ReportGrid& grid, int column);
void PrintResultsGrid(const ReportWindow& window, ReportSink& sink, int& y, const ReportGrid& grid);

// A grid printed as PrintResultsGrid prints it but from the x offset, and
// without pick lists (every cell prints its text).
void PrintGrid(const ReportWindow& window, ReportSink& sink, int& y, const ReportGrid& grid, int offset);
// Grids printed side by side from one y, each from its own x offset. Their
// rows share lines, so a page break keeps them level; y ends below the
// longest as if each had been printed alone.
struct PlacedReportGrid {
    const ReportGrid& grid;
    int offset = 0;
};
void PrintGridsSideBySide(const ReportWindow& window, ReportSink& sink, int& y,
                          const std::vector<PlacedReportGrid>& grids);

// A grid under two heading lines, the column captions and below them the units, every column
// columnWidth wide side by side from x 0 whatever the page width, cells printed right-aligned as the
// grid holds them, from the first row to LastFilledRow.
void PrintGrid2(const ReportWindow& window, ReportSink& sink, int& y, const ReportGrid& grid, const QStringList& units,
                int columnWidth = 100);

// The two fonts of banded grids that set their own fonts: Arial 8.25 bold and Arial 8.25.
ReportFont ColumnHeaderFont();
ReportFont NormalFont();

// "English" or "Metric" ("" for any other number).
QString ReportSystemName(int mese);

}  // namespace velmora
