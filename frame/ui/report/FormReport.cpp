/*
 * Builds and runs the report behind a calculator window's Print button. PrintForm picks the report
 * body: the window's own ReportingForm implementation first, else a body registered under the
 * window's tag, else StandardFormReport. It wraps that body so it does nothing once the window is
 * gone, then passes it, with a description of the window and the window's engine, to
 * RunToolReport. The bodies write through ReportWriter, using AddFormLine, AddNumberedFormLines
 * and GridForReport. InstallReportChain registers the Vertical Curves body and sets the print
 * services.
 */
#include "frame/ui/report/FormReport.h"

#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ValueEditor.h"
#include "frame/ui/report/PrintData.h"

#include <QHash>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {

// The map is a function-local static, so it is built on first use and registrations made at
// start-up do not depend on the order in which other files' statics are initialised. A second
// registration for the same key replaces the first.
QHash<QString, FormReportDefinition>& Registry() {
    static QHash<QString, FormReportDefinition> registry;
    return registry;
}

// A QObject wrapper lets the engine be a child of the window, so it can be found again by object
// name and is deleted with the window.
class EngineHolder : public QObject {
public:
    using QObject::QObject;
    ReportEngine engine;
};

// The windows whose grids need a landscape page.
bool WantsLandscape(const QString& toolKey) {
    // Tool keys are compared exactly; every other window prints portrait.
    return toolKey == QLatin1String("HydraulicsParallelPipes") || toolKey == QLatin1String("HydraulicsSeriesPipes") ||
           toolKey == QLatin1String("EarthworkVolumes") || toolKey == QLatin1String("HydraulicsOrifices");
}

// Vertical Curves prints its header before its title, the six entries above the additional station,
// the five results with the unit label beside each, and the station table.
void VerticalCurvesReport(ToolForm& form, ReportWriter& w) {
    w.SectionHeading(QStringLiteral("Data Entered"));
    // The counts here are fixed (entries 0 to 5, results 0 to 4), unlike StandardFormReport, which
    // follows EntryCount and ResultCount.
    for (int k = 0; k <= 5; ++k) AddFormLine(w, form.DescriptionOfEntry(k), form.dxSpinEdit1(k), form.UnitsOfEntry(k));
    w.DataLines();
    w.SectionHeading(QStringLiteral("Results"));
    for (int k = 0; k <= 4; ++k)
        AddFormLine(w, form.DescriptionOfResult(k), form.dxTextEdit1(k), form.UnitsOfResult(k));
    w.DataLines();
    if (form.dxGrid1()) w.Grid(GridForReport(*form.dxGrid1()));
}

}  // namespace

void RegisterFormReport(const QString& toolKey, FormReportDefinition definition) { Registry().insert(toolKey, std::move(definition)); }

ReportWindow DescribeForm(const ToolForm& form) {
    ReportWindow window;
    window.caption = form.Declaration().caption;
    if (form.HasUnits()) window.mese = form.mese;
    window.printPageWidth = form.PrintPageWidth;
    return window;
}

ReportGrid GridForReport(const Grid& grid) {
    ReportGrid out;
    const int columns = grid.ColumnCount();
    // Each column goes in with its caption, its visibility and its third field left empty; an
    // empty grid gives columns but no rows.
    for (int c = 0; c < columns; ++c) out.columns.push_back({grid.ColumnCaption(c), grid.Column(c).visible, std::nullopt});
    const int rows = grid.RowCount();
    out.rows.reserve(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) out.rows.push_back(grid.RowTexts(r));
    return out;
}

ReportGrid GridValuesForReport(const Grid& grid) {
    ReportGrid out = GridForReport(grid);
    // This starts from the shown texts and overwrites each cell with its stored value; the column
    // count of each row follows that row's RowTexts length.
    for (int r = 0; r < static_cast<int>(out.rows.size()); ++r)
        for (int c = 0; c < out.rows[static_cast<size_t>(r)].size(); ++c)
            out.rows[static_cast<size_t>(r)][c] = grid.CellValue(r, c);
    return out;
}

void AddFormLine(ReportWriter& writer, const QLabel* description, const ValueEditor* editor, const QLabel* unit) {
    writer.Line(description ? description->text() : QString(), editor ? editor->DisplayText() : QString(),
                unit ? unit->text() : QString());
}

void AddNumberedFormLines(ReportWriter& writer, const ToolForm& form, std::initializer_list<int> indexes,
                          std::initializer_list<int> withoutUnit) {
    for (int index : indexes) {
        // An index listed in withoutUnit prints through LineNoUnit; an index in withoutUnit but
        // not in indexes has no effect.
        if (std::find(withoutUnit.begin(), withoutUnit.end(), index) != withoutUnit.end())
            writer.LineNoUnit(form.WhatAt(index), form.FieldAt(index));
        else
            writer.Line(form.WhatAt(index), form.FieldAt(index), form.UnitLabelAt(index));
    }
}

void StandardFormReport(ToolForm& form, ReportWriter& w) {
    // A window with no entries gets no "Data Entered" heading at all, while "Results" is always
    // written, even when ResultCount is 0.
    if (form.EntryCount() > 0) {
        w.SectionHeading(QStringLiteral("Data Entered"));
        for (int k = 0; k < form.EntryCount(); ++k)
            AddFormLine(w, form.DescriptionOfEntry(k), form.dxSpinEdit1(k), form.UnitsOfEntry(k));
        w.DataLines();
    }
    w.SectionHeading(QStringLiteral("Results"));
    for (int k = 0; k < form.ResultCount(); ++k)
        AddFormLine(w, form.DescriptionOfResult(k), form.dxTextEdit1(k), form.UnitsOfResult(k));
    w.DataLines();
    if (form.dxGrid1()) w.Grid(GridForReport(*form.dxGrid1()));
}

ReportEngine& FormReportEngine(ToolForm& form) {
    // Only a direct child EngineHolder named "ReportEngine" counts, so one holder is made per
    // window and reused on later presses. Orientation is set only when the holder is created: 2
    // for the landscape windows, 1 otherwise.
    auto* holder = form.findChild<EngineHolder*>(QStringLiteral("ReportEngine"), Qt::FindDirectChildrenOnly);
    if (!holder) {
        holder = new EngineHolder(&form);
        holder->setObjectName(QStringLiteral("ReportEngine"));
        holder->engine.SetOrientation(WantsLandscape(form.Tag()) ? 2 : 1);
    }
    return holder->engine;
}

void PrintForm(ToolForm& form) {
    ReportOrder order = ReportOrder::TitleFirst;
    std::function<void(ReportWriter&)> body;
    // The body and the description run later inside RunToolReport, possibly after the window has
    // been destroyed; the guard then makes the body do nothing and the description an empty
    // ReportWindow.
    QPointer<ToolForm> guard(&form);
    if (auto* own = dynamic_cast<ReportingForm*>(&form)) {
        order = own->ReportHeaderOrder();
        body = [guard, own](ReportWriter& w) {
            if (guard) own->WriteReport(w);
        };
    } else {
        const auto it = Registry().constFind(form.Tag());
        // The definition is copied into the lambda, so later registry changes do not affect this
        // print. An unregistered tag falls back to the standard report with the title first.
        FormReportDefinition chosen = it != Registry().constEnd() ? *it : FormReportDefinition{ReportOrder::TitleFirst, StandardFormReport};
        order = chosen.order;
        body = [guard, chosen](ReportWriter& w) {
            if (guard && chosen.body) chosen.body(*guard, w);
        };
    }
    RunToolReport(&form, FormReportEngine(form), [guard] { return guard ? DescribeForm(*guard) : ReportWindow{}; },
                  body, order);
}

void InstallReportChain() {
    RegisterFormReport(QStringLiteral("StreetsVerticalCurves"), {ReportOrder::HeaderFirst, VerticalCurvesReport});
    FormServices().printReport = [](ToolForm& form) { PrintForm(form); };
    // Shift is stored in the shared print state, which PreviewWanted reads.
    FormServices().printShiftCaptured = [](bool shift) { PrintState().PrintShiftHeld = shift; };
}

}  // namespace velmora
