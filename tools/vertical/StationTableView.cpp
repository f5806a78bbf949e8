/*
 * Helpers shared by the vertical-curve windows: a batched refill of a grid from row texts, and a
 * report built from a ToolForm's entries, results and grid.
 */
#include "tools/vertical/StationTableView.h"

#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

namespace velmora {

void ShowStationTable(Grid& grid, const StationTableTexts& rows) {
    grid.BeginUpdate();
    grid.ClearRows();
    // Row r, column c takes rows[r][c] for the first three columns and empty text for any column
    // beyond them.
    grid.AppendTextRows(static_cast<int>(rows.size()), [&rows](int r, int c) {
        return c < 3 ? QString::fromStdString(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) : QString();
    });
    grid.EndUpdate();
}

void WriteStationCurveReport(ToolForm& form, ReportWriter& writer, int lastEntry) {
    writer.SectionHeading(QStringLiteral("Data Entered"));
    // Stops at lastEntry or at the form's last entry, whichever comes first.
    for (int k = 0; k <= lastEntry && k < form.EntryCount(); ++k)
        AddFormLine(writer, form.DescriptionOfEntry(k), form.dxSpinEdit1(k), form.UnitsOfEntry(k));
    writer.DataLines();
    writer.SectionHeading(QStringLiteral("Results"));
    for (int k = 0; k < form.ResultCount(); ++k)
        AddFormLine(writer, form.DescriptionOfResult(k), form.dxTextEdit1(k), form.UnitsOfResult(k));
    writer.DataLines();
    // The table section appears only when the form has a grid.
    if (form.dxGrid1()) writer.Grid(GridForReport(*form.dxGrid1()));
}

}  // namespace velmora
