#pragma once
// The Print button of a calculator window: what its report holds and the
// chain that prints it. A window says what goes into its report in one of
// three ways, first match wins: its class implements ReportingForm; a report
// is registered for its tool key; or the standard report (every entry under
// "Data Entered", every result under "Results", then its grid).
#include "frame/ui/report/ReportEngine.h"
#include "frame/ui/report/ToolReport.h"

#include <QString>

#include <functional>
#include <initializer_list>

class QLabel;

namespace velmora {

class Grid;
class ToolForm;
class ValueEditor;

class ReportingForm {
public:
    virtual ~ReportingForm() = default;
    virtual ReportOrder ReportHeaderOrder() const { return ReportOrder::TitleFirst; }
    virtual void WriteReport(ReportWriter& writer) = 0;
};

struct FormReportDefinition {
    ReportOrder order = ReportOrder::TitleFirst;
    std::function<void(ToolForm&, ReportWriter&)> body;
};
void RegisterFormReport(const QString& toolKey, FormReportDefinition definition);

// The window as the report header sees it: caption, `mese` when it has a units toolbar, PrintPageWidth.
ReportWindow DescribeForm(const ToolForm& form);
// A grid as printed: its columns (hidden ones marked) and the shown texts of its rows.
ReportGrid GridForReport(const Grid& grid);
// The same with the cells' stored texts, for grids whose cells are shown rounded.
ReportGrid GridValuesForReport(const Grid& grid);
// A data line from a description label, an editor (its text in its display format) and a unit label.
void AddFormLine(ReportWriter& writer, const QLabel* description, const ValueEditor* editor, const QLabel* unit);
// Lines for the controls numbered by the window's own numbers (entries and
// results sharing one numbering), in the order given; those listed in
// withoutUnit print no unit.
void AddNumberedFormLines(ReportWriter& writer, const ToolForm& form, std::initializer_list<int> indexes,
                          std::initializer_list<int> withoutUnit = {});
void StandardFormReport(ToolForm& form, ReportWriter& writer);

// The window's own engine, created on first use and released with the window; landscape for the
// windows with the widest grids.
ReportEngine& FormReportEngine(ToolForm& form);

// The whole chain for one press of Print.
void PrintForm(ToolForm& form);
// Connects every calculator window's Print button to this chain (called once at start-up).
void InstallReportChain();

}  // namespace velmora
