/*
 * Converts a grid's numeric length cells between unit systems and writes two area texts into the
 * first two result fields of a tool window.
 */
#include "tools/cogo/AreaGrid.h"

#include "frame/core/NumberText.h"
#include "frame/core/SwitchedText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolForm.h"
#include "tools/cogo/PolygonAreaCalc.h"

namespace velmora {

void ConvertLengthCells(Grid& grid, std::initializer_list<int> columns, bool toMetric, const QString& pattern) {
    grid.BeginUpdate();
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c : columns) {
            const std::string cell = Std(grid.CellValue(r, c));
            const std::optional<double> v = ConvertLengthCell(cell, toMetric);
            if (!v) continue;
            const std::optional<double> source = ReadNumericText(cell);
            // When the cell's own text also reads as a number, SwitchedText gets both it and the
            // converted value; otherwise KeptText gets the converted value alone.
            grid.SetCell(r, c, Qs(source ? SwitchedText(*source, *v) : KeptText(*v)), Qs(FormatPattern(*v, Std(pattern))));
        }
    grid.EndUpdate();
}

void ShowAreaTexts(ToolForm& form, const QString& area, const QString& large) {
    form.dxTextEdit1(0)->SetEditValue(area);
    form.dxTextEdit1(1)->SetEditValue(large);
}

}  // namespace velmora
