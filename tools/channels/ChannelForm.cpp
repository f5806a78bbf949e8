/*
 * Helpers the channel windows share: a slope entry declaration that accepts only unsigned
 * decimals, a result grid refilled whole from rows of text inside one update batch, the grid moved
 * beside the entries as a read-only table, and a report that lists the entries before the grid.
 */
#include "tools/channels/ChannelForm.h"

#include "frame/core/EntryRules.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/report/FormReport.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

EntryDecl ChannelSlopeEntry(const char* description, const char* unitCaption, LeaveRule leave) {
    return {description, "Slope", "", {}, unitCaption,
            {.leave = leave, .keyFilter = [](char16_t key) { return AllowUnsignedDecimal(key); }}};
}

void ShowTextRows(Grid& grid, const std::vector<std::vector<std::string>>& rows) {
    grid.BeginUpdate();
    // An empty rows list leaves the grid with no rows at all.
    grid.ClearRows();
    for (const auto& cells : rows) {
        QStringList values;
        for (const std::string& cell : cells) values << Qs(cell);
        grid.SetRowValues(grid.AppendRow(), values);
    }
    grid.EndUpdate();
}

void PlaceResultGridBesideEntries(ToolForm& form) {
    // When the grid cannot be placed beside Label1, no width or read-only setting is applied
    // either.
    if (!form.PlaceGridBesideEntries("Label1")) return;
    // The entries keep their width; the grid is wide enough for its captions.
    Grid* grid = form.dxGrid1();
    // For example, three columns give a minimum width of 3·95 + 24 = 309.
    grid->setMinimumWidth(grid->ColumnCount() * 95 + 24);
    for (int c = 0; c < grid->ColumnCount(); ++c) grid->SetColumnReadOnly(c, true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void WriteEntriesThenGrid(ReportWriter& writer, ToolForm& form, std::initializer_list<int> withoutUnit) {
    writer.SectionHeading("Data Entered");
    for (int i = 0; i < form.EntryCount(); ++i) {
        // An entry whose index is listed goes through LineNoUnit; every other entry goes through
        // AddFormLine with its unit text.
        if (std::find(withoutUnit.begin(), withoutUnit.end(), i) != withoutUnit.end())
            writer.LineNoUnit(form.DescriptionOfEntry(i), form.dxSpinEdit1(i));
        else
            AddFormLine(writer, form.DescriptionOfEntry(i), form.dxSpinEdit1(i), form.UnitsOfEntry(i));
    }
    writer.DataLines();
    writer.SectionHeading("Results");
    writer.Grid(GridForReport(*form.dxGrid1()));
}

}  // namespace velmora
