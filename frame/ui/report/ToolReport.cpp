/*
 * Runs a calculator window's Print button. RunToolReport shows the print dialog, then BuildReport
 * fills the engine with the title, the header and the window's own blocks, and PrintOrPreview
 * takes the finished engine. ReportWriter keeps the running vertical position that every block
 * advances. Its Line methods only collect lines, which DataLines prints later. BuildReport clears
 * those collected lines before and after the body.
 */
#include "frame/ui/report/ToolReport.h"

#include "frame/ui/report/PrintBox.h"
#include "frame/ui/report/PrintData.h"

#include <QPointer>
#include <QWidget>

namespace velmora {

void ReportWriter::Line(const QString& description, const QString& value, const QString& unit) {
    AddPrintText(description, value, unit);
}

void ReportWriter::Line(const QLabel* description, const QWidget* editor, const QLabel* unit) {
    AddPrintLine(description, editor, unit);
}

void ReportWriter::LineNoUnit(const QLabel* description, const QWidget* editor) {
    AddPrintLineNoUnit(description, editor);
}

void BuildReport(ReportEngine& engine, const ReportWindow& window, const std::function<void(ReportWriter&)>& body,
                 ReportOrder order) {
    engine.BeginDocument();
    // The heading names the file and the print job; without one, the calculator does.
    const QString heading = PrintState().PrintHeadings[0].trimmed();
    engine.SetTitle(heading.isEmpty() ? window.caption : heading);
    engine.SetDocumentName(window.caption);
    ClearPrintLines();
    ReportWriter writer(window, engine);
    // Reads the first two headings untrimmed for the printed title, so PrintHeadings must hold at
    // least two entries.
    const auto& headings = PrintState().PrintHeadings;
    if (order == ReportOrder::HeaderFirst) {
        writer.Header();
        writer.Title(headings[0], headings[1]);
    } else {
        writer.Title(headings[0], headings[1]);
        writer.Header();
    }
    // With no body, the report is only the title and the header.
    if (body) body(writer);
    // Clears again, so lines the body collected without calling DataLines do not carry into the
    // next report.
    ClearPrintLines();
    engine.EndDocument();
}

bool RunToolReport(QWidget* window, ReportEngine& engine, const std::function<ReportWindow()>& describe,
                   const std::function<void(ReportWriter&)>& body, ReportOrder order) {
    // The QPointer turns null if the widget is destroyed while the dialog waits.
    QPointer<QWidget> guard(window);
    // Tells a window that was never given apart from one that was destroyed during the dialog.
    const bool hadWindow = window != nullptr;
    if (!ShowPrintDialog(window)) return false;
    // The engine belongs to the window: when the window went away during the wait, stop here.
    if (hadWindow && !guard) return false;
    BuildReport(engine, describe ? describe() : ReportWindow{}, body, order);
    // Passes null when no window was given.
    PrintOrPreview(engine, guard.data());
    return true;
}

}  // namespace velmora
