#pragma once
// The report engine each calculator window owns: a report is recorded between
// BeginDocument and EndDocument, then previewed, printed or written to a PDF
// file. Printing and previewing go through replaceable hooks so that tests
// count print jobs and previews without a printer or a modal window.
#include "frame/ui/report/ReportSink.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace velmora {

class ReportEngine : public RecordingSink {
public:
    // 1 portrait, 2 landscape.
    void SetOrientation(int orientation) { landscape_ = orientation == 2; }
    QPageLayout::Orientation Orientation() const {
        return landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    // The system's default paper, half-inch margins, the engine's orientation.
    QPageLayout PageLayout() const;

    // The report's heading: the title of the PDF file and of the print job.
    void SetTitle(const QString& title) { title_ = title; }
    QString Title() const { return title_; }
    // The calculator's name: "Save as PDF" proposes it as the file name.
    void SetDocumentName(const QString& name) { documentName_ = name; }
    QString DocumentName() const { return documentName_; }

    // Draws the recorded report on a printer or PDF device whose painting has not begun; the page count.
    int Render(QPagedPaintDevice& device) const;
    // Writes the report to a PDF file; false when the file cannot be written.
    bool ExportPdf(const QString& path) const;

private:
    bool landscape_ = false;
    QString title_;
    QString documentName_;
};

// The paper the system's printing gives by default (A4 or Letter by the
// printer or the locale).
QPageSize DefaultPaperSize();
// Where "Save as PDF" proposes to write a report: "<name>.pdf" in the user's
// documents folder, with characters a file name cannot hold replaced.
QString ProposedPdfPath(const QString& documentName);

struct PrintHooks {
    // Whether any printer is there to print on.
    std::function<bool()> printerAvailable;
    // Sends one copy of the report to the printer; false when the printer refused it.
    std::function<bool(const ReportEngine&)> printJob;
    // Shows the report on screen.
    std::function<void(const ReportEngine&, QWidget* parent)> preview;
};
// The hooks in force; tests replace members and restore them afterwards.
PrintHooks& PrintHooksInUse();
PrintHooks DesktopPrintHooks();

// Previews the report (the "Print Preview On" tick or Shift on the Print button), or prints it
// PrintCopies times. Without a printer it says so and offers the preview instead.
void PrintOrPreview(const ReportEngine& engine, QWidget* parent = nullptr);

inline constexpr const char* NoPrinterMessage =
    "No printer is available. The report is shown in the print preview instead, where it can also be saved as a "
    "PDF file.";

}  // namespace velmora
