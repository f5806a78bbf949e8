/*
 * Lays out a recorded report on pages and sends it to a printer, a PDF file or a print preview,
 * and chooses among these. Render replays the recorded items twice through PainterSink: the first
 * pass only counts pages, and the second draws them with that total available for the "Page x of
 * y" footers. ExportPdf, the preview dialog and the default-printer job all end in Render. The
 * page layout is the system's default paper, worked out once per process, with half-inch margins.
 * PrintOrPreview prints and previews only through the shared PrintHooks object, so replacing a
 * member of it changes what every later call does.
 */
#include "frame/ui/report/ReportEngine.h"

#include "frame/ui/UiHooks.h"
#include "frame/ui/report/PrintData.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolBar>

#include <memory>

namespace velmora {

QPageSize DefaultPaperSize() {
    // Worked out on the first call and kept for the rest of the process.
    static const QPageSize size = [] {
        const QPrinter printer(QPrinter::HighResolution);
        const QPageSize given = printer.pageLayout().pageSize();
        // A printer with no valid page size falls back to Letter under the US measurement system
        // and to A4 under any other.
        if (given.isValid()) return given;
        const QLocale::MeasurementSystem m = QLocale::system().measurementSystem();
        return QPageSize(m == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
    }();
    return size;
}

QString ProposedPdfPath(const QString& documentName) {
    QString name = documentName.trimmed();
    // Path separators, characters reserved on Windows and control characters each become "-". For
    // example, "  Beam: A/B " is trimmed to "Beam: A/B" and then becomes "Beam- A-B".
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1F]"));
    name.replace(unfit, QStringLiteral("-"));
    // The name is trimmed before this check, so a name made only of spaces also ends up as
    // "report".
    if (name.isEmpty()) name = QStringLiteral("report");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // This is used when the platform reports no documents folder.
    if (folder.isEmpty()) folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

QPageLayout ReportEngine::PageLayout() const {
    return QPageLayout(DefaultPaperSize(), Orientation(), QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
}

int ReportEngine::Render(QPagedPaintDevice& device) const {
    // The pages are laid out once to know how many there are, then drawn.
    QPainter idle;
    // The counting sink never draws and never begins the idle painter. It only follows the page
    // breaks, so the drawing pass can print the total in every footer.
    PainterSink counter(idle, device);
    counter.CountPagesOnly();
    ReplayInto(counter);
    QPainter painter;
    // A device that refuses painting yields 0 pages. ExportPdf and the print job treat 0 as
    // failure.
    if (!painter.begin(&device)) return 0;
    PainterSink sink(painter, device);
    sink.SetPageTotal(counter.PageCount());
    ReplayInto(sink);
    painter.end();
    // This is at least 1 once painting began, because PainterSink's BeginDocument starts counting
    // at page one.
    return sink.PageCount();
}

bool ReportEngine::ExportPdf(const QString& path) const {
    QPdfWriter writer(path);
    // This matches the 1200 dpi reference that fonts are measured on, so PainterSink converts each
    // page unit (1/100 inch) to 12 device dots.
    writer.setResolution(1200);
    writer.setPageLayout(PageLayout());
    writer.setCreator(QStringLiteral("VELMORA"));
    writer.setTitle(title_);
    return Render(writer) > 0;
}

namespace {

void SaveAsPdf(const ReportEngine& engine, QWidget* parent) {
    const QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save as PDF"),
                                                      ProposedPdfPath(engine.DocumentName()),
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty()) return;
    if (!engine.ExportPdf(path))
        ShowMessage(parent, QMessageBox::Warning, QStringLiteral("The file could not be written:"), path);
}

void ShowPreview(const ReportEngine& engine, QWidget* parent) {
    // The preview keeps its own copy: the window may start another report or close meanwhile.
    auto copy = std::make_shared<ReportEngine>(engine);
    // The printer is shared and captured by the paint slot, so it lives as long as that
    // connection, although this function returns at once.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(copy->PageLayout());
    printer->setDocName(copy->Title());
    auto* dialog = new QPrintPreviewDialog(printer.get(), parent);
    // Deleting the dialog on close drops its connections, which releases the captured engine copy
    // and printer.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Print Preview"));
    // The dialog can ask for painting more than once, for instance after its page setup changes.
    // Each request re-renders the copy from the start.
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
                     [copy, printer](QPrinter* target) { copy->Render(*target); });
    // The PDF action is added only if the dialog has a toolbar child; without one the preview
    // offers no PDF button.
    if (auto* bar = dialog->findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* pdf = bar->addAction(QStringLiteral("Save as PDF"));
        QObject::connect(pdf, &QAction::triggered, dialog, [copy, dialog] { SaveAsPdf(*copy, dialog); });
    }
    dialog->resize(800, 900);
    dialog->show();
}

bool PrintOnDefaultPrinter(const ReportEngine& engine) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // With no default printer, the first available printer is used. If the list is empty, value(0)
    // gives a null QPrinterInfo.
    QPrinter printer(info.isNull() ? QPrinterInfo::availablePrinters().value(0) : info, QPrinter::HighResolution);
    printer.setPageLayout(engine.PageLayout());
    // An empty title would give the print job no name, so a fixed name is used instead.
    printer.setDocName(engine.Title().isEmpty() ? QStringLiteral("VELMORA report") : engine.Title());
    return engine.Render(printer) > 0;
}

}  // namespace

PrintHooks DesktopPrintHooks() {
    PrintHooks hooks;
    hooks.printerAvailable = [] { return !QPrinterInfo::availablePrinters().isEmpty(); };
    hooks.printJob = PrintOnDefaultPrinter;
    hooks.preview = ShowPreview;
    return hooks;
}

PrintHooks& PrintHooksInUse() {
    // Built on first use. Tests overwrite members of this one object, so every later caller sees
    // the replacement.
    static PrintHooks hooks = DesktopPrintHooks();
    return hooks;
}

void PrintOrPreview(const ReportEngine& engine, QWidget* parent) {
    PrintHooks& hooks = PrintHooksInUse();
    // The preview takes precedence over both the copy count and the printer check.
    if (PreviewWanted()) {
        hooks.preview(engine, parent);
        return;
    }
    const int copies = PrintState().PrintCopies;
    // A count of zero or less prints nothing and shows no message.
    if (copies <= 0) return;
    if (!hooks.printerAvailable()) {
        // The message is shown first, and then the preview opens as the fallback.
        ShowMessage(parent, QMessageBox::Information, QString::fromLatin1(NoPrinterMessage));
        hooks.preview(engine, parent);
        return;
    }
    for (int i = 0; i < copies; ++i) {
        // The first refused copy stops the remaining copies, so the warning appears once however
        // many copies were asked for.
        if (!hooks.printJob(engine)) {
            ShowMessage(parent, QMessageBox::Warning, QStringLiteral("The report could not be printed."));
            return;
        }
    }
}

}  // namespace velmora
